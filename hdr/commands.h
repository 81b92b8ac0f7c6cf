// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtext.h"
#include "table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <string>

class LevelHeader;

namespace HeaderFile {
struct Result;
}

// Standard output gathered into large pieces and written with few calls, and error messages
// written at once (after what output came before them, so that a terminal shows both in order).
class Output
{
public:
    // Where the next text of standard output goes.
    std::string &text() { return m_text; }
    // Writes what has gathered once it is large enough to be worth a call.
    void flushIfLarge();
    // Writes everything gathered; false when standard output cannot take it.
    bool flush();
    // Why standard output could not be written, as an errno value; 0 while it could.
    int failure() const { return m_failure; }
    // "glimmerdeck-hdr: MESSAGE" on standard error.
    void error(const QString &message);
    // "glimmerdeck-hdr: PATH: REASON" on standard error.
    void fileError(const QString &path, const HeaderFile::Result &result);

private:
    std::string m_text;
    int m_failure = 0;
};

// The commands of glimmerdeck-hdr; each returns its exit status.
namespace Commands {

// Every setting of each file, as text or as one JSON array; 1 when a file could not be read.
int show(const QStringList &files, bool json, Output &out);

// Every setting of each file as one CSV table: a header line of "file" and the keys, then a line
// per file; 1 when a file could not be read.
int showCsv(const QStringList &files, Output &out);

// What set writes: the same changes to every file, or from a table each file's own, where a cell
// holding what the file stores leaves that field as it is.
struct Plan
{
    QList<FieldText::Change> changes;
    QList<QList<FieldText::Change>> perFile; // one list per file, from a table; else empty

    // Makes the changes for file n to after, a copy of before; false with error set when a table
    // asks for a value that set does not write and the file does not hold.
    bool change(qsizetype n, const LevelHeader &before, LevelHeader &after, QString &error) const;
};

// Writes the changes to each file the way the window writes them, or with dryRun prints what
// would change; a file whose record stays the same is not written. 1 when a file failed.
int set(const QStringList &files, const Plan &plan, bool dryRun, Output &out);

// Sets, in each file, the fields that the patterns match to their values in the level source;
// 2 when the source cannot be read or holds a value set does not write, else as set.
int copyFrom(const QString &source, const std::bitset<FieldCount> &fields, const QStringList &files,
             const QList<FieldText::Change> &changes, bool dryRun, Output &out);

// Sets the values of a table that show --json or show --csv wrote, read from the file table
// ("-": standard input), as set does. Unless anyFile, the table may name only level headers that
// lie inside its own folder (standard input's: the working folder). Every row is checked against
// its file before any is written: 2 with nothing written when the table cannot be read, holds a
// mistake, names a file elsewhere or twice, or asks a value set does not write of a file that holds
// another; a file that cannot be read is reported and the others written, with 1; else as set.
int apply(const QString &table, Table::Format format, bool dryRun, bool anyFile, Output &out);

// The fields that differ between two files and how many other bytes do; 0 when their first
// LevelHeader::Size bytes are the same, 1 when they differ, 2 when a file could not be read.
int diff(const QString &a, const QString &b, Output &out);

// Every key, its values and what it means.
int fields(Output &out);

} // namespace Commands
