// SPDX-License-Identifier: MIT
// The pack view through its keys and clicks: the ways into it, selecting and changing many levels,
// refusals, copy and paste, undo, Save All with its question and message, closing with unsaved
// edits, following the folder, and opening one level in the main window.

#include "commandline.h"
#include "help.h"
#include "packfixture.h"
#include "packheader.h"
#include "packmodel.h"
#include "watchesusedup.h"
#include "packproxy.h"
#include "packtable.h"
#include "packwindow.h"
#include "testwindow.h"

#include <QAccessible>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Where the fields the tests change are stored.
constexpr int FogByte = 98, FogBit = 0x01;
constexpr int TribesByte = 88;
constexpr int ViririByte = 89, RezezuvByte = 90;

// Another program's lock on a file, held through a descriptor of its own.
class OtherLock
{
public:
    explicit OtherLock(const QString &path)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        m_held = m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &whole) == 0;
    }
    ~OtherLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OtherLock(const OtherLock &) = delete;
    OtherLock &operator=(const OtherLock &) = delete;
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

// The pack over a folder of three headers: LEVL0001.HDR to LEVL0003.HDR with tribe counts 2, 3
// and 4, fog off in all and on in the second.
class ViewFixture : public PackFixture
{
public:
    ViewFixture()
    {
        writeLevels({headerBytes({{TribesByte, 2}}), headerBytes({{TribesByte, 3}, {FogByte, FogBit}}),
                     headerBytes({{TribesByte, 4}})});
        editor.window.setLockWait(std::chrono::milliseconds(200));
    }

    // Selects rows first to last of a column, by a click and a Shift+click.
    void selectColumnCells(const QString &name, int first, int last) const
    {
        click(first, name);
        click(last, name, Qt::ShiftModifier);
    }

    // Types text into the current cell, whose first key opens the cell's entry, and presses Enter.
    void type(const QString &text) const
    {
        QTest::keyClick(table(), text.at(0).toLatin1());
        auto *entry = table()->findChild<QLineEdit *>(QStringLiteral("PackEntry"));
        QVERIFY(entry);
        QTest::keyClicks(entry, text.mid(1));
        QTest::keyClick(entry, Qt::Key_Return);
    }

    // The pack window's title as its frame shows it.
    QString title() const
    {
        QString t = pack()->windowTitle();
        t.replace(QStringLiteral("[*][*]"), QStringLiteral("\x01"));
        t.replace(QStringLiteral("[*]"), pack()->isWindowModified() ? QStringLiteral("*") : QString());
        return t.replace(QStringLiteral("\x01"), QStringLiteral("[*]"));
    }
};

// Opens the pack, then row's level in the level window by Enter on its name.
bool openInBoth(ViewFixture &f, int row)
{
    if (!f.open())
        return false;
    f.click(row, QStringLiteral("File"));
    QTest::keyClick(f.table(), Qt::Key_Return);
    return f.editor.window.currentFile() == f.path(row + 1) && f.activate();
}

// The level window's record as it would write it.
QByteArray levelRecord(const ViewFixture &f)
{
    return f.editor.window.header().copyOut();
}

// Makes path a symbolic link that says target.
bool makeLink(const QString &target, const QString &path)
{
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}

// What the symbolic link at path says; empty when it is no link.
QString linkTarget(const QString &path)
{
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(QFile::encodeName(path).constData(), target.data(), size_t(target.size()));
    return length < 0 ? QString() : QFile::decodeName(target.left(length));
}

// A file outside the pack's folder that a link in the pack may lead to.
struct Stranger
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("profile"));
    QByteArray bytes = QByteArray("export PATH=$HOME/bin:$PATH\n").leftJustified(700, '#');

    bool write() const { return writeFile(path, bytes); }
};

QMimeData *draggedFolder(const QString &folder)
{
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(folder)});
    return data;
}

} // namespace

class TstPackView : public QObject
{
    Q_OBJECT

private slots:
    void startsWithoutPackWindow();
    void opensFolder_data();
    void opensFolder();
    void spaceTogglesFlagsAndUndoRedo();
    void typedValueSetsTheColumn_data();
    void typedValueSetsTheColumn();
    void valueTypedGoesWhereItWasTyped();
    void keyboardAlone();
    void contextMenuSetsOnAndOff();
    void copyAndPasteThroughTheClipboard();
    void wrongPasteIsRefusedWhole();
    void pasteGoesByNames_data();
    void pasteGoesByNames();
    void headersNameEachColumn();
    void unreadableFileIsARowThatSaysWhy();
    void aRowNotReadSaysWhyInSight_data();
    void aRowNotReadSaysWhyInSight();
    void screenReadersNameColumnsAndCells();
    void landscapeShowsItsPreviewOnHover();
    void repairIsOneStep();
    void saveAllAsksOnceAndReportsFailures();
    void closeWithUnsavedEdits_data();
    void closeWithUnsavedEdits();
    void closeQuestionNamesTheLevels_data();
    void closeQuestionNamesTheLevels();
    void dialogsStartInTheOpenFolders_data();
    void dialogsStartInTheOpenFolders();
    void helpOpensFromThePack_data();
    void helpOpensFromThePack();
    void exitAsksAboutThePack();
    void followsTheFolder();
    void statusSaysWhatTheFolderAllows_data();
    void statusSaysWhatTheFolderAllows();
    void reloadReadsHeldFilesAgain_data();
    void reloadReadsHeldFilesAgain();
    void saveAllWaitsOnceForHeldFiles();
    void undoNamesTheLevelsItPassedOver();
    void enterOnANameOpensTheLevel_data();
    void enterOnANameOpensTheLevel();
    void linksAreNeverWrittenThrough_data();
    void linksAreNeverWrittenThrough();
    void enterOnALink_data();
    void enterOnALink();
    void bothWindowsShowOneLevel_data();
    void bothWindowsShowOneLevel();
    void flippingTwiceLeavesNeitherUnsaved_data();
    void flippingTwiceLeavesNeitherUnsaved();
    void repairedLevelInThePack();
    void undoPassesOverTheOtherWindowsChange_data();
    void undoPassesOverTheOtherWindowsChange();
    void closingThePackKeepsTheLevelWindowsEdits();
    void anotherLevelLeavesTheEditsInThePack();
    void anotherFolderLeavesTheLevelToItsWindow();
    void exitAsksAboutEachLevelOnce();
    void levelLoadedBeforeThePackOpens();
};

// Starting the editor makes no pack window; nor does loading a level.
void TstPackView::startsWithoutPackWindow()
{
    Editor editor;
    const AppWindows windows(editor.window);
    editor.load(editor.write(headerBytes({{TribesByte, 2}})));
    QVERIFY(!windows.packWindow());
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != u"Pack");
}

// clang-format off
void TstPackView::opensFolder_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("File menu") << "menu";
    QTest::newRow("Ctrl+Shift+O") << "keys";
    QTest::newRow("command line") << "argument";
    QTest::newRow("drop on the main window") << "drop";
    QTest::newRow("the pack's own File menu") << "pack menu";
}
// clang-format on

// Each way in shows the folder's headers, sorted by name in any case, without its subfolders or
// other files, in a window of its own titled with the folder; the main window stays as it was.
void TstPackView::opensFolder()
{
    QFETCH(QString, way);
    ViewFixture f;
    f.editor.write(headerBytes({{TribesByte, 1}}), QStringLiteral("levl0004.hdr"));
    f.editor.write(headerBytes(), QStringLiteral("notes.txt"));
    QVERIFY(QDir(f.editor.dir.path()).mkdir(QStringLiteral("sub")));
    f.editor.write(headerBytes(), QStringLiteral("sub/LEVL0009.HDR"));
    const QString mainTitle = f.editor.title();
    const QString folder = f.editor.dir.path();

    if (way == u"menu") {
        f.editor.prompts->answers.push_back(folder);
        f.editor.trigger("OpenFolder1");
    } else if (way == u"keys") {
        f.editor.window.show();
        f.editor.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.editor.window));
        f.editor.prompts->answers.push_back(folder);
        QTest::keyClick(&f.editor.window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    } else if (way == u"argument") {
        const CommandLine line = parseCommandLine({QStringLiteral("glimmerdeck"), folder});
        QVERIFY(line.startWindow && line.folder && !line.file);
        f.windows.openFolder(*line.folder);
    } else if (way == u"drop") {
        QMimeData *data = draggedFolder(folder);
        const QPoint middle = f.editor.window.rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.editor.window, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent dropped(QPointF(middle), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&f.editor.window, &dropped);
        delete data;
    } else {
        QTemporaryDir other;
        f.editor.prompts->answers.push_back(other.path());
        f.editor.trigger("OpenFolder1");
        QVERIFY(f.pack());
        QCOMPARE(f.table()->model()->rowCount(), 0);
        f.editor.prompts->answers.push_back(folder);
        f.pack()->findChild<QAction *>(QStringLiteral("PackOpenFolder"))->trigger();
    }

    QVERIFY(f.pack());
    QCOMPARE(f.pack()->objectName(), QStringLiteral("Pack"));
    QVERIFY(f.pack()->isVisible());
    QVERIFY(f.pack()->isWindow() && !f.pack()->parent());
    QVERIFY(f.pack()->maximumWidth() > f.pack()->minimumWidth());
    QVERIFY(f.title().startsWith(QDir::toNativeSeparators(folder)));
    QVERIFY(!f.title().contains(u'*'));
    QCOMPARE(f.columnTexts(QStringLiteral("File")),
             (QStringList{"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR", "levl0004.hdr"}));
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"2", "3", "4", "1"}));
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"off", "on", "off", "off"}));
    QCOMPARE(f.editor.title(), mainTitle);
    QVERIFY(f.editor.prompts->messages.isEmpty());
}

