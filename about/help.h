// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The help text beside the program, and the viewer that shows it.
struct HelpCommand
{
    QString program;
    QStringList arguments;
};

// The help file of the application folder (a folder without a trailing separator).
QString helpFilePath(const QString &applicationFolder);

// The viewer and its arguments; the path is one argument, never parsed by a shell.
HelpCommand helpCommand(const QString &applicationFolder);

// Starts the viewer without waiting for it; false when it could not be started.
bool openHelp(const QString &applicationFolder);

// What starts the viewer's process. Tests put a recorder here so that Help can run without
// opening a window on the desktop; an empty function restores the real start.
using ProgramStarter = std::function<bool(const HelpCommand &)>;
void setProgramStarter(ProgramStarter starter);
