// SPDX-License-Identifier: MIT
#include "help.h"

#include <QDir>
#include <QProcess>

namespace {

ProgramStarter &programStarter()
{
    static ProgramStarter starter;
    return starter;
}

} // namespace

QString helpFilePath(const QString &applicationFolder)
{
    QString folder = applicationFolder;
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    const QChar separator = QDir::separator();
    return QDir::toNativeSeparators(folder.endsWith(separator) ? folder : folder + separator)
           + QStringLiteral("Glimmerdeck.txt");
}

HelpCommand helpCommand(const QString &applicationFolder)
{
    return {QStringLiteral("xdg-open"), {helpFilePath(applicationFolder)}};
}

bool openHelp(const QString &applicationFolder)
{
    const HelpCommand command = helpCommand(applicationFolder);
    if (const ProgramStarter &starter = programStarter())
        return starter(command);
    return QProcess::startDetached(command.program, command.arguments);
}

void setProgramStarter(ProgramStarter starter)
{
    programStarter() = std::move(starter);
}