// Space turns the selected flags all on when any is off, else all off; each press is one step,
// undone and redone by Ctrl+Z and Ctrl+Shift+Z. Nothing is written until a save.
void TstPackView::spaceTogglesFlagsAndUndoRedo()
{
    ViewFixture f;
    QVERIFY(f.open());
    const QByteArray before = readFile(f.path(2));
    f.selectColumnCells(QStringLiteral("FOG"), 0, 2);
    QTest::keyClick(f.table(), Qt::Key_Space);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "on", "on"}));
    QVERIFY(f.title().contains(u'*'));
    QCOMPARE(f.cell(0, QStringLiteral("File")).data(Qt::FontRole).value<QFont>().bold(), true);
    QVERIFY(f.cell(0, QStringLiteral("File")).data(Qt::DisplayRole).toString().endsWith(u'*'));
    QVERIFY(f.pack()->findChild<QAction *>(QStringLiteral("PackUndo"))->text().contains(QStringLiteral("FOG")));

    QTest::keyClick(f.table(), Qt::Key_Space);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"off", "off", "off"}));
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "on", "on"}));
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"off", "on", "off"}));
    QVERIFY(!f.title().contains(u'*'));
    QCOMPARE(f.cell(0, QStringLiteral("File")).data(Qt::FontRole).value<QFont>().bold(), false);
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "on", "on"}));
    QCOMPARE(readFile(f.path(2)), before);
    QCOMPARE(readFile(f.path(1)), headerBytes({{TribesByte, 2}}));
}

// clang-format off
void TstPackView::typedValueSetsTheColumn_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("after");   // the column's texts afterwards
    QTest::addColumn<QString>("refusal");     // what the refusal's message holds; empty for none
    QTest::newRow("a number") << "Tribes" << "3" << QStringList{"3", "3", "4"} << "";
    QTest::newRow("outside the range") << "Tribes" << "9" << QStringList{"2", "3", "4"} << "1 to 4";
    QTest::newRow("zero tribes") << "Tribes" << "0" << QStringList{"2", "3", "4"} << "1 to 4";
    QTest::newRow("a script number") << "Viriri" << "255" << QStringList{"255", "255", "0"} << "";
    QTest::newRow("a script number too big") << "Viriri" << "256" << QStringList{"0", "0", "0"} << "0 to 255";
    QTest::newRow("a landscape label") << "Landscape" << "z" << QStringList{"z", "z", "0"} << "";
    QTest::newRow("not a number") << "Tribes" << "x" << QStringList{"2", "3", "4"} << "1 to 4";
}
// clang-format on

// Typing a value in a cell and Enter sets every selected cell of that column as one step; a value
// outside the field's range is refused, naming the range, and nothing changes.
void TstPackView::typedValueSetsTheColumn()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QStringList, after);
    QFETCH(QString, refusal);
    ViewFixture f;
    QVERIFY(f.open());
    f.selectColumnCells(column, 0, 1);
    const int steps = f.pack()->model().undoStack().count();
    f.type(typed);
    QTRY_COMPARE(f.columnTexts(column), after);
    if (refusal.isEmpty()) {
        QCOMPARE(f.pack()->model().undoStack().count(), steps + 1);
        QVERIFY(f.editor.prompts->messages.isEmpty());
    } else {
        QTRY_COMPARE(f.editor.prompts->messages.size(), 1);
        QVERIFY2(f.editor.prompts->messages[0].text.contains(refusal), qPrintable(f.editor.prompts->messages[0].text));
        QCOMPARE(f.pack()->model().undoStack().count(), steps);
        QVERIFY(!f.title().contains(u'*'));
    }
}

// A value typed and left by a click elsewhere goes to the cells selected while it was typed, not to
// the cell clicked.
void TstPackView::valueTypedGoesWhereItWasTyped()
{
    ViewFixture f;
    QVERIFY(f.open());
    f.selectColumnCells(QStringLiteral("Tribes"), 0, 1);
    QTest::keyClick(f.table(), '1');
    QVERIFY(f.table()->findChild<QLineEdit *>(QStringLiteral("PackEntry")));
    f.click(2, QStringLiteral("Tribes"));
    QTRY_COMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"1", "1", "4"}));
}

// Arrows move, Ctrl+Space selects the column and Shift+Space the row, Space toggles, Ctrl+T sorts
// by the current column: no mouse needed.
void TstPackView::keyboardAlone()
{
    ViewFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.table()->currentIndex().column(), 0);
    for (int c = 0; c < f.column(QStringLiteral("FOG")); ++c)
        QTest::keyClick(f.table(), Qt::Key_Right);
    QTest::keyClick(f.table(), Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_Space);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "on", "on"}));
    QTest::keyClick(f.table(), Qt::Key_Down);
    QTest::keyClick(f.table(), Qt::Key_Space, Qt::ShiftModifier);
    QTest::keyClick(f.table(), Qt::Key_Space);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "on", "on"}));
    QCOMPARE(f.columnTexts(QStringLiteral("GOD")), (QStringList{"off", "on", "off"}));
    QCOMPARE(f.columnTexts(QStringLiteral("Blast")), (QStringList{"off", "on", "off"}));

    for (int c = f.column(QStringLiteral("FOG")); c < f.column(QStringLiteral("Tribes")); ++c)
        QTest::keyClick(f.table(), Qt::Key_Right);
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"2", "3", "4"}));
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"4", "3", "2"}));
}

// The cell menu's Set on and Set off act on the selected flags only.
void TstPackView::contextMenuSetsOnAndOff()
{
    ViewFixture f;
    QVERIFY(f.open());
    f.click(0, QStringLiteral("FOG"));
    f.click(2, QStringLiteral("FOG"), Qt::ControlModifier);
    f.click(0, QStringLiteral("Tribes"), Qt::ControlModifier);
    auto *menu = f.pack()->findChild<QMenu *>(QStringLiteral("PackCellMenu"));
    QVERIFY(menu);
    QStringList items;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            items << a->text();
    QVERIFY(items.contains(QStringLiteral("Set &on")) && items.contains(QStringLiteral("Set o&ff"))
            && items.contains(QStringLiteral("Set &to…")));
    f.pack()->findChild<QAction *>(QStringLiteral("PackSetOn"))->trigger();
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "on", "on"}));
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"2", "3", "4"}));
    f.pack()->findChild<QAction *>(QStringLiteral("PackSetOff"))->trigger();
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"off", "on", "off"}));

    f.editor.prompts->answers.push_back(QStringLiteral("4"));
    f.click(1, QStringLiteral("Tribes"));
    f.pack()->findChild<QAction *>(QStringLiteral("PackSetTo"))->trigger();
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"2", "4", "4"}));
    QVERIFY(f.editor.prompts->textsAskedFor.constFirst().contains(QStringLiteral("1-4")));
}

// Ctrl+C puts the selection on the clipboard as tab-separated rows; Ctrl+V pastes such rows from
// the selection's top left cell as one step.
void TstPackView::copyAndPasteThroughTheClipboard()
{
    ViewFixture f;
    QVERIFY(f.open());
    f.click(0, QStringLiteral("FOG"));
    f.click(1, QStringLiteral("Landscape"), Qt::ShiftModifier);
    QTest::keyClick(f.table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("off\toff\t0\non\toff\t0"));

    QGuiApplication::clipboard()->setText(QStringLiteral("7\t8\r\n9\t10\r\n"));
    f.click(1, QStringLiteral("Viriri"));
    const int steps = f.pack()->model().undoStack().count();
    QTest::keyClick(f.table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"0", "7", "9"}));
    QCOMPARE(f.columnTexts(QStringLiteral("Rezezuv")), (QStringList{"0", "8", "10"}));
    QCOMPARE(f.pack()->model().undoStack().count(), steps + 1);
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"0", "0", "0"}));
    QCOMPARE(f.columnTexts(QStringLiteral("Rezezuv")), (QStringList{"0", "0", "0"}));

    // One value goes to every selected cell.
    QGuiApplication::clipboard()->setText(QStringLiteral("on"));
    f.selectColumnCells(QStringLiteral("GOD"), 0, 2);
    QTest::keyClick(f.table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("GOD")), (QStringList{"on", "on", "on"}));
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(readFile(f.path(n)).at(ViririByte), '\0');
}

