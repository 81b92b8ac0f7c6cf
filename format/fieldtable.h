// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <string_view>

// What a field of the header is, which decides how it is shown and changed.
enum class FieldKind { Spell, Hut, Switch, Landscape, TreeStyle, Tribes, Alliance, Script };

// One setting of the header that the editor knows: a stable key for scripts, the name the window
// shows it by (an icon's tooltip, a box's caption, a switch's word, the tribe above a script box),
// where it is stored, and the range of values the editor writes.
struct Field
{
    std::string_view key;
    std::string_view name;
    FieldKind kind;
    int offset;
    quint8 mask = 0;     // the field's bit, or 0 when it is the whole byte
    int pairOffset = -1; // an alliance's second bit, in the other tribe's ally mask
    quint8 pairMask = 0;
    int low = 0; // the values the editor writes, from low to high
    int high = 1;

    constexpr bool isBit() const { return mask != 0; }
    // The name in the window's language; the command line keeps name itself.
    QString displayName() const { return QCoreApplication::translate("Field", name.data()); }
};

// How many landscape schemes and tree styles there are: the values the pickers step through
// and the previews the window has, numbered from 0.
inline constexpr int LandscapeCount = 36;
inline constexpr int TreeStyleCount = 7;

// Builders of the table's rows, one per way a field is stored, so that each row reads by eye.
namespace FieldRow {

constexpr Field bit(FieldKind kind, std::string_view key, std::string_view name, int offset, quint8 mask)
{
    return {.key = key, .name = name, .kind = kind, .offset = offset, .mask = mask};
}

constexpr Field spell(std::string_view key, std::string_view name, int offset, quint8 mask)
{
    return bit(FieldKind::Spell, key, name, offset, mask);
}

constexpr Field hut(std::string_view key, std::string_view name, int offset, quint8 mask)
{
    return bit(FieldKind::Hut, key, name, offset, mask);
}

constexpr Field onOff(std::string_view key, std::string_view name, int offset, quint8 mask)
{
    return bit(FieldKind::Switch, key, name, offset, mask);
}

// An alliance: its first bit in one tribe's ally mask, its second in the other's.
constexpr Field alliance(std::string_view key, std::string_view name, int offset, quint8 mask, int pairOffset,
                         quint8 pairMask)
{
    return {.key = key,
            .name = name,
            .kind = FieldKind::Alliance,
            .offset = offset,
            .mask = mask,
            .pairOffset = pairOffset,
            .pairMask = pairMask};
}

// A whole byte, and the values the editor writes to it.
constexpr Field byte(FieldKind kind, std::string_view key, std::string_view name, int offset, int low, int high)
{
    return {.key = key, .name = name, .kind = kind, .offset = offset, .mask = 0, .low = low, .high = high};
}

constexpr Field script(std::string_view key, std::string_view name, int offset)
{
    return byte(FieldKind::Script, key, name, offset, 0, 255);
}

} // namespace FieldRow

