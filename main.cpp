// SPDX-License-Identifier: MIT
#include "commandline.h"
#include "filename.h"
#include "filesizesignal.h"
#include "main.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    const CommandLine line = parseCommandLine(FileName::arguments(argc, argv));
    if (!line.startWindow) {
        std::fputs(line.output.toLocal8Bit().constData(), stdout);
        std::fputs(line.errors.toLocal8Bit().constData(), stderr);
        return line.exitCode;
    }

    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glimmerdeck.Glimmerdeck"));
    Main window;
    window.show();
    if (line.file)
        window.openFile(*line.file, HeaderFile::IfMissing::Fail);
    return app.exec();
}
