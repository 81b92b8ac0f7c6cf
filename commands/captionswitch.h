// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class LevelHeader;
class QAbstractButton;

// A button whose caption is the state of one bit of the level flags.
struct SwitchRow
{
    const char *button;
    const char *offCaption;
    const char *onCaption;
    int offset;
    quint8 mask;
};

inline constexpr SwitchRow SwitchTable[] = {
    {"Command1", "FOG is OFF", "FOG is ON", 98, 0x01},
    {"Command2", "GOD is OFF", "GOD is ON", 98, 0x02},
};

// A click: an exact off caption means the option is off now; the click flips caption and bit.
void toggleSwitch(QAbstractButton &button, const SwitchRow &row, LevelHeader &header);

// Sets the caption from the bit in the header.
void showSwitch(QAbstractButton &button, const SwitchRow &row, const LevelHeader &header);
