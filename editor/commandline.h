// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the program's command line asks for: to start the window, with a file to open or none,
// or to end at once with text for standard output or standard error (--help, --version, a
// mistake), which needs no window at all.
struct CommandLine
{
    bool startWindow = true;
    int exitCode = 0;
    QString output;
    QString errors;
    std::optional<QString> file;
    std::optional<QString> folder; // a folder named instead of a file, for the pack view
};

// Whose options the arguments may hold besides the program's own: Qt's, as they come from the
// system, or none once Qt has taken its own out.
enum class QtOptions { Known, TakenOut };

// Reads the arguments, the program's own path first: glimmerdeck [--help] [--version] [Qt's
// options] [FILE]; a FILE that names a folder opens it in the pack view. After the first "--"
// every argument is a file name.
// An unknown option or more than one file is a mistake: the usage on standard error, status 2.
// Options of one dash are whole words, so that "-LEVL0001.HDR" is named as one unknown option.
CommandLine parseCommandLine(const QStringList &arguments, QtOptions qt = QtOptions::Known);

// What Qt is given of the program's arguments: its path and what comes before the first "--",
// from which QApplication takes out its own options. File names after "--" never reach Qt.
class QtArguments
{
public:
    QtArguments(int argc, char *argv[]);

    // For QApplication, which takes its options out of them; they live as long as this object.
    int &argc() { return m_argc; }
    char **argv() { return m_argv.data(); }
    // The program's arguments as they are once Qt has taken its options out: what Qt left of
    // those it was given, then the first "--" and everything after it.
    QStringList left(const QStringList &arguments) const;

private:
    std::vector<char *> m_argv;
    int m_argc;
    qsizetype m_given; // how many arguments Qt was given
};

// Writes the text of a command line that needs no window and gives the status to end with; output
// that cannot be written is reported on standard error and ends with status 1.
int endWithoutWindow(const CommandLine &line);
