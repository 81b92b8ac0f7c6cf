// SPDX-License-Identifier: MIT
// Starts the application from its arguments through the program's own start, and prints what came
// of them: the layout direction and style Qt took from its options, and the file the command line
// names. tst_opening runs it, since one process makes one application.

#include "programstart.h"

#include <QApplication>
#include <QStyle>

#include <cstdio>

int main(int argc, char *argv[])
{
    const ProgramStart start(argc, argv);
    if (const std::optional<int> status = start.ended())
        return *status;
    std::printf(
        "direction %s\nstyle %s\nfile %s\n", QGuiApplication::isRightToLeft() ? "right-to-left" : "left-to-right",
        qPrintable(QApplication::style()->name()), qPrintable(start.line().file.value_or(QStringLiteral("(none)"))));
    return 0;
}