// One wrong value refuses the whole paste and names the cell; nothing changes.
void TstPackView::wrongPasteIsRefusedWhole()
{
    ViewFixture f;
    QVERIFY(f.open());
    QGuiApplication::clipboard()->setText(QStringLiteral("7\t8\n9\t300\n"));
    f.click(0, QStringLiteral("Viriri"));
    const int steps = f.pack()->model().undoStack().count();
    QTest::keyClick(f.table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"0", "0", "0"}));
    QCOMPARE(f.columnTexts(QStringLiteral("Rezezuv")), (QStringList{"0", "0", "0"}));
    QCOMPARE(f.pack()->model().undoStack().count(), steps);
    QCOMPARE(f.editor.prompts->messages.size(), 1);
    const QString text = f.editor.prompts->messages[0].text;
    QVERIFY2(text.contains(QStringLiteral("LEVL0002.HDR")) && text.contains(QStringLiteral("script.rezezuv"))
                 && text.contains(QStringLiteral("300")),
             qPrintable(text));

    // A block that runs past the table's last row is refused too.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\n2\n3\n"));
    f.click(2, QStringLiteral("Viriri"));
    QTest::keyClick(f.table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.editor.prompts->messages.size(), 2);
    QCOMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"0", "0", "0"}));
}

// clang-format off
void TstPackView::pasteGoesByNames_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rows sorted elsewhere, one cell edited") << "sort";
    QTest::newRow("a name that is no file of the pack") << "unknown";
    QTest::newRow("values without names") << "no names";
}
// clang-format on

// Rows copied with their names, sorted in a spreadsheet, one cell edited and pasted back land on
// the files they name: after Save All each file holds its own settings and the one edit. A name
// that is no file of the pack refuses the paste, naming it; a block without names still goes by
// position.
void TstPackView::pasteGoesByNames()
{
    QFETCH(QString, change);
    ViewFixture f;
    f.editor.write(headerBytes({{TribesByte, 1}, {FogByte, FogBit}, {ViririByte, 5}}), QStringLiteral("LEVL0004.HDR"));
    QVERIFY(f.open());
    QList<QByteArray> before;
    for (int n = 1; n <= 4; ++n)
        before << readFile(f.path(n));
    const int tribes = f.column(QStringLiteral("Tribes"));
    const int viriri = f.column(QStringLiteral("Viriri"));

    if (change == u"no names") {
        f.selectColumnCells(QStringLiteral("Tribes"), 0, 3);
        QTest::keyClick(f.table(), Qt::Key_C, Qt::ControlModifier);
        QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines, (QStringList{"2", "3", "4", "1"}));
        std::reverse(lines.begin(), lines.end());
        QGuiApplication::clipboard()->setText(lines.join(u'\n'));
        f.click(0, QStringLiteral("Tribes"));
        QTest::keyClick(f.table(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"1", "4", "3", "2"}));
        QVERIFY(f.editor.prompts->messages.isEmpty());
        return;
    }

    QTest::keyClick(f.table(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_C, Qt::ControlModifier);
    QList<QStringList> rows;
    for (const QString &line : QGuiApplication::clipboard()->text().split(u'\n'))
        rows << line.split(u'\t');
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[2][0], QStringLiteral("LEVL0003.HDR"));
    std::sort(rows.begin(), rows.end(),
              [tribes](const QStringList &a, const QStringList &b) { return a[tribes].toInt() < b[tribes].toInt(); });
    QCOMPARE(rows[3][0], QStringLiteral("LEVL0003.HDR"));
    if (change == u"sort")
        rows[3][viriri] = QStringLiteral("9");
    else
        rows[1][0] = QStringLiteral("LEVL0009.HDR");
    QString text;
    for (const QStringList &row : std::as_const(rows))
        text += row.join(u'\t') + QStringLiteral("\r\n");
    QGuiApplication::clipboard()->setText(text);

    const int steps = f.pack()->model().undoStack().count();
    QTest::keyClick(f.table(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    if (change == u"sort") {
        QVERIFY(f.editor.prompts->messages.isEmpty());
        QCOMPARE(f.pack()->model().undoStack().count(), steps + 1);
        before[2][ViririByte] = 9;
    } else {
        QCOMPARE(f.editor.prompts->messages.size(), 1);
        const QString message = f.editor.prompts->messages[0].text;
        QVERIFY2(message.contains(QStringLiteral("\"LEVL0009.HDR\""))
                     && message.contains(QStringLiteral("Nothing was pasted")),
                 qPrintable(message));
        QCOMPARE(f.pack()->model().undoStack().count(), steps);
    }
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(readFile(f.path(n)), before[n - 1]);
}

// Every column has a name, the spells and huts show their own pictures, the groups are labelled,
// and sorting by a column (Ctrl+T) changes no file.
void TstPackView::headersNameEachColumn()
{
    ViewFixture f;
    QVERIFY(f.open());
    const QAbstractItemModel *m = f.table()->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        QVERIFY(!m->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString().isEmpty());
        QCOMPARE(m->headerData(c, Qt::Horizontal, Qt::ToolTipRole),
                 m->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole));
    }
    const int blast = f.column(QStringLiteral("Blast"));
    const int balloon = f.column(QStringLiteral("Balloon Hut"));
    QVERIFY(blast > 0 && balloon > 0);
    QVERIFY(!m->headerData(blast, Qt::Horizontal, PackProxy::HeaderPictureRole).value<QPixmap>().isNull());
    QVERIFY(!m->headerData(balloon, Qt::Horizontal, PackProxy::HeaderPictureRole).value<QPixmap>().isNull());
    auto *header = qobject_cast<PackHeader *>(f.table()->horizontalHeader());
    QVERIFY(header);
    QCOMPARE(header->groupOf(blast), QStringLiteral("Spells"));
    QCOMPARE(header->groupOf(balloon), QStringLiteral("Huts"));
    QCOMPARE(header->groupOf(f.column(QStringLiteral("Blue + Red"))), QStringLiteral("Alliances"));
    QCOMPARE(header->groupOf(f.column(QStringLiteral("Vuziv"))), QStringLiteral("Scripts"));

    const QByteArray before = readFile(f.path(1)) + readFile(f.path(2)) + readFile(f.path(3));
    f.click(0, QStringLiteral("Tribes"));
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"4", "3", "2"}));
    QCOMPARE(f.columnTexts(QStringLiteral("File")), (QStringList{"LEVL0003.HDR", "LEVL0002.HDR", "LEVL0001.HDR"}));
    QCOMPARE(readFile(f.path(1)) + readFile(f.path(2)) + readFile(f.path(3)), before);
    QVERIFY(!f.title().contains(u'*'));
}

// A file that cannot be read stays a row, whose cells say why across the table; nothing sets it.
void TstPackView::unreadableFileIsARowThatSaysWhy()
{
    if (::geteuid() == 0)
        QSKIP("file modes do not bind the superuser; run as an ordinary user to see an unreadable file");
    ViewFixture f;
    QCOMPARE(::chmod(QFile::encodeName(f.path(2)).constData(), 0), 0);
    QVERIFY(f.open());
    QCOMPARE(f.columnTexts(QStringLiteral("File")), (QStringList{"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"}));
    const QString says = f.table()->model()->index(1, 1).data(Qt::AccessibleTextRole).toString();
    QVERIFY2(says.startsWith(QStringLiteral("Cannot be read: ")) && says.size() > 20, qPrintable(says));
    QCOMPARE(f.table()->columnSpan(1, 1), f.table()->model()->columnCount() - 1);
    f.selectColumnCells(QStringLiteral("FOG"), 0, 2);
    QTest::keyClick(f.table(), Qt::Key_Space);
    QCOMPARE(f.text(0, QStringLiteral("FOG")), QStringLiteral("on"));
    QCOMPARE(f.text(2, QStringLiteral("FOG")), QStringLiteral("on"));
    QCOMPARE(f.text(1, QStringLiteral("FOG")), QString());
    ::chmod(QFile::encodeName(f.path(2)).constData(), 0644);
}

// A screen reader finds a name for every column header, the picture columns too, and a text for
// every cell.
// clang-format off
void TstPackView::aRowNotReadSaysWhyInSight_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says"); // how the spanned cell's text starts
    QTest::newRow("a FIFO") << "fifo" << "Cannot be read: ";
    QTest::newRow("a link to nothing") << "link" << "A link to no file";
}
// clang-format on

