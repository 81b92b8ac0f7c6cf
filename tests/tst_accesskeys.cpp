// SPDX-License-Identifier: MIT
// In every language the windows speak, no two entries of one menu and no two controls of one
// window or dialog share an access key (the letter after "&"): the menus of both windows with
// their submenus, the pack's cell and header menus, the windows' own controls with their menu
// bars, and the About, Help and Copy Settings From dialogs.

#include "aboutbox.h"
#include "appwindows.h"
#include "copyfromdialog.h"
#include "helpwindow.h"
#include "languages.h"
#include "packheader.h"
#include "packwindow.h"
#include "testwindow.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <map>

namespace {

constexpr int TribesByte = 88;

// The texts that share an access key among those shown together in one place.
QStringList clashes(const QString &where, const QStringList &texts)
{
    std::map<QString, QStringList> byKey;
    for (const QString &text : texts)
        if (const QKeySequence key = QKeySequence::mnemonic(text); !key.isEmpty())
            byKey[key.toString()] << text;
    QStringList found;
    for (const auto &[key, sharing] : byKey)
        if (sharing.size() > 1)
            found << QStringLiteral("%1: %2 in \"%3\"").arg(where, key, sharing.join(QStringLiteral("\", \"")));
    return found;
}

// The entries of a menu or the titles of a menu bar that are shown, submenus by their titles.
QStringList entriesOf(const QWidget *menu)
{
    QStringList texts;
    for (const QAction *a : menu->actions())
        if (a->isVisible() && !a->isSeparator())
            texts << a->text();
    return texts;
}

// Every menu among a window's children, each on its own; the menu bar's overflow menu repeats
// the bar, which is checked with the window's controls.
QStringList menuClashes(const QString &where, const QWidget *window)
{
    QStringList found;
    for (const QMenu *menu : window->findChildren<QMenu *>())
        if (!qobject_cast<QToolButton *>(menu->parentWidget()))
            found += clashes(QStringLiteral("%1 menu %2 (%3)").arg(where, menu->objectName(), menu->title()),
                             entriesOf(menu));
    return found;
}

// The buttons, labels and frames of a window or dialog that it shows, with its menu bar's titles:
// one access key reaches one of them.
QStringList controlClashes(const QString &where, QWidget *window)
{
    QStringList texts;
    if (auto *bar = window->findChild<QMenuBar *>())
        texts += entriesOf(bar);
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || qobject_cast<QMenu *>(w) || w->window() != window)
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
    }
    return clashes(where, texts);
}

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void unique_data();
    void unique();
};

void TestAccessKeys::unique_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("fileMenu");
    QTest::newRow("English") << "en"
                             << "&File";
    QTest::newRow("German") << "de"
                            << "&Datei";
    QTest::newRow("French") << "fr"
                            << "&Fichier";
}

// The level window with a level loaded, the pack of its folder with the header's menu opened on
// a column, and the dialogs, all built under the language's translations.
void TestAccessKeys::unique()
{
    QFETCH(QString, language);
    QFETCH(QString, fileMenu);
    const LanguageTranslators translators(language);
    Editor editor;
    editor.write(headerBytes({{TribesByte, 2}}), QStringLiteral("LEVL0001.HDR"));
    editor.write(headerBytes({{TribesByte, 3}}), QStringLiteral("LEVL0002.HDR"));
    editor.load(editor.dir.filePath(QStringLiteral("LEVL0001.HDR")));
    AppWindows windows(editor.window);
    editor.prompts->answers.push_back(editor.dir.path());
    editor.trigger("OpenFolder1");
    PackWindow *pack = windows.packWindow();
    QVERIFY(pack);
    QCOMPARE(editor.get<QMenu>("File1")->title(), fileMenu);
    auto *header = pack->findChild<PackHeader *>(QStringLiteral("PackHeader"));
    QVERIFY(header);
    emit header->sectionMenuRequested(1, QPoint());
    auto *headerMenu = pack->findChild<QMenu *>(QStringLiteral("PackHeaderMenu"));
    QVERIFY(headerMenu);
    QVERIFY(!headerMenu->actions().isEmpty());
    headerMenu->close();

    AboutBox about(QPixmap(16, 16));
    HelpWindow help(QStringLiteral("HELP\n"));
    CopyFromDialog copyFrom({{QStringLiteral("LEVL0001.HDR"), 0}, {QStringLiteral("LEVL0002.HDR"), 1}}, 0, 1);

    QStringList found =
        menuClashes(QStringLiteral("level window"), &editor.window) + menuClashes(QStringLiteral("pack window"), pack)
        + controlClashes(QStringLiteral("level window"), &editor.window)
        + controlClashes(QStringLiteral("pack window"), pack) + controlClashes(QStringLiteral("About"), &about)
        + controlClashes(QStringLiteral("Help"), &help)
        + controlClashes(QStringLiteral("Copy Settings From"), &copyFrom);
    QVERIFY2(found.isEmpty(), qPrintable(u'\n' + found.join(u'\n')));
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
