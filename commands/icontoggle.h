// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class LevelHeader;
class PictureBox;
class PictureStore;

// One spell or hut icon: its tooltip, the header bit it switches, and the store entries of its
// two pictures.
struct IconRow
{
    const char *icon;
    const char *tooltip;
    int offset;
    quint8 mask;
    const char *own;
    const char *placeholder;
};

// The icons in header order, which is also the order a loaded header is shown in.
inline constexpr IconRow IconTable[] = {
    {"Image16", "Blast", 0, 0x04, "Image34", "Nothing2"},
    {"Image10", "Lightning", 0, 0x08, "Image39", "Nothing2"},
    {"Image5", "Tornado", 0, 0x10, "Image44", "Nothing2"},
    {"Image11", "Swarm", 0, 0x20, "Image38", "Nothing2"},
    {"Image12", "Invisibility", 0, 0x40, "Image37", "Nothing2"},
    {"Image13", "Hypnotise", 0, 0x80, "Image36", "Nothing2"},
    {"Image7", "Firestorm", 1, 0x01, "Image42", "Nothing2"},
    {"Image52", "Ghost Army", 1, 0x02, "Image53", "Nothing2"},
    {"Image4", "Erode", 1, 0x04, "Image45", "Nothing2"},
    {"Image6", "Swamp", 1, 0x08, "Image43", "Nothing2"},
    {"Image9", "Landbridge", 1, 0x10, "Image40", "Nothing2"},
    {"Image1", "Angle of death", 1, 0x20, "Image48", "Nothing2"},
    {"Image3", "Earthquake", 1, 0x40, "Image46", "Nothing2"},
    {"Image8", "Flatten", 1, 0x80, "Image41", "Nothing2"},
    {"Image2", "Volcano", 2, 0x01, "Image47", "Nothing2"},
    {"Image17", "Convert", 2, 0x02, "Image33", "Nothing2"},
    {"Image14", "Magical Shield", 2, 0x08, "Image35", "Nothing2"},
    {"Image24", "Hut", 4, 0x02, "Image25", "Nothing3"},
    {"Image23", "Guard Tower", 4, 0x10, "Image26", "Nothing3"},
    {"Image21", "Temple", 4, 0x20, "Image28", "Nothing3"},
    {"Image20", "Spy training hut", 4, 0x40, "Image29", "Nothing3"},
    {"Image22", "Warrior hut", 4, 0x80, "Image27", "Nothing3"},
    {"Image19", "Firewarrior Hut", 5, 0x01, "Image30", "Nothing3"},
    {"Image18", "Boat Hut", 5, 0x20, "Image31", "Nothing3"},
    {"Image15", "Balloon Hut", 5, 0x80, "Image32", "Nothing3"},
};

// A click: the icon's tag, not the header bit, says whether it is available now; the click
// flips the picture, the tag and the bit together.
void toggleIcon(PictureBox &icon, const IconRow &row, LevelHeader &header, const PictureStore &store);

// Shows the icon available (own picture, tag "2") or not (placeholder, tag "1"); the header is untouched.
void setAvailable(PictureBox &icon, const IconRow &row, bool available, const PictureStore &store);

// Gives the icon the state of its bit in the header: own picture and tag "2", or placeholder and "1".
void showIcon(PictureBox &icon, const IconRow &row, const LevelHeader &header, const PictureStore &store);