// The cells of a row that was not read are one cell that says why, its text starting at its left
// edge, where it can be seen, not centred in a span many screens wide.
void TstPackView::aRowNotReadSaysWhyInSight()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);
    ViewFixture f;
    QVERIFY(QFile::remove(f.path(2)));
    if (kind == u"fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(f.path(2)).constData(), 0644), 0);
    else
        QVERIFY(makeLink(QStringLiteral("../elsewhere.HDR"), f.path(2)));
    QVERIFY(f.open());
    const QModelIndex first = f.table()->model()->index(1, 1);
    QVERIFY2(first.data().toString().startsWith(says), qPrintable(first.data().toString()));
    QCOMPARE(f.table()->columnSpan(1, 1), f.table()->model()->columnCount() - 1);
    QCOMPARE(first.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(f.table()->model()->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void TstPackView::screenReadersNameColumnsAndCells()
{
    ViewFixture f;
    QVERIFY(f.open());
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(f.table());
    QVERIFY(table && table->tableInterface());
    QAccessibleTableInterface *cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 3);
    QStringList names;
    for (int c = 0; c < cells->columnCount(); ++c) {
        const QString name = cells->columnDescription(c);
        QVERIFY2(!name.isEmpty(), qPrintable(QString::number(c)));
        names << name;
    }
    QCOMPARE(names.mid(0, 3), (QStringList{"File", "Blast", "Lightning"}));
    QVERIFY(names.contains(QStringLiteral("Balloon Hut")) && names.contains(QStringLiteral("Yellow + Green")));
    QCOMPARE(cells->cellAt(1, f.column(QStringLiteral("FOG")))->text(QAccessible::Name), QStringLiteral("on"));
    QCOMPARE(cells->cellAt(0, f.column(QStringLiteral("Tribes")))->text(QAccessible::Name), QStringLiteral("2"));
    QCOMPARE(cells->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("LEVL0003.HDR"));
}

// Resting the pointer on a landscape cell shows that scheme's preview; a level past the last scheme
// says what the window would do, and a cell with nothing to say names its field and value.
void TstPackView::landscapeShowsItsPreviewOnHover()
{
    ViewFixture f;
    f.editor.write(headerBytes({{TribesByte, 2}, {96, 40}}), QStringLiteral("LEVL0001.HDR"));
    QVERIFY(f.open());
    f.pack()->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.pack()));
    for (int row : {1, 0}) {
        const QModelIndex at = f.cell(row, QStringLiteral("Landscape"));
        f.table()->scrollTo(at);
        const QPoint middle = f.table()->visualRect(at).center();
        QHelpEvent hover(QEvent::ToolTip, middle, f.table()->viewport()->mapToGlobal(middle));
        QCoreApplication::sendEvent(f.table()->viewport(), &hover);
        auto *preview = f.pack()->findChild<QLabel *>(QStringLiteral("LandscapePreview"));
        QVERIFY(preview && preview->isVisible());
        QVERIFY(!preview->pixmap().isNull());
    }
    QCOMPARE(f.text(0, QStringLiteral("Landscape")), QStringLiteral("40"));
    QVERIFY(!f.cell(0, QStringLiteral("Landscape")).data(Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(!f.cell(0, QStringLiteral("Landscape")).data(PackModel::NoteRole).toString().isEmpty());
    QVERIFY(f.cell(1, QStringLiteral("Landscape")).data(PackModel::NoteRole).toString().isEmpty());
    QCOMPARE(f.cell(1, QStringLiteral("Landscape")).data(Qt::ToolTipRole).toString(), QStringLiteral("Landscape: 0"));
    QCOMPARE(f.cell(1, QStringLiteral("FOG")).data(Qt::ToolTipRole).toString(), QStringLiteral("FOG: on"));
}

// Repair makes the window's load-time repairs in the selected rows as one step, and only there.
void TstPackView::repairIsOneStep()
{
    ViewFixture f;
    f.editor.write(headerBytes({{TribesByte, 6}}), QStringLiteral("LEVL0001.HDR"));
    f.editor.write(headerBytes({{TribesByte, 0}}), QStringLiteral("LEVL0003.HDR"));
    QVERIFY(f.open());
    QVERIFY(!f.cell(0, QStringLiteral("Tribes")).data(PackModel::NoteRole).toString().isEmpty());
    QVERIFY(f.cell(1, QStringLiteral("Tribes")).data(PackModel::NoteRole).toString().isEmpty());
    const int steps = f.pack()->model().undoStack().count();
    f.click(0, QStringLiteral("File"));
    f.click(1, QStringLiteral("FOG"), Qt::ShiftModifier);
    f.pack()->findChild<QAction *>(QStringLiteral("PackRepair"))->trigger();
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"1", "3", "0"}));
    QCOMPARE(f.pack()->model().undoStack().count(), steps + 1);
    QVERIFY(f.cell(0, QStringLiteral("Tribes")).data(PackModel::NoteRole).toString().isEmpty());
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"6", "3", "0"}));
}

// Ctrl+S writes every edited row. The file another program changed is named in one question (here
// answered Overwrite) and the file that could not be written in one message with the reason; the
// others are saved, and the failed row keeps its edit.
void TstPackView::saveAllAsksOnceAndReportsFailures()
{
    ViewFixture f;
    QVERIFY(f.open());
    f.selectColumnCells(QStringLiteral("Viriri"), 0, 2);
    f.type(QStringLiteral("7"));
    QTRY_COMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"7", "7", "7"}));

    const QByteArray changed = headerBytes({{TribesByte, 3}, {FogByte, FogBit}, {RezezuvByte, 5}});
    QVERIFY(writeFile(f.path(2), changed));
    OtherLock lock(f.path(3));
    QVERIFY(lock.held());
    f.editor.prompts->replies.push_back(Prompts::Answer::Overwrite);
    QVERIFY(f.activate());
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(f.editor.prompts->questions.size(), 1);
    const AskedQuestion &question = f.editor.prompts->questions[0];
    QCOMPARE(question.answers,
             (QList<Prompts::Answer>{Prompts::Answer::Overwrite, Prompts::Answer::Skip, Prompts::Answer::Cancel}));
    QVERIFY2(question.details.contains(QStringLiteral("LEVL0002.HDR")), qPrintable(question.details));
    QVERIFY(!question.details.contains(QStringLiteral("LEVL0003.HDR")));
    QCOMPARE(f.editor.prompts->messages.size(), 1);
    const ShownMessage &message = f.editor.prompts->messages[0];
    QVERIFY2(message.details.contains(QStringLiteral("LEVL0003.HDR"))
                 && !message.details.contains(QStringLiteral("LEVL0001")),
             qPrintable(message.details));
    QVERIFY(message.details.size() > QStringLiteral("LEVL0003.HDR: ").size());

    QCOMPARE(readFile(f.path(1)), headerBytes({{TribesByte, 2}, {ViririByte, 7}}));
    QCOMPARE(readFile(f.path(2)), headerBytes({{TribesByte, 3}, {FogByte, FogBit}, {RezezuvByte, 5}, {ViririByte, 7}}));
    QCOMPARE(readFile(f.path(3)), headerBytes({{TribesByte, 4}}));
    QVERIFY(f.title().contains(u'*'));
    QVERIFY(f.cell(2, QStringLiteral("File")).data(Qt::FontRole).value<QFont>().bold());
    QVERIFY(!f.cell(0, QStringLiteral("File")).data(Qt::FontRole).value<QFont>().bold());
}

// clang-format off
void TstPackView::closeWithUnsavedEdits_data()
{
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<char>("fogByteAfter"); // LEVL0001.HDR's fog byte afterwards
    QTest::newRow("Save All") << Prompts::Answer::SaveAll << true << char(FogBit);
    QTest::newRow("Discard") << Prompts::Answer::Discard << true << char(0);
    QTest::newRow("Cancel") << Prompts::Answer::Cancel << false << char(0);
}
// clang-format on

