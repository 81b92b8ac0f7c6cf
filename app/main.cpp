// SPDX-License-Identifier: MIT
#include "appwindows.h"
#include "commandline.h"
#include "filename.h"
#include "filesizesignal.h"
#include "help.h"
#include "languages.h"
#include "mainwindow.h"
#include "runtimefolder.h"

#include <QApplication>
#include <QLocale>

int main(int argc, char *argv[])
{
    const QStringList arguments = FileName::arguments(argc, argv);
    if (const CommandLine asked = parseCommandLine(arguments); !asked.startWindow)
        return endWithoutWindow(asked);

    setRuntimeFolderIfUnset();
    ignoreFileSizeSignal();
    // Qt takes its own options (-style, -reverse, ...) out of what comes before "--"; the file
    // names after it never reach Qt. What Qt leaves is read again, without Qt's options.
    QtArguments qt(argc, argv);
    QApplication app(qt.argc(), qt.argv());
    const CommandLine line = parseCommandLine(qt.left(arguments), QtOptions::TakenOut);
    if (!line.startWindow)
        return endWithoutWindow(line);
    const LanguageTranslators languages(Languages::chosen(QLocale::system().uiLanguages()));
    setHelpLanguage(languages.language());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glimmerdeck.Glimmerdeck"));
    MainWindow window;
    AppWindows windows(window);
    window.show();
    if (line.folder)
        windows.openFolder(*line.folder);
    else if (line.file)
        window.openFile(*line.file, HeaderFile::IfMissing::Fail, MainWindow::LoadFailure::AlsoOnStandardError);
    return app.exec();
}
