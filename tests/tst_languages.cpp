// SPDX-License-Identifier: MIT
// The language the windows take from the user's languages, the English plural forms beneath it,
// and Qt's own texts in the same language.

#include "conversation.h"
#include "languages.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QtTest>

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void chosen_data();
    void chosen();
    void testsRunInEnglish();
    void englishPlurals_data();
    void englishPlurals();
    void qtButtons_data();
    void qtButtons();
};

// The lists are what QLocale::system().uiLanguages() gives under each environment.
void TestLanguages::chosen_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("language");

    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("LANG=fr_CA.UTF-8, a region without its own file") << QStringList{"fr-CA", "fr-Latn-CA"} << "fr";
    QTest::newRow("LANG=C.UTF-8") << QStringList{"C"} << "en";
    QTest::newRow("LANG=tlh, a language we do not have") << QStringList{"tlh", "C"} << "en";
    QTest::newRow("nothing at all") << QStringList{} << "en";
    QTest::newRow("LANGUAGE=fr:de") << QStringList{"fr", "fr-Latn-FR", "fr-FR", "de", "de-Latn-DE", "de-DE"} << "fr";
    QTest::newRow("LANGUAGE=tlh:de, the first we have") << QStringList{"tlh", "de", "de-DE"} << "de";
    QTest::newRow("LANGUAGE=en:de, English first")
        << QStringList{"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"} << "en";
}

void TestLanguages::chosen()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, language);
    QCOMPARE(Languages::chosen(preferred), language);
}

// CTest pins every test's language to C.UTF-8, so the windows speak English in all of them.
void TestLanguages::testsRunInEnglish()
{
    QCOMPARE(Languages::chosen(QLocale::system().uiLanguages()), QStringLiteral("en"));
}

void TestLanguages::englishPlurals_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");

    QTest::newRow("none") << 0 << "0 levels";
    QTest::newRow("one") << 1 << "1 level";
    QTest::newRow("two") << 2 << "2 levels";
    QTest::newRow("twenty-one, one in some languages") << 21 << "21 levels";
}

// The English plural forms are installed as the application starts, without any other
// translation; installing English as the program does keeps them.
void TestLanguages::englishPlurals()
{
    QFETCH(int, n);
    QFETCH(QString, text);
    QCOMPARE(Conversation::levels(n), text);
    const LanguageTranslators english(QStringLiteral("en"));
    QCOMPARE(Conversation::levels(n), text);
}

void TestLanguages::qtButtons_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");

    // clang-format off
    QTest::newRow("German")  << "de" << "Abbrechen";
    QTest::newRow("French")  << "fr" << "Annuler";
    QTest::newRow("English") << "en" << "Cancel";
    // clang-format on
}

// Qt's own texts come from the system's Qt translations, where they are installed.
void TestLanguages::qtButtons()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    const QString qtTranslation = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
                                  + language + QStringLiteral(".qm");
    if (!QFile::exists(qtTranslation))
        QSKIP(qPrintable(qtTranslation + QStringLiteral(" is not installed (qt6-translations-l10n)")));
    const LanguageTranslators translators(language);
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