// Closing the pack view with unsaved edits asks Save All, Discard or Cancel, as the main window asks.
void TstPackView::closeWithUnsavedEdits()
{
    QFETCH(Prompts::Answer, answer);
    QFETCH(bool, closes);
    QFETCH(char, fogByteAfter);
    ViewFixture f;
    QVERIFY(f.open());
    f.click(0, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    f.editor.prompts->replies.push_back(answer);
    QTest::keyClick(f.table(), Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(f.editor.prompts->questions.size(), 1);
    QCOMPARE(f.editor.prompts->questions[0].answers,
             (QList<Prompts::Answer>{Prompts::Answer::SaveAll, Prompts::Answer::Discard, Prompts::Answer::Cancel}));
    QCOMPARE(f.pack()->isVisible(), !closes);
    QCOMPARE(readFile(f.path(1)).at(FogByte), fogByteAfter);
    QCOMPARE(f.title().contains(u'*'), !closes);
    QCOMPARE(f.text(0, QStringLiteral("FOG")),
             answer == Prompts::Answer::Discard ? QStringLiteral("off") : QStringLiteral("on"));
}

// clang-format off
void TstPackView::closeQuestionNamesTheLevels_data()
{
    QTest::addColumn<int>("levels"); // the pack's levels, LEVL0001.HDR on, all edited
    QTest::addColumn<QString>("details");
    QTest::addColumn<QString>("odd"); // a name used instead of LEVL0001.HDR when not empty
    QTest::newRow("one") << 1 << QStringLiteral("LEVL0001.HDR") << QString();
    QTest::newRow("control characters") << 1 << QStringLiteral("LEVL\\x1B[2J\\x0A.HDR") << QStringLiteral("LEVL\x1b[2J\n.HDR");
    QTest::newRow("ten") << 10 << QStringLiteral("LEVL0001.HDR\nLEVL0002.HDR\nLEVL0003.HDR\nLEVL0004.HDR\nLEVL0005.HDR\n"
                                                 "LEVL0006.HDR\nLEVL0007.HDR\nLEVL0008.HDR\nLEVL0009.HDR\nLEVL0010.HDR") << QString();
    QTest::newRow("eleven") << 11 << QStringLiteral("LEVL0001.HDR\nLEVL0002.HDR\nLEVL0003.HDR\nLEVL0004.HDR\nLEVL0005.HDR\n"
                                                    "LEVL0006.HDR\nLEVL0007.HDR\nLEVL0008.HDR\nLEVL0009.HDR\nLEVL0010.HDR\nand 1 more") << QString();
    QTest::newRow("twelve") << 12 << QStringLiteral("LEVL0001.HDR\nLEVL0002.HDR\nLEVL0003.HDR\nLEVL0004.HDR\nLEVL0005.HDR\n"
                                                    "LEVL0006.HDR\nLEVL0007.HDR\nLEVL0008.HDR\nLEVL0009.HDR\nLEVL0010.HDR\nand 2 more") << QString();
}
// clang-format on

// The question before closing a pack with unsaved edits keeps its text and names the edited levels
// below it: ten of them, then how many more.
void TstPackView::closeQuestionNamesTheLevels()
{
    QFETCH(int, levels);
    QFETCH(QString, details);
    QFETCH(QString, odd);
    Editor editor;
    AppWindows windows{editor.window};
    for (int n = 1; n <= levels; ++n)
        editor.write(headerBytes({{TribesByte, 2}}),
                     n == 1 && !odd.isEmpty() ? odd : QStringLiteral("LEVL%1.HDR").arg(n, 4, 10, QLatin1Char('0')));
    editor.prompts->answers.push_back(editor.dir.path());
    editor.trigger("OpenFolder1");
    PackWindow *pack = windows.packWindow();
    QVERIFY(pack);
    pack->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pack));
    auto *table = pack->findChild<PackTable *>(QStringLiteral("PackTable"));
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_Space);

    editor.prompts->replies.push_back(Prompts::Answer::Cancel);
    QTest::keyClick(table, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(editor.prompts->questions.size(), 1);
    const QString folder = QDir::toNativeSeparators(editor.dir.path());
    QCOMPARE(editor.prompts->questions[0].question,
             levels == 1 ? QStringLiteral("Save changes to 1 level in %1?").arg(folder)
                         : QStringLiteral("Save changes to %1 levels in %2?").arg(levels).arg(folder));
    QCOMPARE(editor.prompts->questions[0].details, details);
    QVERIFY(pack->isVisible());
}

// clang-format off
void TstPackView::dialogsStartInTheOpenFolders_data()
{
    QTest::addColumn<bool>("level");   // the level window shows a level of a folder outside the pack
    QTest::addColumn<bool>("pack");    // a pack is open
    QTest::addColumn<QString>("load"); // where each dialog starts: "", "level" or "pack"
    QTest::addColumn<QString>("levelOpenFolder");
    QTest::addColumn<QString>("packOpenFolder");
    QTest::newRow("nothing open") << false << false << ""      << ""      << "";
    QTest::newRow("a level")      << true  << false << "level" << "level" << "";
    QTest::newRow("a pack")       << false << true  << "pack"  << "pack"  << "pack";
    QTest::newRow("both")         << true  << true  << "level" << "pack"  << "pack";
}
// clang-format on

// Load starts in the shown level's folder, else the pack's; Open Folder in either window starts in
// the pack's folder, else the level's.
void TstPackView::dialogsStartInTheOpenFolders()
{
    QFETCH(bool, level);
    QFETCH(bool, pack);
    QFETCH(QString, load);
    QFETCH(QString, levelOpenFolder);
    QFETCH(QString, packOpenFolder);
    ViewFixture f;
    QTemporaryDir elsewhere;
    const QString levelFile = elsewhere.filePath(QStringLiteral("LEVL0042.HDR"));
    QVERIFY(writeFile(levelFile, headerBytes({{TribesByte, 2}})));
    if (pack)
        QVERIFY(f.open());
    if (level)
        f.editor.load(levelFile);
    const auto folder = [&](const QString &which) {
        return which == QStringLiteral("level")  ? QFileInfo(levelFile).absolutePath()
               : which == QStringLiteral("pack") ? QFileInfo(f.path(1)).absolutePath()
                                                 : QString();
    };
    ScriptedPrompts &prompts = *f.editor.prompts;
    prompts.startFolders.clear();

    f.editor.window.show();
    f.editor.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.editor.window));
    prompts.answers.push_back(std::nullopt);
    QTest::keyClick(&f.editor.window, Qt::Key_O, Qt::ControlModifier);
    prompts.answers.push_back(std::nullopt);
    QTest::keyClick(&f.editor.window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(prompts.startFolders, (QStringList{folder(load), folder(levelOpenFolder)}));

    if (pack) {
        QVERIFY(f.activate());
        prompts.answers.push_back(std::nullopt);
        QTest::keyClick(f.table(), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(prompts.startFolders.size(), 3);
        QCOMPARE(prompts.startFolders.last(), folder(packOpenFolder));
    }
}

// clang-format off
void TstPackView::helpOpensFromThePack_data()
{
    QTest::addColumn<bool>("byKey"); // F1 on the table, or Help > Help
    QTest::newRow("F1") << true;
    QTest::newRow("Help menu") << false;
}
// clang-format on

// F1 and the Help menu of the pack window start the same viewer on the same help file as the level
// window's.
void TstPackView::helpOpensFromThePack()
{
    QFETCH(bool, byKey);
    QList<HelpCommand> started;
    setProgramStarter([&started](const HelpCommand &command) {
        started.append(command);
        return true;
    });
    ViewFixture f;
    QVERIFY(f.open());
    if (byKey) {
        QTest::keyClick(f.table(), Qt::Key_F1);
    } else {
        auto *menu = f.pack()->findChild<QMenu *>(QStringLiteral("PackHelp"));
        QVERIFY(menu);
        QAction *item = nullptr;
        for (QAction *action : menu->actions())
            if (action->objectName() == QStringLiteral("PackHelpItem"))
                item = action;
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("&Help"));
        item->trigger();
    }
    setProgramStarter({});
    const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/Glimmerdeck.txt");
    QCOMPARE(started.size(), 1);
    QCOMPARE(started[0].program, QStringLiteral("xdg-open"));
    QCOMPARE(started[0].arguments, QStringList{QDir::toNativeSeparators(path)});
    QVERIFY(f.editor.prompts->messages.isEmpty());
}

