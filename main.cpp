// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "filesizesignal.h"
#include "main.h"
#include "runtimefolder.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // The command line is parsed before any QApplication exists, so a run that only prints output
    // or errors needs no display and returns its exit code straight away.
    const CommandLine line = parseCommandLine(arguments);
    if (!line.startWindow) {
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        std::fputs(line.errors.toLocal8Bit().constData(), stderr);
        return line.exitCode;
    }

    // Both calls are made before the QApplication is constructed.
    setRuntimeFolderIfUnset();
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glimmerdeck.Glimmerdeck"));
    Main window;
    window.show();
    // The file named on the command line is opened after the window is shown, with
    // IfMissing::Fail.
    if (line.file)
        window.openFile(*line.file, HeaderFile::IfMissing::Fail);
    return app.exec();
}
