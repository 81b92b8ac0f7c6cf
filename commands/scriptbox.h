// SPDX-License-Identifier: MIT
#pragma once

class LevelHeader;
class MaskedEntry;

// A script number box and the header byte it keeps.
struct ScriptRow
{
    const char *box;
    int offset;
};

inline constexpr ScriptRow ScriptTable[] = {
    {"MaskEdBox1", 89},
    {"MaskEdBox2", 90},
    {"MaskEdBox3", 91},
};

// Runs after every change of the box's text: a number above 255 resets the box to "000",
// otherwise the number is stored in the box's byte.
void updateScript(MaskedEntry &box, const ScriptRow &row, LevelHeader &header);

// Shows the byte with three digits; the box's own update then stores the same value.
void showScript(MaskedEntry &box, const ScriptRow &row, const LevelHeader &header);