// Exit from the main window asks about the pack's unsaved edits too; Cancel keeps everything.
void TstPackView::exitAsksAboutThePack()
{
    ViewFixture f;
    QVERIFY(f.open());
    f.click(0, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    QVERIFY(!stepEndsTheRun([&] { f.editor.trigger("Exit1"); }));
    QCOMPARE(f.editor.prompts->questions.size(), 1);
    QVERIFY(f.editor.prompts->questions[0].question.contains(QStringLiteral("1 level")));
    QVERIFY(f.pack()->isVisible());
    QCOMPARE(f.text(0, QStringLiteral("FOG")), QStringLiteral("on"));
}

// Files added to the folder or removed from it come and go; a file changed by another program is
// read again when its row has no unsaved edits, and marked when it has.
void TstPackView::followsTheFolder()
{
    ViewFixture f;
    QVERIFY(f.open());
    f.editor.write(headerBytes({{TribesByte, 1}}), QStringLiteral("LEVL0004.HDR"));
    QTRY_COMPARE_WITH_TIMEOUT(f.columnTexts(QStringLiteral("File")),
                              (QStringList{"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR", "LEVL0004.HDR"}), 20000);
    QVERIFY(QFile::remove(f.path(2)));
    QTRY_COMPARE_WITH_TIMEOUT(f.columnTexts(QStringLiteral("File")),
                              (QStringList{"LEVL0001.HDR", "LEVL0003.HDR", "LEVL0004.HDR"}), 20000);

    f.click(1, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    QVERIFY(writeFile(f.path(1), headerBytes({{TribesByte, 4}})));
    QVERIFY(writeFile(f.path(3), headerBytes({{TribesByte, 1}})));
    QTRY_COMPARE_WITH_TIMEOUT(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"4", "4", "1"}), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(f.cell(1, QStringLiteral("File")).data(PackModel::ChangedOnDiskRole).toBool(), 20000);
    QCOMPARE(f.text(1, QStringLiteral("FOG")), QStringLiteral("on"));
}

// clang-format off
void TstPackView::statusSaysWhatTheFolderAllows_data()
{
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("says"); // what the status bar says, after the folder's name where it names it
    QTest::newRow("inotify used up") << "used up"
                                     << "The folder is not being followed (the user's inotify instances or this "
                                        "program's open files are used up): it is looked at every 2 s.";
    QTest::newRow("no permission to list it") << "no permission" << ": " + qt_error_string(EACCES) + ". 0 levels";
    QTest::newRow("gone while open") << "gone" << ": " + qt_error_string(ENOENT) + ". 3 levels";
}
// clang-format on

// The status bar says when the folder cannot be listed, and why, rather than showing an empty
// pack; and when its files cannot be followed as they are written, how often it is looked at
// instead, which then shows a file written in place.
void TstPackView::statusSaysWhatTheFolderAllows()
{
    QFETCH(QString, trouble);
    QFETCH(QString, says);
    if (trouble == u"no permission" && ::geteuid() == 0)
        QSKIP("file modes do not bind the superuser; run as an ordinary user to see an unlistable folder");
    std::optional<WatchesUsedUp> usedUp;
    if (trouble == u"used up")
        usedUp.emplace();
    ViewFixture f;
    const QByteArray folder = QFile::encodeName(f.editor.dir.path());
    if (trouble == u"no permission")
        QCOMPARE(::chmod(folder.constData(), 0300), 0);
    QVERIFY(f.open());
    if (trouble == u"gone")
        QVERIFY(QDir(f.editor.dir.path()).removeRecursively());
    f.pack()->model().refresh();
    const QString named = trouble == u"used up" ? QString() : QStringLiteral("Cannot list ") + f.editor.dir.path();
    QTRY_VERIFY2(f.status().startsWith(named) && f.status().contains(says), qPrintable(f.status()));
    if (trouble == u"no permission")
        QCOMPARE(::chmod(folder.constData(), 0700), 0);
    if (trouble != u"used up")
        return;
    QVERIFY(HeaderFile::save(f.path(1), headerOf(headerBytes({{TribesByte, 4}}))));
    QTRY_COMPARE_WITH_TIMEOUT(f.text(0, QStringLiteral("Tribes")), QStringLiteral("4"), 20000);
}

// clang-format off
void TstPackView::reloadReadsHeldFilesAgain_data()
{
    QTest::addColumn<bool>("letGo"); // the other program lets the file go before F5
    QTest::newRow("let go") << true;
    QTest::newRow("still held") << false;
}
// clang-format on

// A file held by another program while the folder was read is a row that cannot be read; F5 reads
// every row without edits again, that one too once it is let go. A row with edits keeps them.
void TstPackView::reloadReadsHeldFilesAgain()
{
    QFETCH(bool, letGo);
    ViewFixture f;
    std::optional<OtherLock> lock(std::in_place, f.path(2));
    QVERIFY(lock->held());
    QVERIFY(f.open());
    QVERIFY(f.status().contains(QStringLiteral("1 that cannot be read")));
    QCOMPARE(f.text(1, QStringLiteral("Tribes")), QString());
    f.click(0, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    QVERIFY(writeFile(f.path(1), headerBytes({{TribesByte, 4}})));
    QVERIFY(writeFile(f.path(3), headerBytes({{TribesByte, 1}})));
    if (letGo)
        lock.reset();
    QTest::keyClick(f.table(), Qt::Key_F5);
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), (QStringList{"2", letGo ? "3" : "", "1"}));
    QCOMPARE(f.text(0, QStringLiteral("FOG")), QStringLiteral("on"));
    QVERIFY(f.cell(0, QStringLiteral("File")).data(PackModel::ChangedOnDiskRole).toBool());
    QTRY_COMPARE(f.status().contains(QStringLiteral("cannot be read")), !letGo);
    if (!letGo)
        return;
    f.click(1, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    QCOMPARE(f.text(1, QStringLiteral("FOG")), QStringLiteral("off"));
}

// Ctrl+S with four files held by another program waits for them one limit in all, not one limit
// each, then names each in the message of files not saved, whose rows keep their edits.
void TstPackView::saveAllWaitsOnceForHeldFiles()
{
    ViewFixture f;
    f.editor.write(headerBytes({{TribesByte, 1}}), QStringLiteral("LEVL0004.HDR"));
    QVERIFY(f.open());
    f.selectColumnCells(QStringLiteral("Viriri"), 0, 3);
    f.type(QStringLiteral("7"));
    QTRY_COMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"7", "7", "7", "7"}));
    std::vector<std::unique_ptr<OtherLock>> locks;
    for (int n = 1; n <= 4; ++n) {
        locks.push_back(std::make_unique<OtherLock>(f.path(n)));
        QVERIFY(locks.back()->held());
    }
    std::chrono::steady_clock::time_point now;
    int pauses = 0;
    f.pack()->model().setClock([&now] { return now; });
    f.pack()->model().setWait({std::chrono::milliseconds(5000), [&] {
                                   ++pauses;
                                   now += std::chrono::milliseconds(500);
                               }});
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(pauses, 10);
    QCOMPARE(f.editor.prompts->messages.size(), 1);
    const ShownMessage &message = f.editor.prompts->messages[0];
    for (int n = 1; n <= 4; ++n)
        QVERIFY2(message.details.contains(QStringLiteral("LEVL000%1.HDR: ").arg(n)
                                          + HeaderFile::Result{HeaderFile::LockTimedOut}.reason()),
                 qPrintable(message.details));
    QVERIFY(f.title().contains(u'*'));
    QCOMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"7", "7", "7", "7"}));
    for (int row = 0; row < 4; ++row)
        QVERIFY(f.cell(row, QStringLiteral("File")).data(PackModel::UnsavedRole).toBool());
    QCOMPARE(readFile(f.path(1)), headerBytes({{TribesByte, 2}}));
}

// Undo and redo name in the status bar the levels they passed over because their files went.
void TstPackView::undoNamesTheLevelsItPassedOver()
{
    ViewFixture f;
    QVERIFY(f.open());
    f.selectColumnCells(QStringLiteral("Viriri"), 0, 2);
    f.type(QStringLiteral("7"));
    QTRY_COMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"7", "7", "7"}));
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.title().contains(u'*'));
    QVERIFY(QFile::remove(f.path(2)));
    f.pack()->model().refresh();
    QCOMPARE(f.columnTexts(QStringLiteral("File")), (QStringList{"LEVL0001.HDR", "LEVL0003.HDR"}));
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Viriri")), (QStringList{"0", "0"}));
    QCOMPARE(f.pack()->statusBar()->currentMessage(),
             QStringLiteral("Undo passed over levels whose files are gone or cannot be read: LEVL0002.HDR"));
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.pack()->statusBar()->currentMessage(),
             QStringLiteral("Redo passed over levels whose files are gone or cannot be read: LEVL0002.HDR"));
}

