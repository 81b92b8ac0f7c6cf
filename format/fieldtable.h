// SPDX-License-Identifier: MIT
#pragma once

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
    quint8 mask;           // the field's bit, or 0 when it is the whole byte
    int pairOffset = -1;   // an alliance's second bit, in the other tribe's ally mask
    quint8 pairMask = 0;
    int low = 0;           // the values the editor writes, from low to high
    int high = 1;

    constexpr bool isBit() const { return mask != 0; }
    QString displayName() const { return QString::fromLatin1(name.data(), qsizetype(name.size())); }
};

// Every field the editor knows: the icons in header order, fog and god, the pickers, the
// alliances, the script numbers and the tribe count. A loaded header is shown in this order; it
// matters only for the alliances, whose rows share bytes.
inline constexpr Field Fields[] = {
    {"spell.blast", "Blast", FieldKind::Spell, 0, 0x04},
    {"spell.lightning", "Lightning", FieldKind::Spell, 0, 0x08},
    {"spell.tornado", "Tornado", FieldKind::Spell, 0, 0x10},
    {"spell.swarm", "Swarm", FieldKind::Spell, 0, 0x20},
    {"spell.invisibility", "Invisibility", FieldKind::Spell, 0, 0x40},
    {"spell.hypnotise", "Hypnotise", FieldKind::Spell, 0, 0x80},
    {"spell.firestorm", "Firestorm", FieldKind::Spell, 1, 0x01},
    {"spell.ghost-army", "Ghost Army", FieldKind::Spell, 1, 0x02},
    {"spell.erode", "Erode", FieldKind::Spell, 1, 0x04},
    {"spell.swamp", "Swamp", FieldKind::Spell, 1, 0x08},
    {"spell.landbridge", "Landbridge", FieldKind::Spell, 1, 0x10},
    {"spell.angle-of-death", "Angle of death", FieldKind::Spell, 1, 0x20},
    {"spell.earthquake", "Earthquake", FieldKind::Spell, 1, 0x40},
    {"spell.flatten", "Flatten", FieldKind::Spell, 1, 0x80},
    {"spell.volcano", "Volcano", FieldKind::Spell, 2, 0x01},
    {"spell.convert", "Convert", FieldKind::Spell, 2, 0x02},
    {"spell.magical-shield", "Magical Shield", FieldKind::Spell, 2, 0x08},
    {"hut.hut", "Hut", FieldKind::Hut, 4, 0x02},
    {"hut.guard-tower", "Guard Tower", FieldKind::Hut, 4, 0x10},
    {"hut.temple", "Temple", FieldKind::Hut, 4, 0x20},
    {"hut.spy-training-hut", "Spy training hut", FieldKind::Hut, 4, 0x40},
    {"hut.warrior-hut", "Warrior hut", FieldKind::Hut, 4, 0x80},
    {"hut.firewarrior-hut", "Firewarrior Hut", FieldKind::Hut, 5, 0x01},
    {"hut.boat-hut", "Boat Hut", FieldKind::Hut, 5, 0x20},
    {"hut.balloon-hut", "Balloon Hut", FieldKind::Hut, 5, 0x80},
    {"fog", "FOG", FieldKind::Switch, 98, 0x01},
    {"god", "GOD", FieldKind::Switch, 98, 0x02},
    {"landscape", "Landscape", FieldKind::Landscape, 96, 0, -1, 0, 0, 35},
    {"tree-style", "Tree style", FieldKind::TreeStyle, 97, 0, -1, 0, 0, 6},
    {"alliance.blue-red", "Blue + Red", FieldKind::Alliance, 92, 0x02, 93, 0x01},
    {"alliance.blue-yellow", "Blue + Yellow", FieldKind::Alliance, 92, 0x04, 94, 0x01},
    {"alliance.blue-green", "Blue + Green", FieldKind::Alliance, 92, 0x08, 95, 0x01},
    {"alliance.red-yellow", "Red + Yellow", FieldKind::Alliance, 93, 0x04, 94, 0x02},
    {"alliance.red-green", "Red + Green", FieldKind::Alliance, 93, 0x08, 95, 0x02},
    {"alliance.yellow-green", "Yellow + Green", FieldKind::Alliance, 94, 0x08, 95, 0x04},
    {"script.viriri", "Viriri", FieldKind::Script, 89, 0, -1, 0, 0, 255},
    {"script.rezezuv", "Rezezuv", FieldKind::Script, 90, 0, -1, 0, 0, 255},
    {"script.vuziv", "Vuziv", FieldKind::Script, 91, 0, -1, 0, 0, 255},
    {"tribes", "Tribes", FieldKind::Tribes, 88, 0, -1, 0, 1, 4},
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
