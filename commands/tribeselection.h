// SPDX-License-Identifier: MIT
#pragma once

#include <array>

class LevelHeader;
class PictureStore;
class QAbstractButton;
class QLabel;

inline constexpr int TribeCountOffset = 88;

// The tribe buttons 1 to 3 and the hidden count label that a tribe selection sets.
struct TribeControls
{
    std::array<QAbstractButton *, 3> computerTribes;
    QLabel *count;
};

// Makes the tribes up to index i take part (i = 1, 2, 3; any other i means Blue alone), shows
// their colour bars, and stores the count the label then shows. Button 0 is never touched.
void selectTribes(int index, const TribeControls &controls, LevelHeader &header, const PictureStore &store);

// Runs the selection for the count held by a loaded header.
void showTribes(const TribeControls &controls, LevelHeader &header, const PictureStore &store);
