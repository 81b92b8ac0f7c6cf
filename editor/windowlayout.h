// SPDX-License-Identifier: MIT
#pragma once

#include "twips.h"

// The controls of the main window, where they stand (in twips), and what each does with its field
// of the header.
namespace WindowLayout {

// Mirrors Twips::PerPixel, so code that reads only this header converts the table's twip positions
// with the same factor as the rest of the program.
inline constexpr int TwipsPerPixel = Twips::PerPixel;
// The width of the client area in twips, and the bound for a row without a parent:
// placesFitTheirFrames fails the build when left + width exceeds it. For example, Image50 ends at
// 120 + 6855 = 6975, within 7095.
inline constexpr int ClientWidth = 7095;
// The bound for top + height of rows without a parent. For example, Frame5 ends at 6840 + 855 =
// 7695, within 7770.
inline constexpr int ClientHeight = 7770;

// roleFitsKind ties each role to one kind. Role::None is allowed only on a Picture, Frame or
// Label, and a Frame is the only kind a row's parent may name.
enum class Kind { Picture, Frame, Button, CheckBox, Label, TribeButton, Entry };

// What a control does with its field: an icon or a switch flips it, a guest viewer shows the next
// guest spell, a preview and a number label show a picker's value that NEXT and PREVIOUS step, a
// tribe button selects the tribes up to it, a tick box keeps an alliance, digits a script number.
enum class Role { None, Icon, Guest, Switch, Preview, Number, Next, Previous, Tribe, Tick, Digits };


// One control; parent is the name of its frame, or nullptr for the window itself.
struct ControlRow
{
    // Frames are looked up by this name: frameBefore takes the first frame of the name earlier in
    // the table. Other rows may share a name, as the four "Tribe" buttons do. Rows in Controls
    // fill the members by position, so reordering members here would silently shift every row's
    // values.
    const char *name;
    // Must go with role, as roleFitsKind checks at compile time.
    Kind kind;
    // Must name a frame that stands earlier in Controls, or the build fails. A frame's rows
    // therefore always come after the frame itself.
    const char *parent;
    // Measured in twips from the parent frame's corner, or from the client area's when parent is
    // null. The control must stay inside that frame's width and height. For example, BR in Frame1
    // ends at 120 + 1300 = 1420, within Frame1's width of 2895.
    int left, top, width, height;
    // Non-negative values must differ between rows, which tabsAreDistinct checks. Gaps are
    // allowed, as between 12 and 18 or 21 and 26.
    int tab; // focus order, -1 for none
    const char *caption;      // a bound control's caption comes from its field
    const char *tooltip;
    // In the table, only the number labels (26.25) and the script entries (8.25) set it.
    double titleFontPoints; // 0 for the window's default font
    bool bordered = false;  // a plain line around the control
    const char *accessibleName = nullptr; // for screen readers, where neither caption nor tooltip names it
    // Must suit both kind and the field's FieldKind. Guest and None are the only roles that take
    // no field, and a None row that names a field fails roleFitsField.
    Role role = Role::None;
    // Matched exactly, case included, against Fields through fieldIndex; an unknown key fails the
    // build. Each field of the table must also be named by at least one row, so a new field needs
    // a control here.
    const char *field = nullptr;   // the key of its field; a bound control takes its name from the field
    // Set exactly on Icon, Preview and Tribe rows, and left null on all others. Its name must
    // appear in PictureStore's PictureEntries, which picturesAreListed checks.
    const char *picture = nullptr; // an icon's own picture, or the picture array a preview or tribe shows
};

// Table order is part of the contract: frames come before the rows they hold. The Tribe rows are
// counted against the "tribes" field's high value, so the four TribeButton rows match its range of
// 1 to 4. Nothing1, the guest viewer, is the one row with a role but no field.
inline constexpr ControlRow Controls[] = {
    {"Image50", Kind::Picture, nullptr, 120, 120, 6855, 1755, -1, nullptr, nullptr, 0, true, "Tectora"},
    {"Image51", Kind::Picture, nullptr, 1560, 480, 420, 630, -1, nullptr, nullptr, 0, false, "Standing figure"},
    {"Image54", Kind::Picture, nullptr, 4320, 360, 660, 780, -1, nullptr, nullptr, 0, false, "Standing figure"},
    {"Frame1", Kind::Frame, nullptr, 120, 1920, 2895, 1095, -1, "Allies", nullptr, 0},
    {"Command2", Kind::Button, nullptr, 3120, 2040, 855, 975, 7, nullptr, nullptr, 0, false, nullptr, Role::Switch, "god"},
    {"Command1", Kind::Button, nullptr, 4080, 2040, 855, 975, 8, nullptr, nullptr, 0, false, nullptr, Role::Switch, "fog"},
    {"Frame2", Kind::Frame, nullptr, 5040, 1920, 1935, 4815, -1, "Spells", nullptr, 0},
    {"Frame4", Kind::Frame, nullptr, 120, 3120, 2895, 3615, -1, "Landscape", nullptr, 0},
    {"Frame3", Kind::Frame, nullptr, 3120, 3120, 1815, 3615, -1, "Huts", nullptr, 0},
    {"Frame5", Kind::Frame, nullptr, 120, 6840, 3735, 855, -1, "Tribes available to level", nullptr, 0},
    {"Frame6", Kind::Frame, nullptr, 3960, 6840, 3015, 855, -1, "Script Filenames (cpscr???.dat)", nullptr, 0},

    {"BR", Kind::CheckBox, "Frame1", 120, 240, 1300, 195, 0, nullptr, nullptr, 0, false, nullptr, Role::Tick, "alliance.blue-red"},
    {"BY", Kind::CheckBox, "Frame1", 120, 540, 1300, 195, 1, nullptr, nullptr, 0, false, nullptr, Role::Tick, "alliance.blue-yellow"},
    {"BG", Kind::CheckBox, "Frame1", 120, 840, 1300, 195, 2, nullptr, nullptr, 0, false, nullptr, Role::Tick, "alliance.blue-green"},
    {"YG", Kind::CheckBox, "Frame1", 1440, 240, 1400, 195, 3, nullptr, nullptr, 0, false, nullptr, Role::Tick, "alliance.yellow-green"},
    {"RG", Kind::CheckBox, "Frame1", 1440, 540, 1400, 195, 4, nullptr, nullptr, 0, false, nullptr, Role::Tick, "alliance.red-green"},
    {"RY", Kind::CheckBox, "Frame1", 1440, 840, 1400, 195, 5, nullptr, nullptr, 0, false, nullptr, Role::Tick, "alliance.red-yellow"},

    {"Image7", Kind::Picture, "Frame2", 120, 360, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.firestorm", "Image42"},
    {"Image1", Kind::Picture, "Frame2", 720, 360, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.angle-of-death", "Image48"},
    {"Image2", Kind::Picture, "Frame2", 1320, 360, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.volcano", "Image47"},
    {"Image8", Kind::Picture, "Frame2", 120, 1080, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.flatten", "Image41"},
    {"Image3", Kind::Picture, "Frame2", 720, 1080, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.earthquake", "Image46"},
    {"Image4", Kind::Picture, "Frame2", 1320, 1080, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.erode", "Image45"},
    {"Image13", Kind::Picture, "Frame2", 120, 1800, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.hypnotise", "Image36"},
    {"Image5", Kind::Picture, "Frame2", 720, 1800, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.tornado", "Image44"},
    {"Image6", Kind::Picture, "Frame2", 1320, 1800, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.swamp", "Image43"},
    {"Image14", Kind::Picture, "Frame2", 120, 2520, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.magical-shield", "Image35"},
    {"Image9", Kind::Picture, "Frame2", 720, 2520, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.landbridge", "Image40"},
    {"Image10", Kind::Picture, "Frame2", 1320, 2520, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.lightning", "Image39"},
    {"Image52", Kind::Picture, "Frame2", 120, 3240, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.ghost-army", "Image53"},
    {"Image11", Kind::Picture, "Frame2", 720, 3240, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.swarm", "Image38"},
    {"Image12", Kind::Picture, "Frame2", 1320, 3240, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.invisibility", "Image37"},
    {"Nothing1", Kind::Picture, "Frame2", 120, 3960, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Guest, nullptr},
    {"Image16", Kind::Picture, "Frame2", 720, 3960, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.blast", "Image34"},
    {"Image17", Kind::Picture, "Frame2", 1320, 3960, 450, 630, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "spell.convert", "Image33"},

    {"Image24", Kind::Picture, "Frame3", 120, 240, 660, 735, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "hut.hut", "Image25"},
    {"Image23", Kind::Picture, "Frame3", 960, 240, 660, 735, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "hut.guard-tower", "Image26"},
    {"Image22", Kind::Picture, "Frame3", 120, 1080, 660, 735, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "hut.warrior-hut", "Image27"},
    {"Image21", Kind::Picture, "Frame3", 960, 1080, 660, 735, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "hut.temple", "Image28"},
    {"Image20", Kind::Picture, "Frame3", 120, 1920, 660, 735, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "hut.spy-training-hut", "Image29"},
    {"Image19", Kind::Picture, "Frame3", 960, 1920, 660, 735, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "hut.firewarrior-hut", "Image30"},
    {"Image18", Kind::Picture, "Frame3", 120, 2760, 660, 735, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "hut.boat-hut", "Image31"},
    {"Image15", Kind::Picture, "Frame3", 960, 2760, 660, 735, -1, nullptr, nullptr, 0, false, nullptr, Role::Icon, "hut.balloon-hut", "Image32"},

    {"Command6", Kind::Button, "Frame4", 120, 240, 1215, 615, 9, "NEXT LANDSCAPE", "Change colour scheme", 0, false, nullptr, Role::Next, "landscape"},
    {"Command4", Kind::Button, "Frame4", 1560, 240, 1215, 615, 10, "   NEXT   TREE STYLE", "Change colour scheme", 0, false, nullptr, Role::Next, "tree-style"},
    {"Landscape", Kind::Picture, "Frame4", 120, 960, 1185, 945, -1, nullptr, nullptr, 0, false, "Landscape preview", Role::Preview, "landscape", "Image49"},
    {"Tree", Kind::Picture, "Frame4", 1560, 960, 1185, 945, -1, nullptr, nullptr, 0, false, "Tree style preview", Role::Preview, "tree-style", "Treepic"},
    {"Command7", Kind::Button, "Frame4", 120, 2040, 1215, 615, 11, "PREVIOUS LANDSCAPE", "Change colour scheme", 0, false, nullptr, Role::Previous, "landscape"},
    {"Command5", Kind::Button, "Frame4", 1560, 2040, 1215, 615, 12, "PREVIOUS TREE STYLE", "Change colour scheme", 0, false, nullptr, Role::Previous, "tree-style"},
    {"Label1", Kind::Label, "Frame4", 120, 2760, 1215, 735, -1, "", nullptr, 26.25, true, "Landscape scheme", Role::Number, "landscape"},
    {"Label3", Kind::Label, "Frame4", 1560, 2760, 1215, 735, -1, "", nullptr, 26.25, true, "Tree style", Role::Number, "tree-style"},

    {"Tribe", Kind::TribeButton, "Frame5", 120, 240, 735, 495, 18, "Blue", nullptr, 0, false, nullptr, Role::Tribe, "tribes", "TribeImage"},
    {"Tribe", Kind::TribeButton, "Frame5", 1035, 240, 735, 495, 19, "Viriri", nullptr, 0, false, nullptr, Role::Tribe, "tribes", "TribeImage"},
    {"Tribe", Kind::TribeButton, "Frame5", 1965, 240, 735, 495, 20, "Rezezuv", nullptr, 0, false, nullptr, Role::Tribe, "tribes", "TribeImage"},
    {"Tribe", Kind::TribeButton, "Frame5", 2880, 240, 735, 495, 21, "Vuziv", nullptr, 0, false, nullptr, Role::Tribe, "tribes", "TribeImage"},

    {"Label2", Kind::Label, "Frame6", 120, 240, 2775, 255, -1, "   Viriri          Rezezuv         Vuziv", nullptr, 0},
    {"MaskEdBox1", Kind::Entry, "Frame6", 240, 480, 495, 255, 26, nullptr, nullptr, 8.25, false, "Script number of Viriri", Role::Digits, "script.viriri"},
    {"MaskEdBox2", Kind::Entry, "Frame6", 1200, 480, 495, 255, 27, nullptr, nullptr, 8.25, false, "Script number of Rezezuv", Role::Digits, "script.rezezuv"},
    {"MaskEdBox3", Kind::Entry, "Frame6", 2160, 480, 495, 255, 28, nullptr, nullptr, 8.25, false, "Script number of Vuziv", Role::Digits, "script.vuziv"},
};

} // namespace WindowLayout
