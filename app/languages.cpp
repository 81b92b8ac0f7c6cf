// SPDX-License-Identifier: MIT
#include "languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>

namespace {

const QString English = QStringLiteral("en");

// Where the build embeds the program's translation into a language.
QString embedded(const QString &code)
{
    return QStringLiteral(":/i18n/glimmerdeck_") + code + QStringLiteral(".qm");
}

} // namespace

namespace Languages {

// A regional preference ("fr-CA") that the program has no regional translation for takes the
// language's own ("fr").
QString chosen(const QStringList &preferred)
{
    for (const QString &language : preferred) {
        const QString code = QString(language).replace(u'-', u'_');
        const QString base = code.section(u'_', 0, 0);
        for (const QString &candidate : {code, base})
            if (!candidate.isEmpty() && QFile::exists(embedded(candidate)))
                return candidate;
    }
    return English;
}

} // namespace Languages

LanguageTranslators::LanguageTranslators(const QString &language)
    : m_language(language)
{
    if (m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    if (language != English && m_program.load(embedded(language)))
        QCoreApplication::installTranslator(&m_program);
}
