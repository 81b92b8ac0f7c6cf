// SPDX-License-Identifier: MIT
#include "guestcycle.h"

#include "picturebox.h"
#include "picturestore.h"

namespace {

void show(PictureBox &icon, const char *picture, const char *tooltip, const PictureStore &store)
{
    icon.setPicture(store.picture(QLatin1StringView(picture)), QLatin1StringView(picture));
    icon.setToolTip(QLatin1StringView(tooltip));
    // Each state, the blank one too, carries this same description.
    icon.setAccessibleDescription(QStringLiteral("Shown only; guest spells are not saved"));
}

} // namespace

void cycleGuest(PictureBox &icon, const PictureStore &store)
{
    // The tooltip is the only state kept: the row matching it names the next picture and tooltip,
    // so "Teleport (Cannot be saved)" moves to Armageddon.
    for (const GuestRow &row : GuestTable) {
        if (icon.toolTip() == QLatin1StringView(row.tooltip)) {
            show(icon, row.nextPicture, row.nextTooltip, store);
            return;
        }
    }
    // A tooltip matching no row starts the cycle again, the same blank state that the last row
    // leads to.
    resetGuest(icon, store);
}

void resetGuest(PictureBox &icon, const PictureStore &store)
{
    show(icon, "Nothing2", GuestTable[0].tooltip, store);
}
