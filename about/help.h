// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// The help text beside the program, and the viewer that shows it.
struct HelpCommand
{
    QString program;
    QStringList arguments;
};

// The help file of the application folder in a language ("de", "pt_BR"): the one in the folder
// named for the language, or for its base language, when it is there, else the English one beside
// the program. A language that is not a plain folder name takes the English one.
QString helpFilePath(const QString &applicationFolder, const QString &language);

// The help file of the application folder in the language Help is set to.
QString helpFilePath(const QString &applicationFolder);

// The language Help shows its text in: the windows' own, which the program sets once it has chosen
// it; English until then.
QString helpLanguage();
void setHelpLanguage(const QString &language);

// The viewer and its arguments; the path is one argument, never parsed by a shell.
HelpCommand helpCommand(const QString &applicationFolder);

// The folder Help reads from: the program's own, unless tests set another; an empty folder
// restores the program's own.
QString helpFolder();
void setHelpFolder(const QString &folder);

// Starts the viewer and watches it without waiting for it. When it cannot be started, exits with
// a failure or crashes, the help text is shown in the program's own window instead, and when the
// text cannot be read either, unreadable runs. Neither happens once context is gone.
void openHelp(const QString &applicationFolder, QObject *context, std::function<void()> unreadable);

// Shows the help text in the program's own window, raising the one already open; false when the
// help file cannot be read.
bool showHelpWindow(const QString &applicationFolder);

// The viewers started that have not ended yet. One still running when the program ends is left
// running: it is neither stopped nor waited for.
int runningHelpViewers();

// What starts the viewer's process. Tests put a recorder here so that Help can run without
// opening a window on the desktop; its answer stands for whether the viewer showed the text, and
// false shows the program's own window. An empty function restores the real start.
using ProgramStarter = std::function<bool(const HelpCommand &)>;
void setProgramStarter(ProgramStarter starter);
