// SPDX-License-Identifier: MIT
// The English plural forms of the windows' counted texts, installed as every application starts.

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Counted texts are written once with %n ("%n level(s)"); this translation turns them into English
// sentences ("1 level", "2 levels"). Installed first, it sits under every translation installed
// later, so a text another language leaves out still reads as English.
void installEnglishPlurals()
{
    auto *english = new QTranslator(QCoreApplication::instance());
    if (english->load(QStringLiteral(":/i18n/glimmerdeck_en.qm")))
        QCoreApplication::installTranslator(english);
    else
        delete english;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEnglishPlurals)
