// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class LevelHeader;
class QCheckBox;

// An alliance check box and the two bits, one in each tribe's ally mask, that it keeps equal.
struct AllianceRow
{
    const char *box;
    const char *caption;
    int firstOffset;
    quint8 firstBit;
    int secondOffset;
    quint8 secondBit;
};

// In the order a loaded header is shown in: each box from its first bit.
inline constexpr AllianceRow AllianceTable[] = {
    {"BR", "Blue + Red", 92, 0x02, 93, 0x01},
    {"BY", "Blue + Yellow", 92, 0x04, 94, 0x01},
    {"BG", "Blue + Green", 92, 0x08, 95, 0x01},
    {"RY", "Red + Yellow", 93, 0x04, 94, 0x02},
    {"RG", "Red + Green", 93, 0x08, 95, 0x02},
    {"YG", "Yellow + Green", 94, 0x08, 95, 0x04},
};

// Runs after every change of the box's state: writes both bits of the pair from it.
void updateAlliance(const QCheckBox &box, const AllianceRow &row, LevelHeader &header);

// Ticks the box from its first bit; a box whose state changes writes its pair again.
void showAlliance(QCheckBox &box, const AllianceRow &row, const LevelHeader &header);
