// SPDX-License-Identifier: MIT
#include "fieldtext.h"

#include "levelheader.h"
#include "rules.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>

#include <fnmatch.h>
#include <locale.h>

namespace {

using namespace std::string_literals;

// For each byte of the record, the bits that some field is stored in.
constexpr std::array<quint8, LevelHeader::Size> FieldBitsTable = [] {
    // Built at compile time from Fields. A bit field marks only its mask in its byte; any other
    // field marks the whole byte (0xFF). A field with a second place (pairOffset >= 0) also marks
    // pairMask in that byte. Fields sharing a byte are ORed together, and a byte no field uses
    // stays 0.
    std::array<quint8, LevelHeader::Size> bits{};
    for (const Field &f : Fields) {
        bits[size_t(f.offset)] |= f.isBit() ? f.mask : quint8(0xFF);
        if (f.pairOffset >= 0)
            bits[size_t(f.pairOffset)] |= f.pairMask;
    }
    return bits;
}();

// Decimal text of n through appendNumber, for callers that need a std::string value rather than
// appending to one.
std::string number(qint64 n)
{
    std::string text;
    FieldText::appendNumber(text, n);
    return text;
}

// The fold in joined picks one of these overloads per argument: text is copied as is, and a number
// is written in decimal straight into out.
void appendPart(std::string &out, std::string_view text)
{
    out += text;
}

void appendPart(std::string &out, qint64 n)
{
    FieldText::appendNumber(out, n);
}

// The parts, texts and numbers, one after the other in one string.
template<typename... Parts>
std::string joined(const Parts &...parts)
{
    std::string text;
    // Only a capacity hint; a longer result still grows as usual.
    text.reserve(160);
    (appendPart(text, parts), ...);
    return text;
}

// "byte 92 bit 0x02", or "byte 96" for a whole byte.
std::string where(int offset, quint8 mask)
{
    // Two hex digits, high nibble first: offset 92 with mask 0x02 gives "byte 92 bit 0x02". A zero
    // mask means the whole byte, so only "byte 96" is written.
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string text = "byte " + number(offset);
    if (mask)
        text += " bit 0x"s + Hex[mask >> 4] + Hex[mask & 0xF];
    return text;
}

// A bit mask as two hex digits, "02".
std::string hexByte(quint8 mask)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Always two digits, high nibble first: 0x02 gives "02" and 0x40 gives "40".
    return {Hex[mask >> 4], Hex[mask & 0xF]};
}

// A landscape scheme's label in UTF-8, the labels of every byte value made once.
const std::string &landscapeLabelText(int scheme)
{
    // A function-local static, so the table is filled on the first call and the returned reference
    // stays valid for the program's life.
    static const std::array<std::string, 256> labels = [] {
        std::array<std::string, 256> texts;
        for (int n = 0; n < 256; ++n)
            texts[size_t(n)] = Rules::landscapeLabel(n).toStdString();
        return texts;
    }();
    // The & 0xFF keeps the index within 0..255 for any int, so 300 reads the label of 44.
    return labels[size_t(scheme & 0xFF)];
}

// The value of a number written in decimal digits alone, judged by its value however many zeros
// lead it; nothing for a sign, a space, hex or a value too large for any field.
std::optional<int> decimalValue(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    // Any non-digit rejects the whole text, so "+5", " 5" and "0x1F" have no value.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // Strips leading zeros but keeps the last digit: "0007" becomes "7" and "000" becomes "0".
    while (text.size() > 1 && text.front() == u'0')
        text = text.mid(1);
    // Nine digits are at most 999,999,999, which fits in int, so toInt never overflows.
    // "00000000012" passes as 12.
    if (text.size() > 9)
        return std::nullopt;
    return text.toInt();
}

// A key as text.
QString keyOf(const Field &field)
{
    // The key's size is passed, so field.key needs no terminating NUL; each byte becomes one
    // QChar.
    return QString::fromLatin1(field.key.data(), qsizetype(field.key.size()));
}

