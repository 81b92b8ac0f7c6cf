// SPDX-License-Identifier: MIT
// The program started under a user's language speaks it: the level window's menus, its captions
// and the message of a failed load read in German under de_DE, in French under fr_FR and in the
// source English under C. A probe program starts the application as main does and prints them.

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestWindowLanguage : public QObject
{
    Q_OBJECT

private slots:
    void shown_data();
    void shown();
};

void TestWindowLanguage::shown_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("message");

    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de_DE" << QStringList{"&Datei", "&Bearbeiten", "&Hilfe"}
                            << QStringList{"Zauber", "Hütten"} << "Fehler beim Laden von %1";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "fr_FR" << QStringList{"&Fichier", "&Édition", "A&ide"} << QStringList{"Sorts", "Huttes"}
                            << "Erreur au chargement de %1";
    QTest::newRow("English") << "C.UTF-8"
                             << "C.UTF-8" << QStringList{"&File", "&Edit", "&Help"} << QStringList{"Spells", "Huts"}
                             << "Error loading %1";
}

// The probe is given a level that does not exist, which the window cannot load and says so.
void TestWindowLanguage::shown()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, captions);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString level = dir.filePath(QStringLiteral("LEVL0009.HDR"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("LC_ALL"), lang);
    environment.insert(QStringLiteral("LANGUAGE"), language);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(GLIMMERDECK_LANGUAGE_PROBE), {level});
    QVERIFY(probe.waitForFinished(-1));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);

    QStringList expected;
    for (const QString &menu : std::as_const(menus))
        expected << QStringLiteral("menu\t") + menu;
    for (const QString &caption : std::as_const(captions))
        expected << QStringLiteral("caption\t") + caption;
    expected << QStringLiteral("message\t") + message.arg(level);
    const QStringList shown = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(shown, expected);
}

QTEST_GUILESS_MAIN(TestWindowLanguage)
#include "tst_windowlanguage.moc"
