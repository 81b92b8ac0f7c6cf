// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtext.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <bitset>
#include <optional>

// What one run of glimmerdeck-hdr was asked to do, read and checked from its arguments.
struct Request
{
    enum class Command { Show, Set, Apply, Diff, ListFields, Help, Version };

    Command command = Command::Show;
    // What --help or --version prints.
    QString text;
    QStringList files;
    QList<FieldText::Change> changes;
    bool json = false;
    bool csv = false;
    bool dryRun = false;
    // apply --any-file: the table's rows may name any file, anywhere.
    bool anyFile = false;
    // set --from: the level whose fields are copied, and which fields (those -k matched).
    QString from;
    std::bitset<FieldCount> copied;
};

namespace CommandLine {

// The exit status of a command line that cannot be carried out, before any file is opened.
inline constexpr int UsageError = 2;

// Reads the arguments (the program's name first). --help and --version come back with the text
// to print; any mistake, such as an unknown option, key or value out of range, sets error to what
// is wrong and returns nothing, so that no file is touched. Options of one dash are whole words,
// so that "-LEVL0001.HDR" is one unknown option, not fourteen; -sKEY=VALUE still sets a key.
std::optional<Request> parse(const QStringList &arguments, QString &error);

} // namespace CommandLine