// clang-format off
void TstPackView::enterOnANameOpensTheLevel_data()
{
    QTest::addColumn<bool>("mainHasEdits");
    QTest::addColumn<bool>("rowHasEdits");
    QTest::addColumn<QList<Prompts::Answer>>("answers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("plain") << false << false << QList<Prompts::Answer>{} << true;
    QTest::newRow("main window's edits discarded") << true << false << QList{Prompts::Answer::Discard} << true;
    QTest::newRow("main window's edits kept") << true << false << QList{Prompts::Answer::Cancel} << false;
    QTest::newRow("row saved first") << false << true << QList{Prompts::Answer::Save} << true;
    QTest::newRow("row's edits kept") << false << true << QList{Prompts::Answer::Cancel} << false;
}
// clang-format on

// Enter on a row's name opens that level in the main window, asking first about unsaved edits there
// as Load does, and about the row's own unsaved edits, which are saved before it opens.
void TstPackView::enterOnANameOpensTheLevel()
{
    QFETCH(bool, mainHasEdits);
    QFETCH(bool, rowHasEdits);
    QFETCH(QList<Prompts::Answer>, answers);
    QFETCH(bool, opens);
    ViewFixture f;
    const QString other = f.editor.write(headerBytes({{TribesByte, 1}}), QStringLiteral("other.hdr"));
    f.editor.load(other);
    if (mainHasEdits)
        f.editor.click("Command1");
    QVERIFY(f.open());
    if (rowHasEdits) {
        f.click(1, QStringLiteral("FOG"));
        QTest::keyClick(f.table(), Qt::Key_Space);
    }
    f.click(1, QStringLiteral("File"));
    f.editor.prompts->replies.assign(answers.begin(), answers.end());
    QTest::keyClick(f.table(), Qt::Key_Return);
    QCOMPARE(f.editor.prompts->questions.size(), answers.size());
    QCOMPARE(f.editor.window.currentFile(), opens ? f.path(2) : other);
    if (rowHasEdits) {
        QCOMPARE(readFile(f.path(2)).at(FogByte), char(opens ? 0 : FogBit));
        QCOMPARE(f.cell(1, QStringLiteral("File")).data(PackModel::UnsavedRole).toBool(), !opens);
    }
    if (opens)
        QCOMPARE(f.editor.window.header().copyOut(), readFile(f.path(2)).left(616));
}

// clang-format off
void TstPackView::linksAreNeverWrittenThrough_data()
{
    QTest::addColumn<QString>("target"); // "@" stands for a file outside the folder
    QTest::addColumn<bool>("inside");    // the link leads to a header of the folder
    QTest::newRow("a link out") << "@" << false;
    QTest::newRow("a link in") << "LEVL0001.HDR" << true;
    QTest::newRow("a dangling link") << "gone.HDR" << false;
}
// clang-format on

// A folder from elsewhere holding a link: the row shows the link and where it leads, and select
// all, Space and Save All leave the file outside as it was and the link as a link; a link to a
// header of the folder shows that header's values, changed through its own row only.
void TstPackView::linksAreNeverWrittenThrough()
{
    QFETCH(QString, target);
    QFETCH(bool, inside);
    ViewFixture f;
    Stranger stranger;
    QVERIFY(stranger.write());
    target.replace(u'@', stranger.path);
    QVERIFY(makeLink(target, f.path(4)));
    QVERIFY(f.open());
    QTest::keyClick(f.table(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_Space);
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readFile(stranger.path), stranger.bytes);
    QCOMPARE(linkTarget(f.path(4)), target);
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QVERIFY(f.editor.prompts->questions.isEmpty());
    QVERIFY(!f.title().contains(u'*'));
    QCOMPARE(readFile(f.path(1)).at(FogByte) & FogBit, FogBit);
    QCOMPARE(readFile(f.path(1)).mid(TribesByte + 1), readFile(f.path(3)).mid(TribesByte + 1));

    const QModelIndex name = f.cell(3, QStringLiteral("File"));
    QCOMPARE(name.data().toString(), QStringLiteral("LEVL0004.HDR → ") + target);
    const QString tip = name.data(Qt::ToolTipRole).toString();
    QVERIFY2(
        tip.contains(inside ? QStringLiteral("LEVL0001.HDR's own row") : QStringLiteral("neither reads nor writes")),
        qPrintable(tip));
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "on", "on", inside ? "on" : ""}));
    QCOMPARE(f.text(3, QStringLiteral("Tribes")), inside ? QStringLiteral("2") : QString());
    QVERIFY(!(f.cell(3, QStringLiteral("Tribes")).flags() & Qt::ItemIsEditable));
}

// clang-format off
void TstPackView::enterOnALink_data()
{
    QTest::addColumn<QString>("target"); // "@" stands for a file outside the folder
    QTest::addColumn<int>("opens");      // the level the main window shows afterwards; 0 for none
    QTest::newRow("a link in") << "LEVL0002.HDR" << 2;
    QTest::newRow("a link out") << "@" << 0;
    QTest::newRow("a dangling link") << "gone.HDR" << 0;
}
// clang-format on

// Enter on a link's name opens the header it leads to in the folder; a link that leads anywhere
// else is not opened, and a message says so.
void TstPackView::enterOnALink()
{
    QFETCH(QString, target);
    QFETCH(int, opens);
    ViewFixture f;
    Stranger stranger;
    QVERIFY(stranger.write());
    target.replace(u'@', stranger.path);
    QVERIFY(makeLink(target, f.path(4)));
    const QString other = f.editor.write(headerBytes({{TribesByte, 1}}), QStringLiteral("other.hdr"));
    f.editor.load(other);
    QVERIFY(f.open());
    f.click(3, QStringLiteral("File"));
    QTest::keyClick(f.table(), Qt::Key_Return);
    QCOMPARE(f.editor.window.currentFile(), opens ? f.path(opens) : other);
    QCOMPARE(f.editor.prompts->messages.size(), opens ? 0 : 1);
    if (!opens)
        QVERIFY2(f.editor.prompts->messages[0].text.contains(QStringLiteral("LEVL0004.HDR")),
                 qPrintable(f.editor.prompts->messages[0].text));
    QCOMPARE(readFile(stranger.path), stranger.bytes);
}

void TstPackView::bothWindowsShowOneLevel_data()
{
    QTest::addColumn<bool>("saveInPack");
    QTest::newRow("Save in the level window") << false;
    QTest::newRow("Save All in the pack") << true;
}

// A level open in both windows is one document: the table marks it, an edit in either shows in the
// other before any save (in the level window as a redraw of what changed, not a load's
// refresh), and Save in either writes both windows' edits without asking; a later look at the
// folder takes that save for our own, so the next save asks nothing either.
void TstPackView::bothWindowsShowOneLevel()
{
    QFETCH(bool, saveInPack);
    ViewFixture f;
    QVERIFY(openInBoth(f, 1));
    for (int row = 0; row < 3; ++row)
        QCOMPARE(f.cell(row, QStringLiteral("File")).data(PackModel::OpenInLevelWindowRole).toBool(), row == 1);
    QVERIFY(f.text(1, QStringLiteral("File")).contains(QStringLiteral("open in the level window")));

    f.editor.click("Nothing1");
    f.editor.click("Command1");
    QCOMPARE(f.text(1, QStringLiteral("FOG")), QStringLiteral("off"));
    QVERIFY(f.cell(1, QStringLiteral("File")).data(PackModel::UnsavedRole).toBool());
    QVERIFY(f.editor.title().endsWith(u'*'));
    QVERIFY(f.activate());
    f.click(1, QStringLiteral("Tribes"));
    f.type(QStringLiteral("4"));
    QTRY_COMPARE(quint8(levelRecord(f).at(TribesByte)), quint8(4));
    QCOMPARE(f.editor.get<QLabel>("Tribes")->text(), QStringLiteral("4"));
    QCOMPARE(f.editor.window.history().stack().count(), 1);
    QCOMPARE(f.editor.window.model().guestStep(), 1);

    if (saveInPack)
        QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    else
        f.editor.trigger("Save1");
    const QByteArray written = readFile(f.path(2));
    QCOMPARE(written.at(FogByte) & FogBit, 0);
    QCOMPARE(quint8(written.at(TribesByte)), quint8(4));
    QVERIFY(f.editor.prompts->questions.isEmpty());
    QVERIFY(!f.editor.title().contains(u'*'));
    QVERIFY(!f.cell(1, QStringLiteral("File")).data(PackModel::UnsavedRole).toBool());

    f.pack()->model().refresh();
    QVERIFY(!f.cell(1, QStringLiteral("File")).data(PackModel::ChangedOnDiskRole).toBool());
    QVERIFY(f.activate());
    f.click(1, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    QCOMPARE(levelRecord(f).at(FogByte) & FogBit, FogBit);
    f.editor.trigger("Save1");
    QCOMPARE(readFile(f.path(2)).at(FogByte) & FogBit, FogBit);
    QVERIFY(f.editor.prompts->questions.isEmpty());
}

void TstPackView::flippingTwiceLeavesNeitherUnsaved_data()
{
    QTest::addColumn<bool>("inPack");
    QTest::newRow("in the level window") << false;
    QTest::newRow("in the pack") << true;
}

// Unsaved means the record differs from its clean baseline in both windows: a setting flipped twice,
// in either, leaves neither window marked.
void TstPackView::flippingTwiceLeavesNeitherUnsaved()
{
    QFETCH(bool, inPack);
    ViewFixture f;
    QVERIFY(openInBoth(f, 1));
    for (int flip = 0; flip < 2; ++flip) {
        if (inPack) {
            QVERIFY(f.activate());
            f.click(1, QStringLiteral("FOG"));
            QTest::keyClick(f.table(), Qt::Key_Space);
        } else {
            f.editor.click("Command1");
        }
        QCOMPARE(f.editor.title().endsWith(u'*'), flip == 0);
        QCOMPARE(f.cell(1, QStringLiteral("File")).data(PackModel::UnsavedRole).toBool(), flip == 0);
        QCOMPARE(f.title().contains(u'*'), flip == 0);
    }
    QCOMPARE(f.editor.title(), QStringLiteral("LEVL0002.HDR"));
}

// The level window's load repairs a tribe count of 6 and an alliance's missing second bit; the pack
// then shows the repaired values, not marked unsaved, and a save with another edit writes them.
void TstPackView::repairedLevelInThePack()
{
    ViewFixture f;
    const Expected::AllianceRow &alliance = Expected::Alliances[0];
    f.editor.write(headerBytes({{TribesByte, 6}, {alliance.first, alliance.firstBit}}), QStringLiteral("LEVL0004.HDR"));
    QVERIFY(openInBoth(f, 3));
    QCOMPARE(f.editor.title(), QStringLiteral("LEVL0004.HDR"));
    QCOMPARE(f.text(3, QStringLiteral("Tribes")), QStringLiteral("1"));
    QVERIFY(f.cell(3, QStringLiteral("Tribes")).data(PackModel::NoteRole).toString().isEmpty());
    QVERIFY(!f.cell(3, QStringLiteral("File")).data(PackModel::UnsavedRole).toBool());
    QVERIFY(!f.title().contains(u'*'));

    f.click(3, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    const QByteArray written = readFile(f.path(4));
    QCOMPARE(quint8(written.at(TribesByte)), quint8(1));
    QCOMPARE(quint8(written.at(alliance.second)) & alliance.secondBit, alliance.secondBit);
    QCOMPARE(written.at(FogByte) & FogBit, FogBit);
}

void TstPackView::undoPassesOverTheOtherWindowsChange_data()
{
    QTest::addColumn<bool>("undoInPack");
    QTest::newRow("undo in the pack") << true;
    QTest::newRow("undo in the level window") << false;
}

// Each window's Undo takes back its own last step, leaving a field the other window changed since
// as it is and naming the level it passed over; a pack step is undone in its other levels.
void TstPackView::undoPassesOverTheOtherWindowsChange()
{
    QFETCH(bool, undoInPack);
    ViewFixture f;
    QVERIFY(openInBoth(f, 1));
    if (undoInPack) {
        f.editor.click("Command1");
        QVERIFY(f.activate());
        f.selectColumnCells(QStringLiteral("FOG"), 0, 2);
        QTest::keyClick(f.table(), Qt::Key_Space);
        QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "on", "on"}));
        f.editor.click("Command1");
        QVERIFY(f.activate());
        QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"off", "off", "off"}));
        QCOMPARE(f.pack()->statusBar()->currentMessage(),
                 QStringLiteral("Undo passed over settings changed since in the level window or by another "
                                "program: LEVL0002.HDR"));
        QVERIFY2(f.pack()->model().undoStack().redoText().endsWith(QStringLiteral("(passed over LEVL0002.HDR)")),
                 qPrintable(f.pack()->model().undoStack().redoText()));
        return;
    }
    f.editor.click("Command1");
    QVERIFY(f.activate());
    f.click(1, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    f.editor.trigger("Undo1");
    QCOMPARE(levelRecord(f).at(FogByte) & FogBit, FogBit);
    QCOMPARE(f.text(1, QStringLiteral("FOG")), QStringLiteral("on"));
    const QString redo = f.editor.window.findChild<QAction *>(QStringLiteral("Redo1"))->text();
    QVERIFY2(redo.endsWith(QStringLiteral("(passed over LEVL0002.HDR)")), qPrintable(redo));
}

