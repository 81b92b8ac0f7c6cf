// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtable.h"

#include <QString>

#include <bitset>
#include <optional>

class LevelHeader;

// The editor's rules over the header's fields, as pure functions of their inputs.
namespace Rules {

enum class Step { Next, Previous };

// The character a landscape scheme is shown as: "0"-"9", then "a"-"z" and on through the
// single-byte character codes; a scheme whose code names no printable character shows its number.
QString landscapeLabel(int scheme);
// The scheme of a byte (0-255) whose label is text, exactly as landscapeLabel writes it; none when
// no scheme shows it, so that every label the window shows reads back to its own value.
std::optional<int> landscapeOfLabel(QStringView text);

// The preview picture of a scheme or style: its own up to the last one there is, else the first.
int landscapePreview(int scheme);
int treePreview(int style);

// The scheme or style a step gives; styles cycle 0, 3, 4, 5, 6, with 1 and 2 only from a file.
int nextLandscape(int scheme, Step step);
int nextTreeStyle(int style, Step step);

// The tribe count a tribe button stores: its index plus one for the computer tribes 1 to 3,
// otherwise (Blue, or any other index) one tribe.
int tribesOfSelection(int index);

// The button a loaded tribe count selects: counts up to 9 select count - 1, larger ones -1.
int selectionOfCount(int count);

// The number a script box stores for the number typed in it: above the byte's range it is 0.
int scriptNumber(int typed);

// What loading a file does to one field's stored bits. A tribe count other than 2 to 4 is always
// rewritten as the count of the button it selects, one tribe. An alliance whose two bits disagree
// is rewritten with both bits as its first when the load changes the tick its box shows; only the
// window knows that tick, so it decides. Every other field is kept; the window then shows the
// field's value as stored.
struct LoadRepair
{
    enum class When { Never, Always, TickChanges };

    When when = When::Never;
    int value = 0; // the value written, as write() takes it

    bool operator==(const LoadRepair &) const = default;
};

LoadRepair loadRepair(const LevelHeader &header, const Field &field);

// A field's value as stored: a bit field (an alliance by its first bit) 0 or 1, else the byte.
int value(const LevelHeader &header, const Field &field);

// The bits a field is stored in, its first and an alliance's second, packed so that the same field
// of two records compares at once.
quint32 storedBits(const LevelHeader &header, const Field &field);

// Puts a field's stored bits, packed as storedBits packs them, into the record; every other bit
// stays as it is.
void putStoredBits(LevelHeader &header, const Field &field, quint32 bits);

// The fields whose stored bits differ between two records, an alliance's second bit included.
std::bitset<FieldCount> differingFields(const LevelHeader &a, const LevelHeader &b);

// Writes a field the way the window does: a bit set or cleared (both bits of an alliance pair),
// or the byte replaced; every other bit and byte is left as it was.
void write(LevelHeader &header, const Field &field, int value);

} // namespace Rules
