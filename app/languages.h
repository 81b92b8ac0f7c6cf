// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace Languages {

// The language the windows are shown in for the user's languages in order of preference, as
// QLocale::uiLanguages() lists them ("de-DE", "fr", "C"): the code ("de") of the first one the
// program carries a translation for, else "en".
QString chosen(const QStringList &preferred);

} // namespace Languages

// The program's translation into one language and Qt's own texts (dialog buttons, the file
// dialog) in the same, installed for as long as this lives. The program's English is its source
// texts with the English plural forms, which every application installs beneath at its start.
class LanguageTranslators
{
public:
    explicit LanguageTranslators(const QString &language);
    LanguageTranslators(const LanguageTranslators &) = delete;
    LanguageTranslators &operator=(const LanguageTranslators &) = delete;

    QString language() const { return m_language; }

private:
    QString m_language;
    QTranslator m_program;
    QTranslator m_qt;
};
