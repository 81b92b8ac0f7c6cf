// SPDX-License-Identifier: MIT
#include "alliancepair.h"

#include "levelheader.h"

#include <QCheckBox>

// Both bits follow the box: ticking Blue + Red sets 0x02 in byte 92 and 0x01 in byte 93.
void updateAlliance(const QCheckBox &box, const AllianceRow &row, LevelHeader &header)
{
    const auto how = box.isChecked() ? LevelHeader::Update::SetBits : LevelHeader::Update::ClearBits;
    header.updateByte(row.firstOffset, how, row.firstBit);
    header.updateByte(row.secondOffset, how, row.secondBit);
}

void showAlliance(QCheckBox &box, const AllianceRow &row, const LevelHeader &header)
{
    // Only the first bit is read, so a pair whose two bits differ is shown by its first.
    box.setChecked((header.byteAt(row.firstOffset) & row.firstBit) != 0);
}
