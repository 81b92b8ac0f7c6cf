// SPDX-License-Identifier: MIT
#include "programstart.h"

#include "filename.h"
#include "filesizesignal.h"
#include "help.h"
#include "runtimefolder.h"

#include <QLocale>

ProgramStart::ProgramStart(int argc, char *argv[])
{
    const QStringList arguments = FileName::arguments(argc, argv);
    if (const CommandLine asked = parseCommandLine(arguments); !asked.startWindow) {
        m_ended = endWithoutWindow(asked);
        return;
    }
    setRuntimeFolderIfUnset();
    ignoreFileSizeSignal();
    // Qt takes its own options (-style, -reverse, ...) out of what comes before "--"; the file
    // names after it never reach Qt. What Qt leaves is read again, without Qt's options.
    m_qt = std::make_unique<QtArguments>(argc, argv);
    m_application = std::make_unique<QApplication>(m_qt->argc(), m_qt->argv());
    m_line = parseCommandLine(m_qt->left(arguments), QtOptions::TakenOut);
    if (!m_line.startWindow) {
        m_ended = endWithoutWindow(m_line);
        return;
    }
    m_languages = std::make_unique<LanguageTranslators>(Languages::chosen(QLocale::system().uiLanguages()));
    setHelpLanguage(m_languages->language());
    QGuiApplication::setDesktopFileName(QStringLiteral("org.glimmerdeck.Glimmerdeck"));
}
