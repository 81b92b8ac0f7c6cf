// SPDX-License-Identifier: MIT
// Starts the program as the editor's main does, from its arguments and the user's languages, and
// prints what its level window shows once the file it was given has failed to load: the menus'
// titles, the Spells and Huts captions, and the message the failed load put up, one "what<TAB>text"
// a line in UTF-8. tst_windowlanguage runs it under each language.

#include "appwindows.h"
#include "mainwindow.h"
#include "programstart.h"

#include <QApplication>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>

#include <cstdio>

namespace {

void print(const char *what, const QString &text)
{
    std::printf("%s\t%s\n", what, text.toUtf8().constData());
}

// Prints what the window and the message box in front of it show, then closes the box.
void printShown(const MainWindow &window)
{
    for (const QAction *menu : window.menuBar()->actions())
        print("menu", menu->text());
    for (const char *frame : {"Frame2", "Frame3"})
        if (const auto *box = window.findChild<QGroupBox *>(QLatin1StringView(frame)))
            print("caption", box->title());
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        print("message", box->text().section(u'\n', 0, 0));
        box->done(QMessageBox::Ok);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const ProgramStart start(argc, argv);
    if (const std::optional<int> status = start.ended())
        return *status;
    if (!start.line().file)
        return 2;
    MainWindow window;
    AppWindows windows(window);
    window.show();
    // Runs inside the message box's own event loop, which the failed load below opens.
    QMetaObject::invokeMethod(
        &window, [&window] { printShown(window); }, Qt::QueuedConnection);
    window.openFile(*start.line().file, HeaderFile::IfMissing::Fail, MainWindow::LoadFailure::AlsoOnStandardError);
    return 0;
}