// The longest key there is; longer text is no key.
constexpr qsizetype MaxKeySize = [] {
    // fieldOfKey skips the exact lookup for text longer than this. closestKeys gives up on text
    // more than twice as long.
    size_t longest = 0;
    for (const Field &f : Fields)
        longest = std::max(longest, f.key.size());
    return qsizetype(longest);
}();

// More near keys than this help no one; the fields listing shows them all.
constexpr int MaxSuggestions = 5;

// The characters that make a key pattern match more than one key.
bool isGlobChar(QChar c)
{
    // Only these three start a wildcard in fnmatch. A pattern with none of them (even one holding
    // ']' or '!') goes to fieldOfKey as a single key, so a typo there gets suggestions.
    return c == u'*' || c == u'?' || c == u'[';
}

// The C locale, in which fnmatch folds case and orders ranges by ASCII alone, so that the user's
// locale never changes which keys a pattern names (a Turkish locale folds "I" to a dotless i).
locale_t asciiLocale()
{
    // Created once on the first call and kept for the program's life. uselocale installs it only
    // for the calling thread.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

// The pattern as the bytes fnmatch reads; none when it holds a NUL, which would end it early, or a
// character beyond ASCII, which no key holds.
std::optional<QByteArray> asciiPattern(QStringView pattern)
{
    // Each accepted character is ASCII and so takes exactly one byte.
    QByteArray bytes;
    bytes.reserve(pattern.size());
    for (QChar c : pattern) {
        if (c.unicode() == 0 || c.unicode() > 0x7F)
            return std::nullopt;
        bytes.append(char(c.unicode()));
    }
    return bytes;
}

// How many single-character insertions, deletions, substitutions or swaps of neighbours turn one
// text into the other.
int editDistance(const QString &a, std::string_view b)
{
    // Optimal string alignment: Levenshtein plus a swap of two neighbours. Three rows roll over
    // one buffer: before is row i-2, previous is row i-1 and current is row i. Comparison is
    // case-sensitive.
    const qsizetype n = a.size();
    const qsizetype m = qsizetype(b.size());
    std::vector<int> rows(size_t(3 * (m + 1)));
    int *before = rows.data();
    int *previous = before + m + 1;
    int *current = previous + m + 1;
    // Row 0 costs j insertions, so with empty a the result is m.
    for (qsizetype j = 0; j <= m; ++j)
        previous[j] = int(j);
    // "fgo" against "fog": at i=3, j=3 the swap test holds and takes before[1]+1 = 0+1, so the
    // distance is 1.
    for (qsizetype i = 1; i <= n; ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= m; ++j) {
            const bool same = a[i - 1] == QLatin1Char(b[size_t(j - 1)]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (same ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == QLatin1Char(b[size_t(j - 2)])
                && a[i - 2] == QLatin1Char(b[size_t(j - 1)]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        // Rotates the rows: the finished row becomes previous and the oldest buffer is reused as
        // current. That is why the result is read from previous.
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[m];
}

} // namespace

namespace FieldText {

std::optional<QList<Change>> parseChange(QStringView text, QString &error)
{
    // Splits at the first '=', so in "fog=on" the key is "fog" and everything after that '=' is
    // the value, even another '='.
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0) {
        error = QCoreApplication::translate("FieldText", "-s takes KEY=VALUE, not \"%1\"").arg(text);
        return std::nullopt;
    }
    // matching has already set error when nothing matches.
    const std::bitset<FieldCount> fields = matching(text.left(equals), error);
    if (fields.none())
        return std::nullopt;
    QList<Change> changes;
    // Fields are visited in listing order, so the changes come out in that order. The same value
    // text is parsed for each field, and the first field that rejects it fails the whole change.
    for (int i : Order) {
        if (!fields[size_t(i)])
            continue;
        const std::optional<int> value = parseValue(i, text.mid(equals + 1), error);
        if (!value)
            return std::nullopt;
        changes.append(Change{i, *value});
    }
    return changes;
}

std::bitset<FieldCount> matching(QStringView pattern, QString &error)
{
    std::bitset<FieldCount> fields;
    const bool glob = std::any_of(pattern.begin(), pattern.end(), [](QChar c) { return isGlobChar(c); });
    if (!glob) {
        // Without wildcards the pattern must be one key. fieldOfKey sets the error with
        // suggestions, and the return skips the generic message below.
        if (const int i = fieldOfKey(pattern, error); i >= 0)
            fields[size_t(i)] = true;
        return fields;
    }
    // A pattern holding a NUL or non-ASCII characters skips the loop. No bit is set, so the "no
    // key matches" error follows.
    if (const std::optional<QByteArray> bytes = asciiPattern(pattern)) {
        // Switches this thread to the C locale for the loop only and restores the previous locale
        // afterwards, so case folding and ranges follow ASCII.
        const locale_t before = uselocale(asciiLocale());
        for (int i = 0; i < FieldCount; ++i) {
            const std::string key(Fields[i].key);
            // The key is copied into a std::string for the terminating NUL that fnmatch needs.
            // FNM_NOESCAPE makes a backslash an ordinary character.
            fields[size_t(i)] = fnmatch(bytes->constData(), key.c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
        }
        uselocale(before);
    }
    if (fields.none())
        error =
            QCoreApplication::translate("FieldText", "no key matches \"%1\"; \"glimmerdeck-hdr fields\" lists the keys")
                .arg(pattern);
    return fields;
}

int fieldOfKey(QStringView key, QString &error)
{
    // Text longer than every key cannot be one, so the conversion and lookup are skipped. A
    // negative result falls through to the error.
    if (key.size() <= MaxKeySize) {
        const QByteArray latin = key.toLatin1();
        if (const int i = fieldIndexIgnoringCase(std::string_view(latin.constData(), size_t(latin.size()))); i >= 0)
            return i;
    }
    const QStringList closest = closestKeys(key);
    // Typed "spell" becomes "spell."; if some key starts with that, the error offers the pattern
    // "spell.*".
    const QString group = key.toString().toLower() + u'.';
    const bool isGroup =
        std::any_of(std::begin(Fields), std::end(Fields), [&](const Field &f) { return keyOf(f).startsWith(group); });
    if (closest.isEmpty() && isGroup) {
        error = QCoreApplication::translate("FieldText",
                                            "no key \"%1\"; the pattern \"%2*\" matches every key of the group")
                    .arg(key, group);
    } else if (closest.isEmpty()) {
        error = QCoreApplication::translate("FieldText", "no key \"%1\"; \"glimmerdeck-hdr fields\" lists the keys")
                    .arg(key);
    } else {
        // The last suggestion stands alone, and the earlier ones are comma-joined before "or":
        // ["a","b","c"] gives "a, b or c".
        QString names = closest.constLast();
        if (closest.size() > 1)
            names = QCoreApplication::translate("FieldText", "%1 or %2")
                        .arg(QStringList(closest.begin(), closest.end() - 1).join(QLatin1StringView(", ")), names);
        error = QCoreApplication::translate("FieldText", "no key \"%1\"; did you mean %2?").arg(key, names);
    }
    return -1;
}

QStringList closestKeys(QStringView key)
{
    // Lowered once here, because editDistance compares case-sensitively.
    const QString typed = key.toString().toLower();
    QStringList keys;
    // Empty text, or text over twice the longest key, gets no suggestions, which also bounds the
    // edit-distance work.
    if (typed.isEmpty() || typed.size() > 2 * MaxKeySize)
        return keys;
    // Up to one edit in four characters of the typed text, and never more than three.
    const int allowed = std::clamp(int(typed.size() / 4), 1, 3);
    // best starts just above allowed, and a strictly smaller distance clears what was collected.
    // The list ends up holding only the keys at the smallest distance within allowed, in listing
    // order, with no cap on how many.
    int best = allowed + 1;
    for (int i : Order) {
        const int distance = editDistance(typed, Fields[i].key);
        if (distance < best) {
            best = distance;
            keys.clear();
        }
        if (distance == best && distance <= allowed)
            keys.append(keyOf(Fields[i]));
    }
    if (!keys.isEmpty())
        return keys;
    // Prefix fallback: the whole key when the text has at least 3 characters, or the part after
    // the first '.' at any length.
    for (int i : Order) {
        const QString name = keyOf(Fields[i]);
        // For a key without '.', indexOf gives -1, so the start is 0 and the whole key is
        // compared.
        const QStringView afterGroup = QStringView(name).mid(name.indexOf(u'.') + 1);
        if ((typed.size() >= 3 && name.startsWith(typed)) || afterGroup.startsWith(typed))
            keys.append(name);
    }
    // Only prefix matches reach here. More than MaxSuggestions (for example a single letter)
    // suggests nothing at all.
    if (keys.size() > MaxSuggestions)
        keys.clear();
    return keys;
}

std::optional<int> parseValue(int fieldIndex, QStringView value, QString &error)
{
    const Field &field = Fields[fieldIndex];
    const QString keyText = QString::fromLatin1(field.key.data(), qsizetype(field.key.size()));
    // A bit field takes only the words, in any case; "1" or "0" is rejected here before any number
    // is read.
    if (isOnOff(field)) {
        if (value.compare(u"on", Qt::CaseInsensitive) == 0 || value.compare(u"true", Qt::CaseInsensitive) == 0)
            return 1;
        if (value.compare(u"off", Qt::CaseInsensitive) == 0 || value.compare(u"false", Qt::CaseInsensitive) == 0)
            return 0;
        error = QCoreApplication::translate("FieldText", "%1 takes on or off, not \"%2\"").arg(keyText, value);
        return std::nullopt;
    }
    // Inclusive range, with leading zeros allowed: "007" is 7 when low <= 7 <= high.
    if (const std::optional<int> n = decimalValue(value); n && *n >= field.low && *n <= field.high)
        return *n;
    // Reached when the text is not a number in range. A single letter a-z in either case means 10
    // plus its place: "a" is 10 and "C" is 12, accepted only up to high.
    if (field.kind == FieldKind::Landscape && value.size() == 1) {
        const char16_t c = QChar(value.front()).toLower().unicode();
        if (c >= u'a' && c <= u'z' && 10 + (c - u'a') <= field.high)
            return 10 + (c - u'a');
    }
    // Each chained arg replaces the lowest-numbered placeholder still left, so the four values
    // fill %1 to %4 in order.
    error = QCoreApplication::translate("FieldText", "%1 takes a number from %2 to %3, not \"%4\"")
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
    // The longest qint64 in decimal, -9223372036854775808, has 20 characters, so 24 is always
    // enough and ptr marks the end.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, size_t(end - digits));
}

void appendValue(std::string &out, const LevelHeader &header, const Field &field)
{
    // A bit field prints "on" for any nonzero value.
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
    // The two stored bits are read directly. A suffix naming the second bit's state is added only
    // when they disagree; agreeing bits add nothing.
    const bool first = header.byteAt(field.offset) & field.mask;
    const bool second = header.byteAt(field.pairOffset) & field.pairMask;
    if (first != second)
        out += second ? " (second bit on)" : " (second bit off)";
}

quint8 fieldBits(int offset)
{
    // No bounds check: offset must lie within 0..LevelHeader::Size-1.
    return FieldBitsTable[size_t(offset)];
}

NoteText noteText(const LevelHeader &header, int fieldIndex)
{
    using When = Rules::LoadRepair::When;
    // The checks run in a fixed order: the load repair (Always, then TickChanges), then landscape
    // above high, then tree style above high. The first that applies is the note.
    const Field &f = Fields[fieldIndex];
    // Only a tribe count, an alliance, a landscape or a tree style is ever noted.
    if (f.kind == FieldKind::Spell || f.kind == FieldKind::Hut || f.kind == FieldKind::Switch
        || f.kind == FieldKind::Script)
        return {};
    const std::string key(f.key);
    const int value = Rules::value(header, f);
    // The sentences are marked with QT_TRANSLATE_NOOP, which only marks them for extraction and
    // leaves the English literal. note fills it in as it is, and shownNote translates it.
    const Rules::LoadRepair repair = Rules::loadRepair(header, f);
    if (repair.when == When::Always)
        return {QT_TRANSLATE_NOOP("FieldText", "%1 is %2, outside %3 to %4: the window shows one tribe and stores %5 "
                                               "when it loads the file"),
                {key, number(value), number(f.low), number(f.high), number(repair.value)}};
    if (repair.when == When::TickChanges) {
        // The arguments are %1 key, %2 first offset, %3 first mask, %4 second offset and %5 second
        // mask; the masks are two hex digits each.
        std::vector<std::string> places{key, number(f.offset), hexByte(f.mask), number(f.pairOffset),
                                        hexByte(f.pairMask)};
        // A nonzero repair value picks the sentence for first bit on and second bit off; zero
        // picks the opposite one.
        if (repair.value)
            return {QT_TRANSLATE_NOOP("FieldText",
                                      "%1: byte %2 bit 0x%3 is on but byte %4 bit 0x%5 is off; the window shows it "
                                      "on, and when it loads the file while the box is not ticked (as in a new "
                                      "window) it sets both bits on"),
                    std::move(places)};
        return {QT_TRANSLATE_NOOP("FieldText",
                                  "%1: byte %2 bit 0x%3 is off but byte %4 bit 0x%5 is on; the window shows it off, "
                                  "and when it loads the file while the box is ticked (by the level shown before) it "
                                  "sets both bits off"),
                std::move(places)};
    }
    // The stored value's own label is shown even though it is above high.
    if (f.kind == FieldKind::Landscape && value > f.high)
        return {QT_TRANSLATE_NOOP("FieldText",
                                  "%1 is %2, above %3: the window shows it as \"%4\" with the picture of scheme 0"),
                {key, number(value), number(f.high), landscapeLabelText(value)}};
    if (f.kind == FieldKind::TreeStyle && value > f.high)
        return {QT_TRANSLATE_NOOP("FieldText", "%1 is %2, above %3: the window shows the picture of style 0"),
                {key, number(value), number(f.high)}};
    return {};
}

std::string note(const LevelHeader &header, int fieldIndex)
{
    const NoteText text = noteText(header, fieldIndex);
    std::string out;
    if (!text.source)
        return out;
    for (const char *c = text.source; *c; ++c) {
        // *c is not NUL, so reading c[1] stays within the string. "%1" to "%9" with a matching
        // argument are replaced and the digit skipped; "%0", "%%" or a number past the arguments
        // is copied as is. "%1 is %2" with {"fog", "3"} gives "fog is 3".
        const size_t arg = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? size_t(c[1] - '1') : text.args.size();
        if (arg < text.args.size()) {
            out += text.args[arg];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

QString shownNote(const LevelHeader &header, int fieldIndex)
{
    const NoteText text = noteText(header, fieldIndex);
    if (!text.source)
        return {};
    // Uses the same context and source text that QT_TRANSLATE_NOOP marked, so the window finds the
    // translation.
    QString out = QCoreApplication::translate("FieldText", text.source);
    for (const std::string &arg : text.args)
        out = out.arg(QString::fromStdString(arg));
    return out;
}

std::vector<std::string> notes(const LevelHeader &header, qint64 size)
{
    std::vector<std::string> notes;
    // Only lengths 0 to Size-1 get a length note. The default -1 (unknown) and a full or longer
    // file add none. A 100-byte file reads "100 bytes long: bytes 100-" and then Size-1.
    if (size == 0) {
        notes.push_back("empty: every byte reads as zero; a write makes it 616 bytes long");
    } else if (size > 0 && size < LevelHeader::Size - 1) {
        notes.push_back(joined(size, size == 1 ? " byte long: bytes " : " bytes long: bytes ", size, "-",
                               LevelHeader::Size - 1, " read as zero; a write makes it 616 bytes long"));
    } else if (size == LevelHeader::Size - 1) {
        notes.push_back(joined(size, " bytes long: byte ", size, " reads as zero; a write makes it 616 bytes long"));
    }
    // Then one note per field in listing order; fields with nothing to note are skipped.
    for (int i : Order)
        if (std::string text = note(header, i); !text.empty())
            notes.push_back(std::move(text));
    return notes;
}

std::string valuesOf(const Field &field)
{
    if (isOnOff(field))
        return "on|off";
    // For low 0 and high 9 this gives "0-9".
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
    // Reached only for a kind value outside every case above.
    return {};
}

} // namespace FieldText
