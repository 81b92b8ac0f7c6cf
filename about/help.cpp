// SPDX-License-Identifier: MIT
#include "help.h"

#include "helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSet>

namespace {

ProgramStarter &programStarter()
{
    static ProgramStarter starter;
    return starter;
}

QString &languageSet()
{
    static QString language;
    return language;
}

const QString HelpFileName = QStringLiteral("Glimmerdeck.txt");

// A language code names a folder only when it is one plain name, never a path of its own.
bool isFolderName(const QString &code)
{
    return !code.isEmpty() && code != u"." && code != u".." && !code.contains(u'/') && !code.contains(u'\\');
}

QString &folderSetByTests()
{
    static QString folder;
    return folder;
}

// The viewers that have not ended yet. Destroying a QProcess stops its process and waits for it,
// so a viewer is destroyed only once it has ended, and the set is never destroyed at all.
QSet<QProcess *> &runningViewers()
{
    static auto *viewers = new QSet<QProcess *>;
    return *viewers;
}

} // namespace

QString helpFilePath(const QString &applicationFolder, const QString &language)
{
    QString folder = applicationFolder;
    while (folder.size() > 1 && (folder.endsWith(u'/') || folder.endsWith(u'\\')))
        folder.chop(1);
    const QChar separator = QDir::separator();
    const QString base = QDir::toNativeSeparators(folder.endsWith(separator) ? folder : folder + separator);
    const QString code = QString(language).replace(u'-', u'_');
    for (const QString &candidate : {code, code.section(u'_', 0, 0)}) {
        if (!isFolderName(candidate) || candidate == u"en")
            continue;
        const QString translated = base + candidate + separator + HelpFileName;
        if (QFileInfo(translated).isFile())
            return translated;
    }
    return base + HelpFileName;
}

QString helpFilePath(const QString &applicationFolder)
{
    return helpFilePath(applicationFolder, helpLanguage());
}

QString helpLanguage()
{
    return languageSet();
}

void setHelpLanguage(const QString &language)
{
    languageSet() = language;
}

HelpCommand helpCommand(const QString &applicationFolder)
{
    return {QStringLiteral("xdg-open"), {helpFilePath(applicationFolder)}};
}

QString helpFolder()
{
    const QString &set = folderSetByTests();
    return set.isEmpty() ? QCoreApplication::applicationDirPath() : set;
}

void setHelpFolder(const QString &folder)
{
    folderSetByTests() = folder;
}

void openHelp(const QString &applicationFolder, QObject *context, std::function<void()> unreadable)
{
    const HelpCommand command = helpCommand(applicationFolder);
    const auto viewerFailed = [applicationFolder, unreadable = std::move(unreadable)] {
        if (!showHelpWindow(applicationFolder))
            unreadable();
    };
    if (const ProgramStarter &starter = programStarter()) {
        if (!starter(command))
            viewerFailed();
        return;
    }

    auto *viewer = new QProcess;
    viewer->setProgram(command.program);
    viewer->setArguments(command.arguments);
    // The viewer writes to the program's own terminal, as a program started from it would, and
    // reads nothing: no pipe is left for it to fill or wait on.
    viewer->setProcessChannelMode(QProcess::ForwardedChannels);
    viewer->setStandardInputFile(QProcess::nullDevice());
    runningViewers().insert(viewer);
    const auto ended = [viewer] {
        runningViewers().remove(viewer);
        viewer->deleteLater();
    };
    QObject::connect(viewer, &QProcess::errorOccurred, context, [viewerFailed](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            viewerFailed();
    });
    QObject::connect(viewer, &QProcess::finished, context, [viewerFailed](int code, QProcess::ExitStatus status) {
        if (status == QProcess::CrashExit || code != 0)
            viewerFailed();
    });
    QObject::connect(viewer, &QProcess::errorOccurred, viewer, [ended](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            ended();
    });
    QObject::connect(viewer, &QProcess::finished, viewer, ended);
    viewer->start();
}

bool showHelpWindow(const QString &applicationFolder)
{
    static QPointer<HelpWindow> window;
    if (!window) {
        QFile file(helpFilePath(applicationFolder));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return false;
        window = new HelpWindow(QString::fromUtf8(file.readAll()));
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

int runningHelpViewers()
{
    return int(runningViewers().size());
}

void setProgramStarter(ProgramStarter starter)
{
    programStarter() = std::move(starter);
}
