// SPDX-License-Identifier: MIT
#pragma once

class PictureBox;
class PictureStore;

// One state of the guest spell icon, kept in its tooltip, and the state a click moves to.
struct GuestRow
{
    const char *tooltip;
    const char *nextPicture;
    const char *nextTooltip;
};

inline constexpr GuestRow GuestTable[] = {
    {"Guest Spells (Cannot be saved)", "Bloodlust", "Bloodlust (Cannot be saved)"},
    {"Bloodlust (Cannot be saved)", "Teleport", "Teleport (Cannot be saved)"},
    {"Teleport (Cannot be saved)", "Armageddon", "Armageddon (Cannot be saved)"},
    {"Armageddon (Cannot be saved)", "Nothing2", "Guest Spells (Cannot be saved)"},
};

// Shows the next guest spell; nothing reaches the header.
void cycleGuest(PictureBox &icon, const PictureStore &store);

// Back to the first state: the blank card and "Guest Spells (Cannot be saved)".
void resetGuest(PictureBox &icon, const PictureStore &store);