// Every field the editor knows: the icons in header order, fog and god, the pickers, the
// alliances, the script numbers and the tribe count. A loaded header is shown in this order; it
// matters only for the alliances, whose rows share bytes.
inline constexpr Field Fields[] = {
    FieldRow::spell("spell.blast", QT_TRANSLATE_NOOP("Field", "Blast"), 0, 0x04),
    FieldRow::spell("spell.lightning", QT_TRANSLATE_NOOP("Field", "Lightning"), 0, 0x08),
    FieldRow::spell("spell.tornado", QT_TRANSLATE_NOOP("Field", "Tornado"), 0, 0x10),
    FieldRow::spell("spell.swarm", QT_TRANSLATE_NOOP("Field", "Swarm"), 0, 0x20),
    FieldRow::spell("spell.invisibility", QT_TRANSLATE_NOOP("Field", "Invisibility"), 0, 0x40),
    FieldRow::spell("spell.hypnotise", QT_TRANSLATE_NOOP("Field", "Hypnotise"), 0, 0x80),
    FieldRow::spell("spell.firestorm", QT_TRANSLATE_NOOP("Field", "Firestorm"), 1, 0x01),
    FieldRow::spell("spell.ghost-army", QT_TRANSLATE_NOOP("Field", "Ghost Army"), 1, 0x02),
    FieldRow::spell("spell.erode", QT_TRANSLATE_NOOP("Field", "Erode"), 1, 0x04),
    FieldRow::spell("spell.swamp", QT_TRANSLATE_NOOP("Field", "Swamp"), 1, 0x08),
    FieldRow::spell("spell.landbridge", QT_TRANSLATE_NOOP("Field", "Landbridge"), 1, 0x10),
    FieldRow::spell("spell.angle-of-death", QT_TRANSLATE_NOOP("Field", "Angle of death"), 1, 0x20),
    FieldRow::spell("spell.earthquake", QT_TRANSLATE_NOOP("Field", "Earthquake"), 1, 0x40),
    FieldRow::spell("spell.flatten", QT_TRANSLATE_NOOP("Field", "Flatten"), 1, 0x80),
    FieldRow::spell("spell.volcano", QT_TRANSLATE_NOOP("Field", "Volcano"), 2, 0x01),
    FieldRow::spell("spell.convert", QT_TRANSLATE_NOOP("Field", "Convert"), 2, 0x02),
    FieldRow::spell("spell.magical-shield", QT_TRANSLATE_NOOP("Field", "Magical Shield"), 2, 0x08),
    FieldRow::hut("hut.hut", QT_TRANSLATE_NOOP("Field", "Hut"), 4, 0x02),
    FieldRow::hut("hut.guard-tower", QT_TRANSLATE_NOOP("Field", "Guard Tower"), 4, 0x10),
    FieldRow::hut("hut.temple", QT_TRANSLATE_NOOP("Field", "Temple"), 4, 0x20),
    FieldRow::hut("hut.spy-training-hut", QT_TRANSLATE_NOOP("Field", "Spy training hut"), 4, 0x40),
    FieldRow::hut("hut.warrior-hut", QT_TRANSLATE_NOOP("Field", "Warrior hut"), 4, 0x80),
    FieldRow::hut("hut.firewarrior-hut", QT_TRANSLATE_NOOP("Field", "Firewarrior Hut"), 5, 0x01),
    FieldRow::hut("hut.boat-hut", QT_TRANSLATE_NOOP("Field", "Boat Hut"), 5, 0x20),
    FieldRow::hut("hut.balloon-hut", QT_TRANSLATE_NOOP("Field", "Balloon Hut"), 5, 0x80),
    FieldRow::onOff("fog", QT_TRANSLATE_NOOP("Field", "FOG"), 98, 0x01),
    FieldRow::onOff("god", QT_TRANSLATE_NOOP("Field", "GOD"), 98, 0x02),
    FieldRow::byte(FieldKind::Landscape, "landscape", QT_TRANSLATE_NOOP("Field", "Landscape"), 96, 0,
                   LandscapeCount - 1),
    FieldRow::byte(FieldKind::TreeStyle, "tree-style", QT_TRANSLATE_NOOP("Field", "Tree style"), 97, 0,
                   TreeStyleCount - 1),
    FieldRow::alliance("alliance.blue-red", QT_TRANSLATE_NOOP("Field", "Blue + Red"), 92, 0x02, 93, 0x01),
    FieldRow::alliance("alliance.blue-yellow", QT_TRANSLATE_NOOP("Field", "Blue + Yellow"), 92, 0x04, 94, 0x01),
    FieldRow::alliance("alliance.blue-green", QT_TRANSLATE_NOOP("Field", "Blue + Green"), 92, 0x08, 95, 0x01),
    FieldRow::alliance("alliance.red-yellow", QT_TRANSLATE_NOOP("Field", "Red + Yellow"), 93, 0x04, 94, 0x02),
    FieldRow::alliance("alliance.red-green", QT_TRANSLATE_NOOP("Field", "Red + Green"), 93, 0x08, 95, 0x02),
    FieldRow::alliance("alliance.yellow-green", QT_TRANSLATE_NOOP("Field", "Yellow + Green"), 94, 0x08, 95, 0x04),
    FieldRow::script("script.viriri", QT_TRANSLATE_NOOP("Field", "Viriri"), 89),
    FieldRow::script("script.rezezuv", QT_TRANSLATE_NOOP("Field", "Rezezuv"), 90),
    FieldRow::script("script.vuziv", QT_TRANSLATE_NOOP("Field", "Vuziv"), 91),
    FieldRow::byte(FieldKind::Tribes, "tribes", QT_TRANSLATE_NOOP("Field", "Tribes"), 88, 1, 4),
};

inline constexpr int FieldCount = int(std::size(Fields));

// The index of the field with this key (exactly as written in the table), or -1.
constexpr int fieldIndex(std::string_view key)
{
    for (int i = 0; i < FieldCount; ++i)
        if (Fields[i].key == key)
            return i;
    return -1;
}

// The index of the field with this key in any mix of upper and lower case, or -1; keys are ASCII,
// so scripts may write a key as they like.
constexpr int fieldIndexIgnoringCase(std::string_view key)
{
    constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (int i = 0; i < FieldCount; ++i)
        if (std::ranges::equal(Fields[i].key, key, {}, {}, lower))
            return i;
    return -1;
}

// The index of a key that must exist: a typo fails the build, not the run.
template<size_t N>
consteval int fieldOf(const char (&key)[N])
{
    const int i = fieldIndex(std::string_view(key, N - 1));
    if (i < 0)
        throw "no field has this key";
    return i;
}

// How many fields there are of one kind.
constexpr int countOf(FieldKind kind)
{
    return int(std::count_if(std::begin(Fields), std::end(Fields), [kind](const Field &f) { return f.kind == kind; }));
}
