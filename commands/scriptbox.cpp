// SPDX-License-Identifier: MIT
#include "scriptbox.h"

#include "levelheader.h"
#include "maskedentry.h"

void updateScript(MaskedEntry &box, const ScriptRow &row, LevelHeader &header)
{
    // Text reading above 255 is reset first, so "300" stores 0; the clamp keeps any other value
    // within a byte.
    if (box.text().toInt() > 255)
        box.setDigits(QStringLiteral("000"));
    const int value = box.text().toInt();
    header.updateByte(row.offset, LevelHeader::Update::Replace, quint8(qBound(0, value, 255)));
}

void showScript(MaskedEntry &box, const ScriptRow &row, const LevelHeader &header)
{
    // Zero-padded to three digits: byte 7 shows as "007".
    box.setDigits(QStringLiteral("%1").arg(header.byteAt(row.offset), 3, 10, QLatin1Char('0')));
}
