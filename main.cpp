// SPDX-License-Identifier: MIT
#include "filesizesignal.h"
#include "main.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glimmerdeck.Glimmerdeck"));
    Main window;
    window.show();
    return app.exec();
}