// Closing the pack asks only about the levels the level window does not show; the level window's
// level keeps its edits there, whichever window made them.
void TstPackView::closingThePackKeepsTheLevelWindowsEdits()
{
    ViewFixture f;
    QVERIFY(openInBoth(f, 1));
    for (int row = 0; row < 2; ++row) {
        f.click(row, QStringLiteral("FOG"));
        QTest::keyClick(f.table(), Qt::Key_Space);
    }
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), (QStringList{"on", "off", "off"}));
    f.editor.prompts->replies.assign(1, Prompts::Answer::Discard);
    QVERIFY(f.pack()->close());
    QCOMPARE(f.editor.prompts->questions.size(), 1);
    QVERIFY2(f.editor.prompts->questions.front().question.contains(QStringLiteral("1 level")),
             qPrintable(f.editor.prompts->questions.front().question));
    QVERIFY(f.editor.title().endsWith(u'*'));
    f.editor.trigger("Save1");
    QCOMPARE(readFile(f.path(2)).at(FogByte) & FogBit, 0);
    QCOMPARE(readFile(f.path(1)).at(FogByte) & FogBit, 0);
}

// Another level opened in the level window leaves the one it showed with its edits in the pack,
// asking nothing; loading it again brings them back to the level window, and Save All writes them.
void TstPackView::anotherLevelLeavesTheEditsInThePack()
{
    ViewFixture f;
    QVERIFY(openInBoth(f, 1));
    f.editor.click("Command1");
    QVERIFY(f.activate());
    f.click(2, QStringLiteral("File"));
    QTest::keyClick(f.table(), Qt::Key_Return);
    QCOMPARE(f.editor.window.currentFile(), f.path(3));
    QVERIFY(f.editor.prompts->questions.isEmpty());
    QVERIFY(f.cell(1, QStringLiteral("File")).data(PackModel::UnsavedRole).toBool());
    QCOMPARE(f.text(1, QStringLiteral("FOG")), QStringLiteral("off"));
    QVERIFY(f.cell(2, QStringLiteral("File")).data(PackModel::OpenInLevelWindowRole).toBool());

    f.editor.load(f.path(2));
    QCOMPARE(levelRecord(f).at(FogByte) & FogBit, 0);
    QCOMPARE(f.editor.title(), QStringLiteral("LEVL0002.HDR*"));
    QVERIFY(f.editor.prompts->questions.isEmpty());
    QVERIFY(f.activate());
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(readFile(f.path(2)).at(FogByte) & FogBit, 0);
    QCOMPARE(f.editor.title(), QStringLiteral("LEVL0002.HDR"));
}

// Once the pack shows another folder, the level window's level is its own again: loading another
// level asks about its edits, as it does without a pack.
void TstPackView::anotherFolderLeavesTheLevelToItsWindow()
{
    ViewFixture f;
    QVERIFY(openInBoth(f, 1));
    f.editor.click("Command1");
    QTemporaryDir other;
    QVERIFY(writeFile(other.filePath(QStringLiteral("LEVL0002.HDR")), headerBytes({})));
    f.editor.prompts->answers.push_back(other.path());
    f.pack()->findChild<QAction *>(QStringLiteral("PackOpenFolder"))->trigger();
    QVERIFY(!f.cell(0, QStringLiteral("File")).data(PackModel::OpenInLevelWindowRole).toBool());
    QVERIFY(f.editor.prompts->questions.isEmpty());
    f.editor.prompts->replies.assign(1, Prompts::Answer::Cancel);
    f.editor.prompts->answers.push_back(f.path(1));
    f.editor.trigger("Load1");
    QCOMPARE(f.editor.prompts->questions.size(), 1);
    QCOMPARE(f.editor.window.currentFile(), f.path(2));
}

// Exit asks about every unsaved level, each once: the level window about the level both windows
// show, the pack about its other levels.
void TstPackView::exitAsksAboutEachLevelOnce()
{
    ViewFixture f;
    QVERIFY(openInBoth(f, 1));
    f.click(0, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    f.click(1, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    f.editor.prompts->replies = {Prompts::Answer::Discard, Prompts::Answer::Cancel};
    QVERIFY(!stepEndsTheRun([&] { f.editor.trigger("Exit1"); }));
    QCOMPARE(f.editor.prompts->questions.size(), 2);
    QVERIFY(f.editor.prompts->questions[0].question.contains(QStringLiteral("LEVL0002.HDR")));
    QVERIFY2(f.editor.prompts->questions[1].question.contains(QStringLiteral("1 level")),
             qPrintable(f.editor.prompts->questions[1].question));
}

// A level the level window already shows, with unsaved edits, is found in a folder opened later:
// its row is marked, shows those edits, and the pack asks nothing about them when it closes.
void TstPackView::levelLoadedBeforeThePackOpens()
{
    ViewFixture f;
    f.editor.load(f.path(2));
    f.editor.click("Command1");
    QVERIFY(f.open());
    QVERIFY(f.cell(1, QStringLiteral("File")).data(PackModel::OpenInLevelWindowRole).toBool());
    QVERIFY(f.cell(1, QStringLiteral("File")).data(PackModel::UnsavedRole).toBool());
    QCOMPARE(f.text(1, QStringLiteral("FOG")), QStringLiteral("off"));
    QVERIFY(f.title().contains(u'*'));
    QVERIFY(f.pack()->close());
    QVERIFY(f.editor.prompts->questions.isEmpty());
    QVERIFY(f.editor.title().endsWith(u'*'));
}

QTEST_MAIN(TstPackView)
#include "tst_packview.moc"
