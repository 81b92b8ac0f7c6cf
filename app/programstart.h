// SPDX-License-Identifier: MIT
#pragma once

#include "commandline.h"
#include "languages.h"

#include <QApplication>

#include <memory>
#include <optional>

// What the program does before its first window: reads its command line (ending at once on
// --help, --version or a mistake), lets Qt take its own options out of what comes before "--",
// makes the application and puts the user's language in place, for the windows and the help.
class ProgramStart
{
public:
    ProgramStart(int argc, char *argv[]);
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    // The exit status when the program ends without a window; none when its window is to open.
    std::optional<int> ended() const { return m_ended; }
    // The file or folder the command line names, once the window is to open.
    const CommandLine &line() const { return m_line; }

private:
    std::unique_ptr<QtArguments> m_qt; // lives as long as the application, which keeps its argc
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<LanguageTranslators> m_languages; // removed before the application goes
    CommandLine m_line;
    std::optional<int> m_ended;
};
