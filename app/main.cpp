// SPDX-License-Identifier: MIT
#include "appwindows.h"
#include "mainwindow.h"
#include "programstart.h"

int main(int argc, char *argv[])
{
    const ProgramStart start(argc, argv);
    // ProgramStart has already ended the run on --help, --version or a command-line mistake; its
    // exit status is returned before any window exists.
    if (const std::optional<int> status = start.ended())
        return *status;
    const CommandLine &line = start.line();
    MainWindow window;
    AppWindows windows(window);
    window.show();
    // A named folder is opened in place of any file; a file that fails to load is also reported on
    // standard error.
    if (line.folder)
        windows.openFolder(*line.folder);
    else if (line.file)
        window.openFile(*line.file, HeaderFile::IfMissing::Fail, MainWindow::LoadFailure::AlsoOnStandardError);
    return QApplication::exec();
}
