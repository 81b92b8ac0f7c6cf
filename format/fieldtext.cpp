// SPDX-License-Identifier: MIT
#include "fieldtext.h"

#include "levelheader.h"
#include "rules.h"

#include <charconv>

namespace {

using namespace std::string_literals;

// For each byte of the record, the bits that some field is stored in.
constexpr std::array<quint8, LevelHeader::Size> FieldBitsTable = [] {
    std::array<quint8, LevelHeader::Size> bits{};
    for (const Field &f : Fields) {
        bits[size_t(f.offset)] |= f.isBit() ? f.mask : quint8(0xFF);
        if (f.pairOffset >= 0)
            bits[size_t(f.pairOffset)] |= f.pairMask;
    }
    return bits;
}();

std::string number(qint64 n)
{
    std::string text;
    FieldText::appendNumber(text, n);
    return text;
}

void appendPart(std::string &out, std::string_view text)
{
    out += text;
}

void appendPart(std::string &out, int n)
{
    FieldText::appendNumber(out, n);
}

// The parts, texts and numbers, one after the other in one string.
template<typename... Parts>
std::string joined(const Parts &...parts)
{
    std::string text;
    text.reserve(160);
    (appendPart(text, parts), ...);
    return text;
}

// "byte 92 bit 0x02", or "byte 96" for a whole byte.
std::string where(int offset, quint8 mask)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text = "byte " + number(offset);
    if (mask)
        text += " bit 0x"s + Hex[mask >> 4] + Hex[mask & 0xF];
    return text;
}

// A landscape scheme's label in UTF-8, the labels of every byte value made once.
const std::string &landscapeLabelText(int scheme)
{
    static const std::array<std::string, 256> labels = [] {
        std::array<std::string, 256> texts;
        for (int n = 0; n < 256; ++n)
            texts[size_t(n)] = Rules::landscapeLabel(n).toStdString();
        return texts;
    }();
    return labels[size_t(scheme & 0xFF)];
}

QString allKeys()
{
    QString keys;
    for (int i : FieldText::Order) {
        if (!keys.isEmpty())
            keys += QLatin1StringView(", ");
        keys += QLatin1StringView(Fields[i].key.data(), qsizetype(Fields[i].key.size()));
    }
    return keys;
}

// The value of a number written in decimal digits alone, judged by its value however many zeros
// lead it; nothing for a sign, a space, hex or a value too large for any field.
std::optional<int> decimalValue(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    while (text.size() > 1 && text.front() == u'0')
        text = text.mid(1);
    if (text.size() > 9)
        return std::nullopt;
    return text.toInt();
}

} // namespace

namespace FieldText {

std::optional<Change> parseChange(QStringView text, QString &error)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        error = QStringLiteral("-s takes KEY=VALUE, not \"%1\"").arg(text);
        return std::nullopt;
    }
    const QByteArray key = text.left(equals).toLatin1();
    const int i = fieldIndexIgnoringCase(std::string_view(key.constData(), size_t(key.size())));
    if (i < 0) {
        error = QStringLiteral("no field has the key \"%1\"; the keys are: %2").arg(text.left(equals), allKeys());
        return std::nullopt;
    }
    if (const std::optional<int> value = parseValue(i, text.mid(equals + 1), error))
        return Change{i, *value};
    return std::nullopt;
}

std::optional<int> parseValue(int fieldIndex, QStringView value, QString &error)
{
    const Field &field = Fields[fieldIndex];
    const QString keyText = QString::fromLatin1(field.key.data(), qsizetype(field.key.size()));
    if (isOnOff(field)) {
        if (value.compare(u"on", Qt::CaseInsensitive) == 0 || value.compare(u"true", Qt::CaseInsensitive) == 0)
            return 1;
        if (value.compare(u"off", Qt::CaseInsensitive) == 0 || value.compare(u"false", Qt::CaseInsensitive) == 0)
            return 0;
        error = QStringLiteral("%1 takes on or off, not \"%2\"").arg(keyText, value);
        return std::nullopt;
    }
    if (const std::optional<int> n = decimalValue(value); n && *n >= field.low && *n <= field.high)
        return *n;
    if (field.kind == FieldKind::Landscape && value.size() == 1) {
        const char16_t c = QChar(value.front()).toLower().unicode();
        if (c >= u'a' && c <= u'z' && 10 + (c - u'a') <= field.high)
            return 10 + (c - u'a');
    }
    error = QStringLiteral("%1 takes a number from %2 to %3, not \"%4\"")
                .arg(keyText)
                .arg(field.low)
                .arg(field.high)
                .arg(value);
    return std::nullopt;
}

