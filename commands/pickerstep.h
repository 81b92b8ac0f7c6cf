// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class LevelHeader;
class PictureBox;
class PictureStore;
class QLabel;

inline constexpr int LandscapeOffset = 96;
inline constexpr int TreeStyleOffset = 97;

// A preview picture and the number label under it.
struct PickerControls
{
    PictureBox *preview;
    QLabel *label;
};

enum class Step { Next, Previous };

// The character a landscape scheme is shown as: "0"-"9", then "a"-"z" and on through the
// single-byte character codes; a scheme whose code names no printable character shows its number.
QString landscapeLabel(int scheme);

// The scheme or style a step gives; styles cycle 0, 3, 4, 5, 6, with 1 and 2 only from a file.
int nextLandscape(int scheme, Step step);
int nextTreeStyle(int style, Step step);

void stepLandscape(Step step, const PickerControls &controls, LevelHeader &header, const PictureStore &store);
void stepTreeStyle(Step step, const PickerControls &controls, LevelHeader &header, const PictureStore &store);

// Shows a scheme or style without writing it: the label and the preview (entry 0 when out of range).
void showLandscape(int scheme, const PickerControls &controls, const PictureStore &store);
void showTreeStyle(int style, const PickerControls &controls, const PictureStore &store);

// The preview picture of a scheme or style, as the preview box shows it.
void setPreview(PictureBox &preview, const char *entry, int index, const PictureStore &store);
