// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtext.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <string>

class LevelHeader;

// Tables of settings, one row per file: written by glimmerdeck-hdr's show --csv and the pack view's
// Export Table, read back (with show --json's array) by apply and the pack view's Apply Table.
namespace Table {

// The CSV header line: "file", then every key in listing order.
void appendCsvHeader(std::string &out);

// One file's CSV line: its name as FileName::escaped writes it (a byte that is not UTF-8 or of a
// control character as \xFF, a backslash as \\), with a first character that a spreadsheet would
// take for the start of a formula (=, +, - or @) as its escape too, then each value as set takes
// it; a cell is quoted when it holds a comma or a quote.
void appendCsvRow(std::string &out, const QString &path, const LevelHeader &header);

// How a table is written: told by its first character that is not a space ("[" or "{" for
// JSON), or by the caller.
enum class Format { ByContent, Json, Csv };

// One row of a table: the file it names and the values its cells give.
struct Row
{
    // The name, a relative one already joined to the table's folder, as messages show it.
    QString file;
    // The name as the table gives it, its escapes read.
    QString name;
    // The row as a message names it: a CSV record as a spreadsheet counts it, the header line
    // being 1; a JSON array's object, the first being 1.
    int number;
    // A value outside set's range only keeps what the file holds.
    QList<FieldText::Change> changes;
};

// Reads every row of a table, checking every key, value and file name: a name must be there, hold
// no NUL byte, be named once, and with headersOnly name a level header (LEVL*.HDR). Relative file
// names are joined to folder (empty: left as they are). On the first mistake sets error to its row,
// column and what is wrong, and returns nothing.
std::optional<QList<Row>> read(const QByteArray &bytes, Format format, const QString &folder, bool headersOnly,
                               QString &error);

// A table's cell as a field's value: as set takes it; for landscape also any label the window
// shows (Rules::landscapeOfLabel); for any whole-byte field any byte, which change only keeps where
// the file holds it already, so that a row that show or a copy wrote goes back unchanged. On failure
// sets error to what the field takes.
std::optional<int> cellValue(int field, QStringView text, QString &error);

// Reads what is left of the open file fd into bytes; with a limit (not -1), more than limit bytes
// are refused with EFBIG, a plain file's by its size before any is read. The errno value of the
// call that failed, or 0.
int readAll(int fd, QByteArray &bytes, qint64 limit = -1);

// Makes a row's changes to after, a copy of before: a cell holding what the file stores leaves that
// field as it is. A value that set does not write, where the file holds another, sets error to say
// so and returns false; after is then partly changed, for the caller to drop.
bool change(const QList<FieldText::Change> &changes, const LevelHeader &before, LevelHeader &after, QString &error);

} // namespace Table
