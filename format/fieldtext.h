// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtable.h"

#include <QList>
#include <QString>

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelHeader;

// How the command line names, reads and writes the header's fields: keys and values as text.
namespace FieldText {

// The fields in the order they are listed: spells, huts, fog and god, landscape, tree style, the
// tribe count, alliances, scripts (the order of FieldKind, table order within a kind).
consteval std::array<int, FieldCount> listOrder()
{
    std::array<int, FieldCount> order{};
    int n = 0;
    for (int kind = 0; kind <= int(FieldKind::Script); ++kind)
        for (int i = 0; i < FieldCount; ++i)
            if (int(Fields[i].kind) == kind)
                order[size_t(n++)] = i;
    if (n != FieldCount)
        throw "a field's kind is missing from the listing";
    return order;
}
inline constexpr std::array<int, FieldCount> Order = listOrder();

// One change asked for on the command line: which field, and the value to write.
struct Change
{
    int field;
    int value;
};

// Reads "PATTERN=VALUE": a change of every field whose key the pattern matches (see matching), in
// listing order. On failure sets error to what is wrong: the closest keys to one that is not
// there, a pattern that matches nothing, or the values a key takes.
std::optional<QList<Change>> parseChange(QStringView text, QString &error);

// The fields whose keys a shell-style pattern matches in any case, as fnmatch(3) reads it in the C
// locale with no escapes: "*" for any text, "?" for one character, "[...]" for one of a set
// ("[!...]" for one not in it, "a-z" for a range). A pattern without these is one key; one that
// holds a NUL or a character beyond ASCII matches none. On failure (no field matches) sets error
// to say so and returns none.
std::bitset<FieldCount> matching(QStringView pattern, QString &error);

// The index of the field with this key in any case, or -1 with error naming the closest keys.
int fieldOfKey(QStringView key, QString &error);

// The keys nearest to a mistyped one, in listing order: those a few edits away, else those whose
// name after the group or whose start the text is; empty when none is near.
QStringList closestKeys(QStringView key);

// Reads the value of one field as set takes it: on/off or true/false for a bit field, a number in
// the field's range, and for landscape also its label (0-9, a-z); on failure sets error to what the
// field takes.
std::optional<int> parseValue(int fieldIndex, QStringView value, QString &error);

// A bit field's value is on or off (an alliance by its first bit), any other field's a number.
bool isOnOff(const Field &field);

// The field's value as show prints it: "on", "off" or the number stored.
void appendValue(std::string &out, const LevelHeader &header, const Field &field);

// The field's stored bits as a change or a difference names them: as appendValue, and an
// alliance whose second bit disagrees with its first says so.
void appendState(std::string &out, const LevelHeader &header, const Field &field);

// The bits of the byte at offset that some field is stored in.
quint8 fieldBits(int offset);

// A note as a template marked for translation in the context "FieldText" and the texts of its
// arguments %1, %2, ..., so that the command line and the window say it from one source.
struct NoteText
{
    const char *source = nullptr; // none when there is nothing to note
    std::vector<std::string> args;
};

// Where the window would show something other than the bytes of one field, or change them when it
// loads the file as Rules::loadRepair says, in one sentence; no source when it shows them as they are.
NoteText noteText(const LevelHeader &header, int fieldIndex);

// The note in English, as the command line prints it; empty when there is none.
std::string note(const LevelHeader &header, int fieldIndex);

// The note in the application's language, as the window shows it; empty when there is none.
QString shownNote(const LevelHeader &header, int fieldIndex);

// Where the window shows something other than the bytes, or changes them when it loads the file
// as Rules::loadRepair says: one sentence each, in listing order; first, when size (the file's
// length, if known) is shorter than the record, what that means.
std::vector<std::string> notes(const LevelHeader &header, qint64 size = -1);

// The values a key takes, as "on|off" or "LOW-HIGH".
std::string valuesOf(const Field &field);

// What the field means and where it is stored, for the fields listing.
std::string meaningOf(const Field &field);

// Appends a number in decimal, without building a string first.
void appendNumber(std::string &out, qint64 n);

} // namespace FieldText
