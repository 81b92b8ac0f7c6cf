// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtext.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What one run of glimmerdeck-hdr was asked to do, read and checked from its arguments.
struct Request
{
    enum class Command { Show, Set, Diff, ListFields };

    Command command = Command::Show;
    QStringList files;
    QList<FieldText::Change> changes;
    bool json = false;
    bool dryRun = false;
};

namespace CommandLine {

// The exit status of a command line that cannot be carried out, before any file is opened.
inline constexpr int UsageError = 2;

// Reads the arguments (the program's name first). --help and --version print and end the
// program; any other mistake, such as an unknown key or a value out of range, sets error to what
// is wrong and returns nothing, so that no file is touched.
std::optional<Request> parse(const QStringList &arguments, QString &error);

} // namespace CommandLine
