// SPDX-License-Identifier: MIT
#pragma once

// The fields of the header as the design gives them, typed here and nowhere else in the tests,
// so that a wrong row in the program's own tables is caught. Qt Core only: any test, fuzzer or
// benchmark can use them, with or without a window.

#include <QtGlobal>

#include <array>
#include <string_view>

namespace Expected {

// A spell or hut icon: its control, its tooltip (the field's name), the field's key, its one bit,
// and the picture entries it shows when available (its own) and when not (the placeholder).
struct IconRow
{
    const char *control;
    const char *tooltip;
    const char *key;
    int offset;
    quint8 mask;
    const char *own;
    const char *placeholder;
};

// The spells then the huts, in the order of their bits in the header.
// clang-format off
inline constexpr IconRow Icons[] = {
    {"Image16", "Blast", "spell.blast", 0, 0x04, "Image34", "Nothing2"},
    {"Image10", "Lightning", "spell.lightning", 0, 0x08, "Image39", "Nothing2"},
    {"Image5", "Tornado", "spell.tornado", 0, 0x10, "Image44", "Nothing2"},
    {"Image11", "Swarm", "spell.swarm", 0, 0x20, "Image38", "Nothing2"},
    {"Image12", "Invisibility", "spell.invisibility", 0, 0x40, "Image37", "Nothing2"},
    {"Image13", "Hypnotise", "spell.hypnotise", 0, 0x80, "Image36", "Nothing2"},
    {"Image7", "Firestorm", "spell.firestorm", 1, 0x01, "Image42", "Nothing2"},
    {"Image52", "Ghost Army", "spell.ghost-army", 1, 0x02, "Image53", "Nothing2"},
    {"Image4", "Erode", "spell.erode", 1, 0x04, "Image45", "Nothing2"},
    {"Image6", "Swamp", "spell.swamp", 1, 0x08, "Image43", "Nothing2"},
    {"Image9", "Landbridge", "spell.landbridge", 1, 0x10, "Image40", "Nothing2"},
    {"Image1", "Angle of death", "spell.angle-of-death", 1, 0x20, "Image48", "Nothing2"},
    {"Image3", "Earthquake", "spell.earthquake", 1, 0x40, "Image46", "Nothing2"},
    {"Image8", "Flatten", "spell.flatten", 1, 0x80, "Image41", "Nothing2"},
    {"Image2", "Volcano", "spell.volcano", 2, 0x01, "Image47", "Nothing2"},
    {"Image17", "Convert", "spell.convert", 2, 0x02, "Image33", "Nothing2"},
    {"Image14", "Magical Shield", "spell.magical-shield", 2, 0x08, "Image35", "Nothing2"},
    {"Image24", "Hut", "hut.hut", 4, 0x02, "Image25", "Nothing3"},
    {"Image23", "Guard Tower", "hut.guard-tower", 4, 0x10, "Image26", "Nothing3"},
    {"Image21", "Temple", "hut.temple", 4, 0x20, "Image28", "Nothing3"},
    {"Image20", "Spy training hut", "hut.spy-training-hut", 4, 0x40, "Image29", "Nothing3"},
    {"Image22", "Warrior hut", "hut.warrior-hut", 4, 0x80, "Image27", "Nothing3"},
    {"Image19", "Firewarrior Hut", "hut.firewarrior-hut", 5, 0x01, "Image30", "Nothing3"},
    {"Image18", "Boat Hut", "hut.boat-hut", 5, 0x20, "Image31", "Nothing3"},
    {"Image15", "Balloon Hut", "hut.balloon-hut", 5, 0x80, "Image32", "Nothing3"},
};
// clang-format on

// Fog or god: its button, key, the word it is named by, its bit, and its captions off and on.
struct SwitchRow
{
    const char *button;
    const char *key;
    const char *name;
    int offset;
    quint8 mask;
    const char *off;
    const char *on;
};

// clang-format off
inline constexpr SwitchRow Switches[] = {
    {"Command1", "fog", "FOG", 98, 0x01, "FOG is OFF", "FOG is ON"},
    {"Command2", "god", "GOD", 98, 0x02, "GOD is OFF", "GOD is ON"},
};
// clang-format on

// The landscape or tree style picker: its byte, the values its buttons step through (low to
// high), the previews there are (a value beyond them previews the first), its buttons, its number
// label, its preview box and the picture array the preview shows.
struct PickerRow
{
    const char *key;
    const char *name;
    int offset;
    int low;
    int high;
    int previews;
    const char *next;
    const char *previous;
    const char *label;
    const char *preview;
    const char *pictures;
};

inline constexpr PickerRow Landscape{"landscape", "Landscape", 96,       0,           35,       36,
                                     "Command6",  "Command7",  "Label1", "Landscape", "Image49"};
inline constexpr PickerRow TreeStyle{"tree-style", "Tree style", 97,       0,      6,        7,
                                     "Command4",   "Command5",   "Label3", "Tree", "Treepic"};
inline constexpr PickerRow Pickers[] = {Landscape, TreeStyle};

// An alliance box: its caption (the field's name), its key, the bit in the first tribe's ally mask
// that its tick shows and the bit in the second tribe's mask that it keeps equal.
struct AllianceRow
{
    const char *box;
    const char *caption;
    const char *key;
    int first;
    quint8 firstBit;
    int second;
    quint8 secondBit;
};

// clang-format off
inline constexpr AllianceRow Alliances[] = {
    {"BR", "Blue + Red", "alliance.blue-red", 92, 0x02, 93, 0x01},
    {"BY", "Blue + Yellow", "alliance.blue-yellow", 92, 0x04, 94, 0x01},
    {"BG", "Blue + Green", "alliance.blue-green", 92, 0x08, 95, 0x01},
    {"RY", "Red + Yellow", "alliance.red-yellow", 93, 0x04, 94, 0x02},
    {"RG", "Red + Green", "alliance.red-green", 93, 0x08, 95, 0x02},
    {"YG", "Yellow + Green", "alliance.yellow-green", 94, 0x08, 95, 0x04},
};
// clang-format on

// A script number box: the computer tribe whose script it names, its key and its byte.
struct ScriptRow
{
    const char *box;
    const char *tribe;
    const char *key;
    int offset;
};

// clang-format off
inline constexpr ScriptRow ScriptBoxes[] = {
    {"MaskEdBox1", "Viriri", "script.viriri", 89},
    {"MaskEdBox2", "Rezezuv", "script.rezezuv", 90},
    {"MaskEdBox3", "Vuziv", "script.vuziv", 91},
};
// clang-format on

// The highest script number a box stores; a larger one stores 0.
inline constexpr int ScriptMaximum = 255;

// The tribe count: its key, name, byte, the counts the buttons store, and the hidden label that
// shows it.
struct TribesRow
{
    const char *key;
    const char *name;
    int offset;
    int low;
    int high;
    const char *label;
};

inline constexpr TribesRow Tribes{"tribes", "Tribes", 88, 1, 4, "Tribes"};

// Stands for "no bar" where a tribe button's TribeImage is expected.
inline constexpr int NoBar = 4;

// A tribe button (the control array "Tribe"): its index and caption, the count a click on it
// stores, and the TribeImage it shows while 1, 2, 3 or 4 tribes take part (bars[count - 1]).
struct TribeButtonRow
{
    int index;
    const char *caption;
    int count;
    std::array<int, 4> bars;
};

// clang-format off
inline constexpr TribeButtonRow TribeButtons[] = {
    {0, "Blue", 1, {0, 0, 0, 0}},
    {1, "Viriri", 2, {NoBar, 1, 1, 1}},
    {2, "Rezezuv", 3, {NoBar, NoBar, 2, 2}},
    {3, "Vuziv", 4, {NoBar, NoBar, NoBar, 3}},
};
// clang-format on

// One card of the guest spell viewer: the picture entry and tooltip it shows.
struct GuestCard
{
    const char *picture;
    const char *tooltip;
};

// The cards in the order clicks show them, starting from the blank one.
// clang-format off
inline constexpr GuestCard GuestCards[] = {
    {"Nothing2", "Guest Spells (Cannot be saved)"},
    {"Bloodlust", "Bloodlust (Cannot be saved)"},
    {"Teleport", "Teleport (Cannot be saved)"},
    {"Armageddon", "Armageddon (Cannot be saved)"},
};
// clang-format on

// The bits of one byte that some control reads or writes.
struct OwnedBits
{
    int offset;
    quint8 mask;
};

// clang-format off
inline constexpr OwnedBits Owned[] = {
    {0, 0xFC},  {1, 0xFF},  {2, 0x0B},  {4, 0xF2},  {5, 0xA1}, // spells and huts
    {88, 0xFF},                                                // tribe count
    {89, 0xFF}, {90, 0xFF}, {91, 0xFF},                        // script numbers
    {92, 0x0E}, {93, 0x0D}, {94, 0x0B}, {95, 0x07},            // alliances
    {96, 0xFF}, {97, 0xFF},                                    // landscape, tree style
    {98, 0x03},                                                // fog, god
};
// clang-format on

// The bits of the byte at offset that some control owns; every other bit of the record must stay
// as the file had it, whatever the user does.
constexpr quint8 ownedBits(int offset)
{
    for (const OwnedBits &owned : Owned)
        if (owned.offset == offset)
            return owned.mask;
    return 0;
}

// The row of a table whose given member names the control, or nullptr.
template<typename Row, size_t N>
constexpr const Row *rowOf(const Row (&rows)[N], const char *Row::*name, std::string_view control)
{
    for (const Row &row : rows)
        if (control == row.*name)
            return &row;
    return nullptr;
}

constexpr const IconRow *icon(std::string_view control)
{
    return rowOf(Icons, &IconRow::control, control);
}

constexpr const SwitchRow *switchOf(std::string_view button)
{
    return rowOf(Switches, &SwitchRow::button, button);
}

constexpr const AllianceRow *alliance(std::string_view box)
{
    return rowOf(Alliances, &AllianceRow::box, box);
}

constexpr const ScriptRow *scriptBox(std::string_view box)
{
    return rowOf(ScriptBoxes, &ScriptRow::box, box);
}

} // namespace Expected
