// SPDX-License-Identifier: MIT
#pragma once

// The controls of the main window and where they stand, in twips (15 to a pixel at 96 dpi).
namespace WindowLayout {

// Dividing a twip value by this gives pixels, so every integer position in Controls converts
// cleanly; a left of 120, for example, is 8 pixels.
inline constexpr int TwipsPerPixel = 15;
// 7095 / 15 = 473 pixels; the widest row, Image50, spans from 120 to 120 + 6855 = 6975, leaving
// the same 120-twip margin on the right as on the left.
inline constexpr int ClientWidth = 7095;
// 7770 / 15 = 518 pixels; the lowest rows, Frame5 and Frame6, end at 6840 + 855 = 7695, leaving 75
// twips below them.
inline constexpr int ClientHeight = 7770;

// Picks the widget a row becomes; TribeButton rows all share the name "Tribe" and differ only in
// caption, while each Button row has a name of its own.
enum class Kind { Picture, Frame, Button, CheckBox, Label, TribeButton, Entry };


// One control; parent is the name of its frame, or nullptr for the window itself.
struct ControlRow
{
    // Not unique: the four TribeButton rows all use "Tribe", so this name alone cannot single out
    // one of them.
    const char *name;
    Kind kind;
    const char *parent;
    // A frame's children fit inside the frame's own size: YG, with left 1440 and width 1400, ends
    // at 2840, within Frame1's width of 2895, and RY's top 840 plus height 195 gives 1035, under
    // Frame1's height of 1095.
    int left, top, width, height;
    int tab; // focus order, -1 for none
    // nullptr for pictures and entries, which show no text of their own; Label1 and Label3 hold ""
    // instead, so they are labels whose text starts out empty.
    const char *caption;
    // Gives each spell and hut picture its only visible name, which is why those rows leave
    // accessibleName unset while captionless pictures without a tooltip set it.
    const char *tooltip;
    // The three entries give 8.25, the same size WindowFonts::body uses, while Label1 and Label3
    // give 26.25 for a large title face.
    double titleFontPoints; // 0 for the window's default font
    // Only Image50, Label1 and Label3 set this; every other row leaves it false, most by omitting
    // it.
    bool bordered = false;  // a plain line around the control
    const char *accessibleName = nullptr; // for screen readers, where neither caption nor tooltip names it
};

// Each frame row comes before every row that names it as parent, and rows sharing a parent are
// grouped together; Label2's padded caption spaces its three tribe names to stand over the three
// script-number entries below it.
inline constexpr ControlRow Controls[] = {
    {"Image50", Kind::Picture, nullptr, 120, 120, 6855, 1755, -1, nullptr, nullptr, 0, true, "Tectora"},
    {"Image51", Kind::Picture, nullptr, 1560, 480, 420, 630, -1, nullptr, nullptr, 0, false, "Standing figure"},
    {"Image54", Kind::Picture, nullptr, 4320, 360, 660, 780, -1, nullptr, nullptr, 0, false, "Standing figure"},
    {"Frame1", Kind::Frame, nullptr, 120, 1920, 2895, 1095, -1, "Allies", nullptr, 0},
    {"Command2", Kind::Button, nullptr, 3120, 2040, 855, 975, 7, "GOD is OFF", nullptr, 0},
    {"Command1", Kind::Button, nullptr, 4080, 2040, 855, 975, 8, "FOG is OFF", nullptr, 0},
    {"Frame2", Kind::Frame, nullptr, 5040, 1920, 1935, 4815, -1, "Spells", nullptr, 0},
    {"Frame4", Kind::Frame, nullptr, 120, 3120, 2895, 3615, -1, "Landscape", nullptr, 0},
    {"Frame3", Kind::Frame, nullptr, 3120, 3120, 1815, 3615, -1, "Huts", nullptr, 0},
    {"Frame5", Kind::Frame, nullptr, 120, 6840, 3735, 855, -1, "Tribes available to level", nullptr, 0},
    {"Frame6", Kind::Frame, nullptr, 3960, 6840, 3015, 855, -1, "Script Filenames (cpscr???.dat)", nullptr, 0},

    {"BR", Kind::CheckBox, "Frame1", 120, 240, 1300, 195, 0, "Blue + Red", nullptr, 0},
    {"BY", Kind::CheckBox, "Frame1", 120, 540, 1300, 195, 1, "Blue + Yellow", nullptr, 0},
    {"BG", Kind::CheckBox, "Frame1", 120, 840, 1300, 195, 2, "Blue + Green", nullptr, 0},
    {"YG", Kind::CheckBox, "Frame1", 1440, 240, 1400, 195, 3, "Yellow + Green", nullptr, 0},
    {"RG", Kind::CheckBox, "Frame1", 1440, 540, 1400, 195, 4, "Red + Green", nullptr, 0},
    {"RY", Kind::CheckBox, "Frame1", 1440, 840, 1400, 195, 5, "Red + Yellow", nullptr, 0},

    {"Image7", Kind::Picture, "Frame2", 120, 360, 450, 630, -1, nullptr, "Firestorm", 0},
    {"Image1", Kind::Picture, "Frame2", 720, 360, 450, 630, -1, nullptr, "Angle of death", 0},
    {"Image2", Kind::Picture, "Frame2", 1320, 360, 450, 630, -1, nullptr, "Volcano", 0},
    {"Image8", Kind::Picture, "Frame2", 120, 1080, 450, 630, -1, nullptr, "Flatten", 0},
    {"Image3", Kind::Picture, "Frame2", 720, 1080, 450, 630, -1, nullptr, "Earthquake", 0},
    {"Image4", Kind::Picture, "Frame2", 1320, 1080, 450, 630, -1, nullptr, "Erode", 0},
    {"Image13", Kind::Picture, "Frame2", 120, 1800, 450, 630, -1, nullptr, "Hypnotise", 0},
    {"Image5", Kind::Picture, "Frame2", 720, 1800, 450, 630, -1, nullptr, "Tornado", 0},
    {"Image6", Kind::Picture, "Frame2", 1320, 1800, 450, 630, -1, nullptr, "Swamp", 0},
    {"Image14", Kind::Picture, "Frame2", 120, 2520, 450, 630, -1, nullptr, "Magical Shield", 0},
    {"Image9", Kind::Picture, "Frame2", 720, 2520, 450, 630, -1, nullptr, "Landbridge", 0},
    {"Image10", Kind::Picture, "Frame2", 1320, 2520, 450, 630, -1, nullptr, "Lightning", 0},
    {"Image52", Kind::Picture, "Frame2", 120, 3240, 450, 630, -1, nullptr, "Ghost Army", 0},
    {"Image11", Kind::Picture, "Frame2", 720, 3240, 450, 630, -1, nullptr, "Swarm", 0},
    {"Image12", Kind::Picture, "Frame2", 1320, 3240, 450, 630, -1, nullptr, "Invisibility", 0},
    {"Nothing1", Kind::Picture, "Frame2", 120, 3960, 450, 630, -1, nullptr, "Guest Spells (Cannot be saved)", 0},
    {"Image16", Kind::Picture, "Frame2", 720, 3960, 450, 630, -1, nullptr, "Blast", 0},
    {"Image17", Kind::Picture, "Frame2", 1320, 3960, 450, 630, -1, nullptr, "Convert", 0},

    {"Image24", Kind::Picture, "Frame3", 120, 240, 660, 735, -1, nullptr, "Hut", 0},
    {"Image23", Kind::Picture, "Frame3", 960, 240, 660, 735, -1, nullptr, "Guard Tower", 0},
    {"Image22", Kind::Picture, "Frame3", 120, 1080, 660, 735, -1, nullptr, "Warrior hut", 0},
    {"Image21", Kind::Picture, "Frame3", 960, 1080, 660, 735, -1, nullptr, "Temple", 0},
    {"Image20", Kind::Picture, "Frame3", 120, 1920, 660, 735, -1, nullptr, "Spy training hut", 0},
    {"Image19", Kind::Picture, "Frame3", 960, 1920, 660, 735, -1, nullptr, "Firewarrior Hut", 0},
    {"Image18", Kind::Picture, "Frame3", 120, 2760, 660, 735, -1, nullptr, "Boat Hut", 0},
    {"Image15", Kind::Picture, "Frame3", 960, 2760, 660, 735, -1, nullptr, "Balloon Hut", 0},

    {"Command6", Kind::Button, "Frame4", 120, 240, 1215, 615, 9, "NEXT LANDSCAPE", "Change colour scheme", 0},
    {"Command4", Kind::Button, "Frame4", 1560, 240, 1215, 615, 10, "   NEXT   TREE STYLE", "Change colour scheme", 0},
    {"Landscape", Kind::Picture, "Frame4", 120, 960, 1185, 945, -1, nullptr, nullptr, 0, false, "Landscape preview"},
    {"Tree", Kind::Picture, "Frame4", 1560, 960, 1185, 945, -1, nullptr, nullptr, 0, false, "Tree style preview"},
    {"Command7", Kind::Button, "Frame4", 120, 2040, 1215, 615, 11, "PREVIOUS LANDSCAPE", "Change colour scheme", 0},
    {"Command5", Kind::Button, "Frame4", 1560, 2040, 1215, 615, 12, "PREVIOUS TREE STYLE", "Change colour scheme", 0},
    {"Label1", Kind::Label, "Frame4", 120, 2760, 1215, 735, -1, "", nullptr, 26.25, true, "Landscape scheme"},
    {"Label3", Kind::Label, "Frame4", 1560, 2760, 1215, 735, -1, "", nullptr, 26.25, true, "Tree style"},

    {"Tribe", Kind::TribeButton, "Frame5", 120, 240, 735, 495, 18, "Blue", nullptr, 0},
    {"Tribe", Kind::TribeButton, "Frame5", 1035, 240, 735, 495, 19, "Viriri", nullptr, 0},
    {"Tribe", Kind::TribeButton, "Frame5", 1965, 240, 735, 495, 20, "Rezezuv", nullptr, 0},
    {"Tribe", Kind::TribeButton, "Frame5", 2880, 240, 735, 495, 21, "Vuziv", nullptr, 0},

    {"Label2", Kind::Label, "Frame6", 120, 240, 2775, 255, -1, "   Viriri          Rezezuv         Vuziv", nullptr, 0},
    {"MaskEdBox1", Kind::Entry, "Frame6", 240, 480, 495, 255, 26, nullptr, nullptr, 8.25, false, "Script number of Viriri"},
    {"MaskEdBox2", Kind::Entry, "Frame6", 1200, 480, 495, 255, 27, nullptr, nullptr, 8.25, false, "Script number of Rezezuv"},
    {"MaskEdBox3", Kind::Entry, "Frame6", 2160, 480, 495, 255, 28, nullptr, nullptr, 8.25, false, "Script number of Vuziv"},
};

} // namespace WindowLayout
