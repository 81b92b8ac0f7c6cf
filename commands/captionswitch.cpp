// SPDX-License-Identifier: MIT
#include "captionswitch.h"

#include "levelheader.h"

#include <QAbstractButton>

void toggleSwitch(QAbstractButton &button, const SwitchRow &row, LevelHeader &header)
{
    // Only the exact off caption counts as off; any other text, the on caption included, is taken
    // as on, and the click turns it off.
    const bool wasOff = button.text() == QLatin1StringView(row.offCaption);
    button.setText(QLatin1StringView(wasOff ? row.onCaption : row.offCaption));
    // The bit follows the new caption: a click on "FOG is OFF" sets 0x01 in byte 98.
    header.updateByte(row.offset, wasOff ? LevelHeader::Update::SetBits : LevelHeader::Update::ClearBits,
                      row.mask);
}

void showSwitch(QAbstractButton &button, const SwitchRow &row, const LevelHeader &header)
{
    const bool on = (header.byteAt(row.offset) & row.mask) != 0;
    button.setText(QLatin1StringView(on ? row.onCaption : row.offCaption));
}
