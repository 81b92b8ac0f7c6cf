// SPDX-License-Identifier: MIT
#include "appwindows.h"
#include "commandline.h"
#include "filename.h"
#include "filesizesignal.h"
#include "mainwindow.h"
#include "runtimefolder.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const CommandLine line = parseCommandLine(FileName::arguments(argc, argv));
    if (!line.startWindow)
        return endWithoutWindow(line);

    setRuntimeFolderIfUnset();
    ignoreFileSizeSignal();
    // Qt is given the program's path alone: every argument is the program's own, and after "--"
    // a file name, which Qt must not read as one of its options (-reverse, -style=...).
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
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
