// SPDX-License-Identifier: MIT
#include "rules.h"

#include "levelheader.h"

#include <algorithm>
#include <iterator>

namespace {

// Windows-1252 characters of the codes 128-159 (0 where the code names no character).
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Where each tree style steps to; styles beyond the table step to 0 or to one less.
struct TreeStep
{
    // The style that Step::Next gives from the style at this entry's index.
    int next;
    // The style that Step::Previous gives; style 1 steps back to 6 and style 2 steps back to 0.
    int previous;
};

// Indexed by style. Following next from 0 gives 3, 4, 5, 6 and then 0 again, and previous walks
// the same ring backwards. No step within that ring leads into 1 or 2.
constexpr TreeStep TreeSteps[TreeStyleCount] = {
    {3, 6}, {2, 6}, {3, 0}, {4, 0}, {5, 3}, {6, 4}, {0, 5},
};

} // namespace

namespace Rules {

QString landscapeLabel(int scheme)
{
    // Negative schemes also land here and show as their number, such as "-1".
    if (scheme <= 9)
        return QString::number(scheme);
    // Schemes from 10 up map to codes from 97 up: scheme 10 gives 97, 'a', and scheme 35 gives
    // 122, 'z'.
    const int code = scheme + 87;
    char16_t c = 0;
    // Codes 127, 160 and 0xAD, codes that the table marks 0, and codes above 255 all leave c at 0.
    // So scheme 40 (code 127) shows as "40".
    if (code < 127)
        c = char16_t(code);
    else if (code >= 128 && code < 160)
        c = Cp1252High[code - 128];
    else if (code > 160 && code <= 255 && code != 0xAD)
        c = char16_t(code);
    return c ? QString(QChar(c)) : QString::number(scheme);
}

std::optional<int> landscapeOfLabel(QStringView text)
{
    int scheme = -1;
    // A single character is read back through the same code ranges that landscapeLabel uses, with
    // 87 added back.
    if (text.size() == 1) {
        const char16_t c = text.front().unicode();
        if (c >= u'0' && c <= u'9')
            scheme = c - u'0';
        else if (c >= u'a' && c < 127)
            scheme = c - 87;
        else if (c > 160 && c <= 255)
            scheme = c - 87;
        else if (const auto *high = std::find(std::begin(Cp1252High), std::end(Cp1252High), c);
                 c != 0 && high != std::end(Cp1252High))
            scheme = int(high - std::begin(Cp1252High)) + 128 - 87;
    } else if (text.size() <= 3
               && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        scheme = text.toInt();
    }
    // Every candidate must print back as exactly text. "07" parses to 7, but 7's label is "7", so
    // it is refused; "12" is refused because scheme 12 shows as 'c'. Only schemes that are
    // labelled by their number, such as 40, read back from several digits.
    if (scheme < 0 || scheme > 255 || landscapeLabel(scheme) != text)
        return std::nullopt;
    return scheme;
}

int landscapePreview(int scheme)
{
    // Schemes outside 0 to LandscapeCount - 1, negatives included, use preview 0.
    return scheme >= 0 && scheme < LandscapeCount ? scheme : 0;
}

int treePreview(int style)
{
    return style >= 0 && style < TreeStyleCount ? style : 0;
}

int nextLandscape(int scheme, Step step)
{
    if (step == Step::Next)
        return scheme >= LandscapeCount - 1 ? 0 : scheme + 1;
    // Previous wraps from 0 or any negative scheme to the last scheme; a scheme above the range
    // just drops by one.
    return scheme < 1 ? LandscapeCount - 1 : scheme - 1;
}

int nextTreeStyle(int style, Step step)
{
    if (style >= 0 && style < TreeStyleCount)
        return step == Step::Next ? TreeSteps[style].next : TreeSteps[style].previous;
    // Negative styles also take this fallback, so Previous from -1 gives -2.
    return step == Step::Next ? 0 : style - 1;
}

int tribesOfSelection(int index)
{
    return index >= 1 && index <= 3 ? index + 1 : 1;
}

int selectionOfCount(int count)
{
    // Counts of 0 and below give -1, as counts above 9 do.
    return count <= 9 ? count - 1 : -1;
}

int scriptNumber(int typed)
{
    return typed > 255 ? 0 : typed;
}

int value(const LevelHeader &header, const Field &field)
{
    const quint8 byte = header.byteAt(field.offset);
    // For an alliance only the first bit is read; loadRepair compares the pair bit against it.
    return field.isBit() ? int((byte & field.mask) != 0) : byte;
}

LoadRepair loadRepair(const LevelHeader &header, const Field &field)
{
    const int stored = value(header, field);
    switch (field.kind) {
    case FieldKind::Tribes:
        // The stored count makes a round trip through the button. 5 selects button 4, which stores
        // 1, so 5 is repaired to 1, and 0 also becomes 1. Counts 1 to 4 come back as themselves
        // and are kept.
        if (const int kept = tribesOfSelection(selectionOfCount(stored)); kept != stored)
            return {LoadRepair::When::Always, kept};
        break;
    case FieldKind::Alliance:
        // A repair is needed only when the pair bit's state differs from the first bit's. The
        // value repeats the first bit, and write() then puts it into both bits.
        if (((header.byteAt(field.pairOffset) & field.pairMask) != 0) != (stored != 0))
            return {LoadRepair::When::TickChanges, stored};
        break;
    default:
        break;
    }
    return {};
}

quint32 storedBits(const LevelHeader &header, const Field &field)
{
    // Example: mask 0x04 on a byte of 0x0F keeps 0x04, and pair mask 0x10 on 0x30 adds 0x10 << 8,
    // giving 0x1004. A whole-byte field keeps all 8 bits.
    const quint32 first = header.byteAt(field.offset) & (field.isBit() ? field.mask : 0xFF);
    const quint32 second = field.pairOffset >= 0 ? header.byteAt(field.pairOffset) & field.pairMask : 0;
    return first | second << 8;
}

void putStoredBits(LevelHeader &header, const Field &field, quint32 bits)
{
    using Update = LevelHeader::Update;
    const quint8 mask = field.isBit() ? field.mask : quint8(0xFF);
    // Clearing the mask first lets SetBits put zeros as well as ones, while bits outside the mask
    // stay as they are.
    header.updateByte(field.offset, Update::ClearBits, mask);
    header.updateByte(field.offset, Update::SetBits, quint8(bits & mask));
    if (field.pairOffset >= 0) {
        header.updateByte(field.pairOffset, Update::ClearBits, field.pairMask);
        header.updateByte(field.pairOffset, Update::SetBits, quint8((bits >> 8) & field.pairMask));
    }
}

std::bitset<FieldCount> differingFields(const LevelHeader &a, const LevelHeader &b)
{
    std::bitset<FieldCount> differing;
    for (int i = 0; i < FieldCount; ++i)
        differing[size_t(i)] = storedBits(a, Fields[i]) != storedBits(b, Fields[i]);
    return differing;
}

void write(LevelHeader &header, const Field &field, int value)
{
    if (!field.isBit()) {
        // The int is cut to its low byte, so 256 would store 0.
        header.updateByte(field.offset, LevelHeader::Update::Replace, quint8(value));
        return;
    }
    // Any nonzero value sets the bits. An alliance's two bits move together, which is how
    // loadRepair's value brings a disagreeing pair back in line.
    const auto how = value ? LevelHeader::Update::SetBits : LevelHeader::Update::ClearBits;
    header.updateByte(field.offset, how, field.mask);
    if (field.pairOffset >= 0)
        header.updateByte(field.pairOffset, how, field.pairMask);
}

} // namespace Rules
