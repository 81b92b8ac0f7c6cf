// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtable.h"

#include <QString>

// The texts of a pack's value cells, the one place they are made: every byte value's text is made
// once, so that drawing a cell copies a shared text and allocates nothing.
namespace CellText {

// A value as the table shows it: on or off for a flag, the landscape's label, else the number.
QString shown(const Field &field, int value);
// A value cell's tooltip when it has no note: the field's name and the value as shown ("FOG: on").
QString tip(const Field &field, int value);
// A value as a copy writes it and a screen reader speaks it: on or off for a flag, else the number.
QString plain(const Field &field, int value);

} // namespace CellText