bool isOnOff(const Field &field)
{
    return field.isBit();
}

void appendNumber(std::string &out, qint64 n)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, size_t(end - digits));
}

void appendValue(std::string &out, const LevelHeader &header, const Field &field)
{
    const int value = Rules::value(header, field);
    if (isOnOff(field))
        out += value ? "on" : "off";
    else
        appendNumber(out, value);
}

void appendState(std::string &out, const LevelHeader &header, const Field &field)
{
    appendValue(out, header, field);
    if (field.pairOffset < 0)
        return;
    const bool first = header.byteAt(field.offset) & field.mask;
    const bool second = header.byteAt(field.pairOffset) & field.pairMask;
    if (first != second)
        out += second ? " (second bit on)" : " (second bit off)";
}

quint8 fieldBits(int offset)
{
    return FieldBitsTable[size_t(offset)];
}

std::vector<std::string> notes(const LevelHeader &header)
{
    using When = Rules::LoadRepair::When;
    std::vector<std::string> notes;
    for (int i : Order) {
        const Field &f = Fields[i];
        // Only a tribe count, an alliance, a landscape or a tree style is ever noted.
        if (f.kind == FieldKind::Spell || f.kind == FieldKind::Hut || f.kind == FieldKind::Switch
            || f.kind == FieldKind::Script)
            continue;
        const int value = Rules::value(header, f);
        const Rules::LoadRepair repair = Rules::loadRepair(header, f);
        if (repair.when == When::Always) {
            notes.push_back(joined(f.key, " is ", value, ", outside ", f.low, " to ", f.high,
                                   ": the window shows one tribe and stores ", repair.value,
                                   " when it loads the file"));
        } else if (repair.when == When::TickChanges) {
            const std::string_view shown = repair.value ? "on" : "off";
            const std::string_view second = repair.value ? "off" : "on";
            notes.push_back(joined(f.key, ": ", where(f.offset, f.mask), " is ", shown, " but ",
                                   where(f.pairOffset, f.pairMask), " is ", second, "; the window shows it ", shown,
                                   " and may set both bits ", shown, " when it loads the file"));
        } else if (f.kind == FieldKind::Landscape && value > f.high) {
            notes.push_back(joined("landscape is ", value, ", above ", f.high, ": the window shows it as \"",
                                   landscapeLabelText(value), "\" with the picture of scheme 0"));
        } else if (f.kind == FieldKind::TreeStyle && value > f.high) {
            notes.push_back(
                joined("tree-style is ", value, ", above ", f.high, ": the window shows the picture of style 0"));
        }
    }
    return notes;
}

std::string valuesOf(const Field &field)
{
    if (isOnOff(field))
        return "on|off";
    return number(field.low) + '-' + number(field.high);
}

std::string meaningOf(const Field &field)
{
    const std::string name(field.name);
    const std::string place = where(field.offset, field.mask);
    switch (field.kind) {
    case FieldKind::Spell:
        return "the spell " + name + " may be used (" + place + ")";
    case FieldKind::Hut:
        return "the building " + name + " may be built (" + place + ")";
    case FieldKind::Switch:
        return "the switch " + name + " is on (" + place + ")";
    case FieldKind::Landscape:
        return "the landscape scheme, shown as 0-9 then a-z (" + place + ")";
    case FieldKind::TreeStyle:
        return "the tree style; the window steps through 0, 3, 4, 5, 6 (" + place + ")";
    case FieldKind::Tribes:
        return "how many tribes play: Blue and up to three computer tribes (" + place + ")";
    case FieldKind::Alliance:
        return name + " are allies (" + place + " and " + where(field.pairOffset, field.pairMask)
               + ", written together)";
    case FieldKind::Script:
        return "the computer-player script of " + name + " (" + place + ")";
    }
    return {};
}

} // namespace FieldText
