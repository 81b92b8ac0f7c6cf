// SPDX-License-Identifier: MIT
#pragma once

#include "twips.h"

#include <QtGlobal>

// The controls of the main window, where they stand (in twips), and what each does with its field
// of the header.
namespace WindowLayout {

inline constexpr int TwipsPerPixel = Twips::PerPixel;
inline constexpr int ClientWidth = 7095;
inline constexpr int ClientHeight = 7770;

enum class Kind { Picture, Frame, Button, CheckBox, Label, TribeButton, Entry };

// What a control does with its field: an icon or a switch flips it, a guest viewer shows the next
// guest spell, a preview and a number label show a picker's value that NEXT and PREVIOUS step, a
// tribe button selects the tribes up to it, a tick box keeps an alliance, digits a script number.
enum class Role { None, Icon, Guest, Switch, Preview, Number, Next, Previous, Tribe, Tick, Digits };

// Where a control stands in its frame, or in the window's client area, in twips; a builder's
// argument, spread into the row.
struct Place
{
    int left, top, width, height;
};

// One control; parent is the name of its frame, or nullptr for the window itself.
struct ControlRow
{
    const char *name;
    Kind kind;
    const char *parent = nullptr;
    int left = 0, top = 0, width = 0, height = 0;
    int tab = -1;                  // focus order, -1 for none
    const char *caption = nullptr; // a bound control's caption comes from its field
    const char *tooltip = nullptr;
    double titleFontPoints = 0;           // 0 for the window's default font
    bool bordered = false;                // a plain line around the control
    const char *accessibleName = nullptr; // for screen readers, where neither caption nor tooltip names it
    Role role = Role::None;
    const char *field = nullptr;   // the key of its field; a bound control takes its name from the field
    const char *picture = nullptr; // an icon's own picture, or the picture array a preview or tribe shows
};

// The picture entries that rows of the layout name: the icons' own pictures and the arrays that
// previews and tribe buttons show. Each row's picture must be on this list (windowlayoutchecks.cpp)
// and the picture store must hold each entry (tst_layout), since its catalogue is not constexpr.
// clang-format off
inline constexpr const char *PictureEntries[] = {
    "Image33", "Image34", "Image35", "Image36", "Image37", "Image38", "Image39", "Image40", "Image41",
    "Image42", "Image43", "Image44", "Image45", "Image46", "Image47", "Image48", "Image53", "Image25",
    "Image26", "Image27", "Image28", "Image29", "Image30", "Image31", "Image32", "Image49", "Treepic",
    "TribeImage",
};
// clang-format on

inline constexpr double NumberFontPoints = 26.25; // the big number under a picker's preview
inline constexpr double DigitsFontPoints = 8.25;  // a script box's three digits

// Builders of the table's rows, one per sort of control, so that each row reads by eye.
namespace Row {

// A row of the given kind at its place, with every other member at its default.
constexpr ControlRow placed(const char *name, Kind kind, const char *parent, Place place)
{
    return {.name = name,
            .kind = kind,
            .parent = parent,
            .left = place.left,
            .top = place.top,
            .width = place.width,
            .height = place.height};
}

// A row that shows a field in the given role.
constexpr ControlRow bound(const char *name, Kind kind, const char *parent, Place place, int tab, Role role,
                           const char *field)
{
    ControlRow row = placed(name, kind, parent, place);
    row.tab = tab;
    row.role = role;
    row.field = field;
    return row;
}

// A picture that no field changes, named for screen readers.
constexpr ControlRow picture(const char *name, Place place, const char *accessibleName, bool bordered = false)
{
    ControlRow row = placed(name, Kind::Picture, nullptr, place);
    row.accessibleName = accessibleName;
    row.bordered = bordered;
    return row;
}

constexpr ControlRow frame(const char *name, Place place, const char *caption)
{
    ControlRow row = placed(name, Kind::Frame, nullptr, place);
    row.caption = caption;
    return row;
}

// Fog or god: a button whose caption says the switch's state.
constexpr ControlRow onOff(const char *name, Place place, int tab, const char *field)
{
    return bound(name, Kind::Button, nullptr, place, tab, Role::Switch, field);
}

// An alliance's box, captioned with the field's name.
constexpr ControlRow tick(const char *name, const char *parent, Place place, int tab, const char *field)
{
    return bound(name, Kind::CheckBox, parent, place, tab, Role::Tick, field);
}

// A spell or hut icon showing its own picture while available; its tooltip is the field's name.
constexpr ControlRow icon(const char *name, const char *parent, Place place, const char *field, const char *picture)
{
    ControlRow row = bound(name, Kind::Picture, parent, place, -1, Role::Icon, field);
    row.picture = picture;
    return row;
}

// The guest viewer, which no field is stored for.
constexpr ControlRow guest(const char *name, const char *parent, Place place)
{
    ControlRow row = placed(name, Kind::Picture, parent, place);
    row.role = Role::Guest;
    return row;
}

// NEXT or PREVIOUS of a picker.
constexpr ControlRow step(Role role, const char *name, const char *parent, Place place, int tab, const char *caption,
                          const char *tooltip, const char *field)
{
    ControlRow row = bound(name, Kind::Button, parent, place, tab, role, field);
    row.caption = caption;
    row.tooltip = tooltip;
    return row;
}

// A picker's preview, showing the element of a picture array that its value selects.
constexpr ControlRow preview(const char *name, const char *parent, Place place, const char *accessibleName,
                             const char *field, const char *picture)
{
    ControlRow row = bound(name, Kind::Picture, parent, place, -1, Role::Preview, field);
    row.accessibleName = accessibleName;
    row.picture = picture;
    return row;
}

// A picker's value in a bordered label, in large type.
constexpr ControlRow number(const char *name, const char *parent, Place place, const char *accessibleName,
                            const char *field)
{
    ControlRow row = bound(name, Kind::Label, parent, place, -1, Role::Number, field);
    row.caption = "";
    row.titleFontPoints = NumberFontPoints;
    row.bordered = true;
    row.accessibleName = accessibleName;
    return row;
}

// A tribe button; the tribes up to it take part, and it shows their bars.
constexpr ControlRow tribe(const char *parent, Place place, int tab, const char *caption)
{
    ControlRow row = bound("Tribe", Kind::TribeButton, parent, place, tab, Role::Tribe, "tribes");
    row.caption = caption;
    row.picture = "TribeImage";
    return row;
}

constexpr ControlRow label(const char *name, const char *parent, Place place, const char *caption)
{
    ControlRow row = placed(name, Kind::Label, parent, place);
    row.caption = caption;
    return row;
}

// A script box of three digits.
constexpr ControlRow digits(const char *name, const char *parent, Place place, int tab, const char *accessibleName,
                            const char *field)
{
    ControlRow row = bound(name, Kind::Entry, parent, place, tab, Role::Digits, field);
    row.titleFontPoints = DigitsFontPoints;
    row.accessibleName = accessibleName;
    return row;
}

} // namespace Row

inline constexpr ControlRow Controls[] = {
    Row::picture("Image50", {120, 120, 6855, 1755}, QT_TRANSLATE_NOOP("WindowLayout", "Tectora"), true),
    Row::picture("Image51", {1560, 480, 420, 630}, QT_TRANSLATE_NOOP("WindowLayout", "Standing figure")),
    Row::picture("Image54", {4320, 360, 660, 780}, QT_TRANSLATE_NOOP("WindowLayout", "Standing figure")),
    Row::frame("Frame1", {120, 1920, 2895, 1095}, QT_TRANSLATE_NOOP("WindowLayout", "Allies")),
    Row::onOff("Command2", {3120, 2040, 855, 975}, 7, "god"),
    Row::onOff("Command1", {4080, 2040, 855, 975}, 8, "fog"),
    Row::frame("Frame2", {5040, 1920, 1935, 4815}, QT_TRANSLATE_NOOP("WindowLayout", "Spells")),
    Row::frame("Frame4", {120, 3120, 2895, 3615}, QT_TRANSLATE_NOOP("WindowLayout", "Landscape")),
    Row::frame("Frame3", {3120, 3120, 1815, 3615}, QT_TRANSLATE_NOOP("WindowLayout", "Huts")),
    Row::frame("Frame5", {120, 6840, 3735, 855}, QT_TRANSLATE_NOOP("WindowLayout", "Tribes available to level")),
    Row::frame("Frame6", {3960, 6840, 3015, 855}, QT_TRANSLATE_NOOP("WindowLayout", "Script Filenames (cpscr???.dat)")),

    Row::tick("BR", "Frame1", {120, 240, 1300, 195}, 0, "alliance.blue-red"),
    Row::tick("BY", "Frame1", {120, 540, 1300, 195}, 1, "alliance.blue-yellow"),
    Row::tick("BG", "Frame1", {120, 840, 1300, 195}, 2, "alliance.blue-green"),
    Row::tick("YG", "Frame1", {1440, 240, 1400, 195}, 3, "alliance.yellow-green"),
    Row::tick("RG", "Frame1", {1440, 540, 1400, 195}, 4, "alliance.red-green"),
    Row::tick("RY", "Frame1", {1440, 840, 1400, 195}, 5, "alliance.red-yellow"),

    Row::icon("Image7", "Frame2", {120, 360, 450, 630}, "spell.firestorm", "Image42"),
    Row::icon("Image1", "Frame2", {720, 360, 450, 630}, "spell.angle-of-death", "Image48"),
    Row::icon("Image2", "Frame2", {1320, 360, 450, 630}, "spell.volcano", "Image47"),
    Row::icon("Image8", "Frame2", {120, 1080, 450, 630}, "spell.flatten", "Image41"),
    Row::icon("Image3", "Frame2", {720, 1080, 450, 630}, "spell.earthquake", "Image46"),
    Row::icon("Image4", "Frame2", {1320, 1080, 450, 630}, "spell.erode", "Image45"),
    Row::icon("Image13", "Frame2", {120, 1800, 450, 630}, "spell.hypnotise", "Image36"),
    Row::icon("Image5", "Frame2", {720, 1800, 450, 630}, "spell.tornado", "Image44"),
    Row::icon("Image6", "Frame2", {1320, 1800, 450, 630}, "spell.swamp", "Image43"),
    Row::icon("Image14", "Frame2", {120, 2520, 450, 630}, "spell.magical-shield", "Image35"),
    Row::icon("Image9", "Frame2", {720, 2520, 450, 630}, "spell.landbridge", "Image40"),
    Row::icon("Image10", "Frame2", {1320, 2520, 450, 630}, "spell.lightning", "Image39"),
    Row::icon("Image52", "Frame2", {120, 3240, 450, 630}, "spell.ghost-army", "Image53"),
    Row::icon("Image11", "Frame2", {720, 3240, 450, 630}, "spell.swarm", "Image38"),
    Row::icon("Image12", "Frame2", {1320, 3240, 450, 630}, "spell.invisibility", "Image37"),
    Row::guest("Nothing1", "Frame2", {120, 3960, 450, 630}),
    Row::icon("Image16", "Frame2", {720, 3960, 450, 630}, "spell.blast", "Image34"),
    Row::icon("Image17", "Frame2", {1320, 3960, 450, 630}, "spell.convert", "Image33"),

    Row::icon("Image24", "Frame3", {120, 240, 660, 735}, "hut.hut", "Image25"),
    Row::icon("Image23", "Frame3", {960, 240, 660, 735}, "hut.guard-tower", "Image26"),
    Row::icon("Image22", "Frame3", {120, 1080, 660, 735}, "hut.warrior-hut", "Image27"),
    Row::icon("Image21", "Frame3", {960, 1080, 660, 735}, "hut.temple", "Image28"),
    Row::icon("Image20", "Frame3", {120, 1920, 660, 735}, "hut.spy-training-hut", "Image29"),
    Row::icon("Image19", "Frame3", {960, 1920, 660, 735}, "hut.firewarrior-hut", "Image30"),
    Row::icon("Image18", "Frame3", {120, 2760, 660, 735}, "hut.boat-hut", "Image31"),
    Row::icon("Image15", "Frame3", {960, 2760, 660, 735}, "hut.balloon-hut", "Image32"),

    Row::step(Role::Next, "Command6", "Frame4", {120, 240, 1215, 615}, 9,
              QT_TRANSLATE_NOOP("WindowLayout", "NEXT LANDSCAPE"),
              QT_TRANSLATE_NOOP("WindowLayout", "Change colour scheme"), "landscape"),
    Row::step(Role::Next, "Command4", "Frame4", {1560, 240, 1215, 615}, 10,
              QT_TRANSLATE_NOOP("WindowLayout", "   NEXT   TREE STYLE"),
              QT_TRANSLATE_NOOP("WindowLayout", "Change colour scheme"), "tree-style"),
    Row::preview("Landscape", "Frame4", {120, 960, 1185, 945}, QT_TRANSLATE_NOOP("WindowLayout", "Landscape preview"),
                 "landscape", "Image49"),
    Row::preview("Tree", "Frame4", {1560, 960, 1185, 945}, QT_TRANSLATE_NOOP("WindowLayout", "Tree style preview"),
                 "tree-style", "Treepic"),
    Row::step(Role::Previous, "Command7", "Frame4", {120, 2040, 1215, 615}, 11,
              QT_TRANSLATE_NOOP("WindowLayout", "PREVIOUS LANDSCAPE"),
              QT_TRANSLATE_NOOP("WindowLayout", "Change colour scheme"), "landscape"),
    Row::step(Role::Previous, "Command5", "Frame4", {1560, 2040, 1215, 615}, 12,
              QT_TRANSLATE_NOOP("WindowLayout", "PREVIOUS TREE STYLE"),
              QT_TRANSLATE_NOOP("WindowLayout", "Change colour scheme"), "tree-style"),
    Row::number("Label1", "Frame4", {120, 2760, 1215, 735}, QT_TRANSLATE_NOOP("WindowLayout", "Landscape scheme"),
                "landscape"),
    Row::number("Label3", "Frame4", {1560, 2760, 1215, 735}, QT_TRANSLATE_NOOP("WindowLayout", "Tree style"),
                "tree-style"),

    Row::tribe("Frame5", {120, 240, 735, 495}, 18, QT_TRANSLATE_NOOP("WindowLayout", "Blue")),
    Row::tribe("Frame5", {1035, 240, 735, 495}, 19, QT_TRANSLATE_NOOP("WindowLayout", "Viriri")),
    Row::tribe("Frame5", {1965, 240, 735, 495}, 20, QT_TRANSLATE_NOOP("WindowLayout", "Rezezuv")),
    Row::tribe("Frame5", {2880, 240, 735, 495}, 21, QT_TRANSLATE_NOOP("WindowLayout", "Vuziv")),

    Row::label("Label2", "Frame6", {120, 240, 2775, 255},
               QT_TRANSLATE_NOOP("WindowLayout", "   Viriri          Rezezuv         Vuziv")),
    Row::digits("MaskEdBox1", "Frame6", {240, 480, 495, 255}, 26,
                QT_TRANSLATE_NOOP("WindowLayout", "Script number of Viriri"), "script.viriri"),
    Row::digits("MaskEdBox2", "Frame6", {1200, 480, 495, 255}, 27,
                QT_TRANSLATE_NOOP("WindowLayout", "Script number of Rezezuv"), "script.rezezuv"),
    Row::digits("MaskEdBox3", "Frame6", {2160, 480, 495, 255}, 28,
                QT_TRANSLATE_NOOP("WindowLayout", "Script number of Vuziv"), "script.vuziv"),
};

} // namespace WindowLayout
