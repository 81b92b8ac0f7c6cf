// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// What the program's command line asks for: to start the window, with a file to open or none,
// or to end at once with text for standard output or standard error (--help, --version, a
// mistake), which needs no window at all.
struct CommandLine
{
    bool startWindow = true;
    int exitCode = 0;
    QString output;
    QString errors;
    std::optional<QString> file;
    std::optional<QString> folder; // a folder named instead of a file, for the pack view
};

// Reads the arguments, the program's own path first: glimmerdeck [--help] [--version] [FILE]; a
// FILE that names a folder opens it in the pack view.
// An unknown option or more than one file is a mistake: the usage on standard error, status 2.
// Options of one dash are whole words, so that "-LEVL0001.HDR" is named as one unknown option.
CommandLine parseCommandLine(const QStringList &arguments);

// Writes the text of a command line that needs no window and gives the status to end with; output
// that cannot be written is reported on standard error and ends with status 1.
int endWithoutWindow(const CommandLine &line);
