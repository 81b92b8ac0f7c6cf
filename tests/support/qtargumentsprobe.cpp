// SPDX-License-Identifier: MIT
// Starts the application from its arguments as the editor's main does, with the functions it uses,
// and prints what came of them: the layout direction and style Qt took from its options, and the
// file the command line names. tst_opening runs it, since one process makes one application.

#include "commandline.h"
#include "filename.h"

#include <QApplication>
#include <QStyle>

#include <cstdio>

int main(int argc, char *argv[])
{
    const QStringList arguments = FileName::arguments(argc, argv);
    if (const CommandLine asked = parseCommandLine(arguments); !asked.startWindow)
        return endWithoutWindow(asked);
    QtArguments qt(argc, argv);
    QApplication app(qt.argc(), qt.argv());
    const CommandLine line = parseCommandLine(qt.left(arguments), QtOptions::TakenOut);
    if (!line.startWindow)
        return endWithoutWindow(line);
    std::printf("direction %s\nstyle %s\nfile %s\n",
                QGuiApplication::isRightToLeft() ? "right-to-left" : "left-to-right",
                qPrintable(QApplication::style()->name()), qPrintable(line.file.value_or(QStringLiteral("(none)"))));
    return 0;
}
