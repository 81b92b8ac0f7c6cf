// SPDX-License-Identifier: MIT
#include "icontoggle.h"

#include "levelheader.h"
#include "picturebox.h"
#include "picturestore.h"

void setAvailable(PictureBox &icon, const IconRow &row, bool available, const PictureStore &store)
{
    // The placeholder depends on the row: Nothing2 for spells, Nothing3 for huts.
    const char *entry = available ? row.own : row.placeholder;
    icon.setPicture(store.picture(QLatin1StringView(entry)), QLatin1StringView(entry));
    icon.setTag(available ? QStringLiteral("2") : QStringLiteral("1"));
    icon.setAccessibleDescription(available ? QStringLiteral("available") : QStringLiteral("not available"));
}

void toggleIcon(PictureBox &icon, const IconRow &row, LevelHeader &header, const PictureStore &store)
{
    // Only tag "1" counts as unavailable; an empty tag reads as 0, so such an icon counts as
    // available and its first click clears its bit.
    const bool available = icon.tag().toInt() != 1;
    setAvailable(icon, row, !available, store);
    // The bit follows the new state: clicking an available Blast icon shows its placeholder and
    // clears 0x04 in byte 0.
    header.updateByte(row.offset, available ? LevelHeader::Update::ClearBits : LevelHeader::Update::SetBits,
                      row.mask);
}

void showIcon(PictureBox &icon, const IconRow &row, const LevelHeader &header, const PictureStore &store)
{
    setAvailable(icon, row, (header.byteAt(row.offset) & row.mask) != 0, store);
}
