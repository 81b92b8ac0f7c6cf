// SPDX-License-Identifier: MIT
// The pack view's filter through its keys: Ctrl+F, typing, the rows shown and the status bar, a
// wrong term, edits and pastes that reach only the rows shown, undo and Save All over hidden rows,
// and Escape. The model tester watches the filtering table throughout.

#include "packfixture.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QUrl>

#include <memory>

#include <sys/stat.h>

namespace {

// Where the fields the tests read are stored.
constexpr int BlastByte = 0, BlastBit = 0x04;
constexpr int VolcanoByte = 2, VolcanoBit = 0x01;
constexpr int FogByte = 98, FogBit = 0x01;
constexpr int TribesByte = 88;

// A main window with scripted prompts and a pack of four headers and a file that cannot be read:
// LEVL0001.HDR (Volcano on, 2 tribes), LEVL0002.HDR (FOG on, 4 tribes), LEVL0003.HDR (Volcano on,
// 4 tribes), LEVL0004.HDR (3 tribes) and LEVL0005.HDR, a named pipe.
class FilterFixture : public PackFixture
{
public:
    FilterFixture()
    {
        bytes = {headerBytes({{VolcanoByte, VolcanoBit}, {TribesByte, 2}}),
                 headerBytes({{FogByte, FogBit}, {TribesByte, 4}}),
                 headerBytes({{VolcanoByte, VolcanoBit}, {TribesByte, 4}}), headerBytes({{TribesByte, 3}})};
        writeLevels(bytes);
        ::mkfifo(QFile::encodeName(path(5)).constData(), 0644);
        editor.window.setLockWait(std::chrono::milliseconds(200));
    }

    // Opens the folder as the File menu does, sets the model tester on the table and waits until
    // the pack window has the keyboard.
    bool open()
    {
        if (!openFolder())
            return false;
        tester = std::make_unique<QAbstractItemModelTester>(table()->model(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        return activate();
    }

    QLineEdit *field() const { return pack()->findChild<QLineEdit *>(QStringLiteral("PackFilter")); }

    // Ctrl+F from the table, then the text typed key by key into whatever has the keyboard.
    void filter(const QString &text) const
    {
        QTest::keyClick(table(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }

    // The names of the rows the table shows, top to bottom.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            names << table()->model()->index(row, PackModel::NameColumn).data(PackModel::ValueRole).toString();
        return names;
    }

    // A field's stored value in the pack's row of file n, shown or not.
    int value(int n, int column) const
    {
        return pack()->model().index(n - 1, column).data(PackModel::ValueRole).toInt();
    }

    QList<QByteArray> bytes;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

class TstPackFilter : public QObject
{
    Q_OBJECT

private slots:
    void keepsTheRowsThatMatch_data();
    void keepsTheRowsThatMatch();
    void wrongTermKeepsTheFilterBefore();
    void escapeClearsAndEnterOrDownGoToTheTable();
    void editsReachOnlyShownRows();
    void commandsReachOnlyShownRows_data();
    void commandsReachOnlyShownRows();
    void droppedHiddenLevelOpens();
    void pasteByNamesOfHiddenLevels_data();
    void pasteByNamesOfHiddenLevels();
};

// clang-format off
void TstPackFilter::keepsTheRowsThatMatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("spanned"); // the shown row that says why its file cannot be read; -1 for none
    QTest::newRow("name text in another case")
        << "levl0004" << QStringList{"LEVL0004.HDR"} << "1 of 5 levels shown, 1 that cannot be read" << -1;
    QTest::newRow("the name of the file that cannot be read")
        << "5.hdr" << QStringList{"LEVL0005.HDR"} << "1 of 5 levels shown, 1 that cannot be read" << 0;
    QTest::newRow("a term")
        << "spell.volcano=on" << QStringList{"LEVL0001.HDR", "LEVL0003.HDR"}
        << "2 of 5 levels shown, 1 that cannot be read" << -1;
    QTest::newRow("two terms")
        << "spell.volcano=on tribes=4" << QStringList{"LEVL0003.HDR"}
        << "1 of 5 levels shown, 1 that cannot be read" << -1;
    QTest::newRow("a pattern and a word")
        << "spell.*=off l000" << QStringList{"LEVL0002.HDR", "LEVL0004.HDR"}
        << "2 of 5 levels shown, 1 that cannot be read" << -1;
    QTest::newRow("nothing matches")
        << "tribes=1" << QStringList{} << "0 of 5 levels shown, 1 that cannot be read" << -1;
}
// clang-format on

// Ctrl+F takes the keyboard to the filter, and the table keeps, as each key is typed, the rows that
// match; the status bar counts them against the pack. The row whose file cannot be read keeps its
// message across its value cells wherever it now stands.
void TstPackFilter::keepsTheRowsThatMatch()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    QFETCH(QString, status);
    QFETCH(int, spanned);
    FilterFixture f;
    QVERIFY(f.open());
    QCOMPARE(f.status(), QStringLiteral("5 levels, 1 that cannot be read"));
    QVERIFY(!f.field()->placeholderText().isEmpty());
    f.filter(typed);
    QCOMPARE(QApplication::focusWidget(), f.field());
    QCOMPARE(f.field()->text(), typed);
    QCOMPARE(f.shown(), shown);
    QCOMPARE(f.status(), status);
    for (int row = 0; row < shown.size(); ++row)
        QCOMPARE(f.table()->columnSpan(row, PackModel::NameColumn + 1) > 1, row == spanned);
}

// A term that is wrong leaves the rows of the filter before it, and the field and the status bar
// say why until the text is a filter again.
void TstPackFilter::wrongTermKeepsTheFilterBefore()
{
    FilterFixture f;
    QVERIFY(f.open());
    f.filter(QStringLiteral("tribes=4"));
    QCOMPARE(f.shown(), QStringList({"LEVL0002.HDR", "LEVL0003.HDR"}));
    QVERIFY(f.field()->toolTip().isEmpty());
    QTest::keyClick(f.field(), Qt::Key_Backspace);
    QTest::keyClick(f.field(), '9');
    const QString why = QStringLiteral("tribes=9: tribes takes a number from 1 to 4, not \"9\"");
    QCOMPARE(f.shown(), QStringList({"LEVL0002.HDR", "LEVL0003.HDR"}));
    QVERIFY2(f.field()->toolTip().contains(why), qPrintable(f.field()->toolTip()));
    QVERIFY2(f.pack()->statusBar()->currentMessage().contains(why),
             qPrintable(f.pack()->statusBar()->currentMessage()));
    QTest::keyClick(f.field(), Qt::Key_Backspace);
    QTest::keyClick(f.field(), '3');
    QCOMPARE(f.shown(), QStringList({"LEVL0004.HDR"}));
    QVERIFY(f.field()->toolTip().isEmpty());
    QVERIFY(f.pack()->statusBar()->currentMessage().isEmpty());
    QCOMPARE(f.status(), QStringLiteral("1 of 5 levels shown, 1 that cannot be read"));
}

// Escape empties the filter and gives the keyboard back to the table, which shows every row again;
// Down and Enter give it back and keep the filter.
void TstPackFilter::escapeClearsAndEnterOrDownGoToTheTable()
{
    FilterFixture f;
    QVERIFY(f.open());
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Return}) {
        f.filter(QStringLiteral("0003"));
        QTest::keyClick(f.field(), key);
        QCOMPARE(QApplication::focusWidget(), f.table());
        QCOMPARE(f.field()->text(), QStringLiteral("0003"));
        QCOMPARE(f.shown(), QStringList({"LEVL0003.HDR"}));
        QVERIFY(f.table()->currentIndex().isValid());
    }
    QTest::keyClick(f.table(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(f.field()->selectedText(), QStringLiteral("0003"));
    QTest::keyClick(f.field(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), f.table());
    QVERIFY(f.field()->text().isEmpty());
    QCOMPARE(f.shown().size(), 5);
    QCOMPARE(f.status(), QStringLiteral("5 levels, 1 that cannot be read"));
}

// Ctrl+A with Space, and Ctrl+Space with Space, change only the rows shown. A row that no longer
// matches stays until the filter is applied again by Enter; undo reaches rows the filter hides, and
// Save All writes every row with edits, shown or hidden.
void TstPackFilter::editsReachOnlyShownRows()
{
    FilterFixture f;
    QVERIFY(f.open());
    const int volcano = f.column(QStringLiteral("Volcano"));
    const int fog = f.column(QStringLiteral("FOG"));
    QVERIFY(volcano > 0 && fog > 0);

    const int blast = f.column(QStringLiteral("Blast"));
    f.filter(QStringLiteral("tribes=4"));
    QTest::keyClick(f.field(), Qt::Key_Down);
    QTest::keyClick(f.table(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_Space);
    const QList<QList<int>> flags = {{0, 0, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}}; // Blast, FOG, Volcano
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(QList<int>({f.value(n, blast), f.value(n, fog), f.value(n, volcano)}), flags[n - 1]);

    f.filter(QStringLiteral("spell.volcano=on"));
    QTest::keyClick(f.field(), Qt::Key_Return);
    QCOMPARE(f.shown(), QStringList({"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"}));
    f.table()->setCurrentIndex(f.table()->model()->index(0, volcano));
    QTest::keyClick(f.table(), Qt::Key_Space, Qt::ControlModifier);
    QTest::keyClick(f.table(), Qt::Key_Space);
    for (int n = 1; n <= 4; ++n)
        QCOMPARE(f.value(n, volcano), 0);
    QCOMPARE(f.shown(), QStringList({"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"}));

    QTest::keyClick(f.table(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(f.field(), Qt::Key_Return);
    QCOMPARE(f.shown(), QStringList());
    QCOMPARE(f.status(), QStringLiteral("0 of 5 levels shown, 3 with unsaved edits, 1 that cannot be read"));
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.value(1, volcano), 1);
    QCOMPARE(f.value(2, volcano), 1);
    QCOMPARE(f.value(3, volcano), 1);
    QCOMPARE(f.shown(), QStringList());

    f.filter(QStringLiteral("0004"));
    QTest::keyClick(f.field(), Qt::Key_Return);
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QVERIFY(!f.pack()->model().hasUnsavedEdits());
    QCOMPARE(readFile(f.path(1)), f.bytes[0]);
    for (int n : {2, 3}) {
        const QByteArray saved = readFile(f.path(n));
        QCOMPARE(saved.at(TribesByte), 4);
        QCOMPARE(quint8(saved.at(BlastByte)) & BlastBit, BlastBit);
        QCOMPARE(quint8(saved.at(FogByte)) & FogBit, FogBit);
        QCOMPARE(quint8(saved.at(VolcanoByte)) & VolcanoBit, VolcanoBit);
    }
    QCOMPARE(readFile(f.path(4)), f.bytes[3]);
}

// clang-format off
void TstPackFilter::commandsReachOnlyShownRows_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Space") << "space";
    QTest::newRow("Set on") << "set on";
    QTest::newRow("Set to") << "set to";
    QTest::newRow("one value pasted") << "paste one";
    QTest::newRow("a block pasted by position") << "paste block";
}
// clang-format on

// With a hidden row between two shown ones, each command on the column's selected cells, and a
// block pasted by position, changes the shown rows and passes over the hidden one.
void TstPackFilter::commandsReachOnlyShownRows()
{
    QFETCH(QString, command);
    FilterFixture f;
    QVERIFY(f.open());
    const int blast = f.column(QStringLiteral("Blast"));
    f.filter(QStringLiteral("spell.volcano=on"));
    QTest::keyClick(f.field(), Qt::Key_Return);
    QCOMPARE(f.shown(), QStringList({"LEVL0001.HDR", "LEVL0003.HDR"}));
    f.table()->setCurrentIndex(f.table()->model()->index(0, blast));
    QTest::keyClick(f.table(), Qt::Key_Space, Qt::ControlModifier);
    if (command == u"space") {
        QTest::keyClick(f.table(), Qt::Key_Space);
    } else if (command == u"set on") {
        f.pack()->findChild<QAction *>(QStringLiteral("PackSetOn"))->trigger();
    } else if (command == u"set to") {
        f.editor.prompts->answers.push_back(QStringLiteral("on"));
        f.pack()->findChild<QAction *>(QStringLiteral("PackSetTo"))->trigger();
        QCOMPARE(f.editor.prompts->textsAskedFor.size(), 1);
        QVERIFY2(f.editor.prompts->textsAskedFor[0].contains(QStringLiteral("2 levels")),
                 qPrintable(f.editor.prompts->textsAskedFor[0]));
    } else {
        QGuiApplication::clipboard()->setText(command == u"paste one" ? QStringLiteral("on")
                                                                      : QStringLiteral("on\r\non\r\n"));
        QTest::keyClick(f.table(), Qt::Key_V, Qt::ControlModifier);
    }
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QCOMPARE(f.pack()->model().undoStack().count(), 1);
    QCOMPARE(QList<int>({f.value(1, blast), f.value(2, blast), f.value(3, blast), f.value(4, blast)}),
             QList<int>({1, 0, 1, 0}));
}

// A level's file dropped on the pack opens in the level window also while the filter hides its row.
void TstPackFilter::droppedHiddenLevelOpens()
{
    FilterFixture f;
    QVERIFY(f.open());
    f.filter(QStringLiteral("0001"));
    QCOMPARE(f.shown(), QStringList({"LEVL0001.HDR"}));
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(f.path(2))});
    const QPoint middle = f.pack()->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.pack(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent dropped(QPointF(middle), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.pack(), &dropped);
    delete data;
    QCOMPARE(f.editor.window.currentFile(), f.path(2));
    QVERIFY(f.pack()->model().index(1, PackModel::NameColumn).data(PackModel::OpenInLevelWindowRole).toBool());
}

// clang-format off
void TstPackFilter::pasteByNamesOfHiddenLevels_data()
{
    QTest::addColumn<QString>("how"); // names: a paste by names; keys: a copy with names; table: Apply Table
    QTest::addColumn<bool>("hiddenNamed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("names, only shown levels") << "names" << false << "";
    QTest::newRow("names, a hidden level")    << "names" << true
        << "The pasted text names \"LEVL0004.HDR\", which the filter hides. Nothing was pasted.";
    QTest::newRow("keys, a hidden level")     << "keys"  << true
        << "The pasted text names \"LEVL0004.HDR\", which the filter hides. Nothing was pasted.";
    QTest::newRow("table, only shown levels") << "table" << false << "";
    QTest::newRow("table, a hidden level")    << "table" << true
        << "t.csv: row 3: \"LEVL0004.HDR\" is a level the filter hides. Nothing was applied.";
}
// clang-format on

// A block pasted by names or keys, or a table applied, goes to the levels shown; one that names a
// level the filter hides is refused, naming it, and nothing changes.
void TstPackFilter::pasteByNamesOfHiddenLevels()
{
    QFETCH(QString, how);
    QFETCH(bool, hiddenNamed);
    QFETCH(QString, refusal);
    FilterFixture f;
    QVERIFY(f.open());
    const QString separator = how == u"table" ? QStringLiteral(",") : QStringLiteral("\t");
    QString text = how == u"names" ? QString() : QStringLiteral("file%1spell.blast\r\n").arg(separator);
    text += QStringLiteral("LEVL0003.HDR%1on\r\n").arg(separator);
    if (hiddenNamed)
        text += QStringLiteral("LEVL0004.HDR%1on\r\n").arg(separator);
    QTemporaryDir tables;
    f.filter(QStringLiteral("spell.volcano=on"));
    QTest::keyClick(f.field(), Qt::Key_Return);
    if (how == u"table") {
        const QString table = tables.filePath(QStringLiteral("t.csv"));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        file.close();
        f.editor.prompts->answers.push_back(table);
        f.pack()->findChild<QAction *>(QStringLiteral("PackApplyTable"))->trigger();
    } else {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(f.table(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f.table(), Qt::Key_V, Qt::ControlModifier);
    }
    const int blast = f.column(QStringLiteral("Blast"));
    if (hiddenNamed) {
        QCOMPARE(f.editor.prompts->messages.size(), 1);
        QCOMPARE(f.editor.prompts->messages[0].text, refusal);
        QCOMPARE(f.pack()->model().undoStack().count(), 0);
    } else {
        QVERIFY(f.editor.prompts->messages.isEmpty());
        QCOMPARE(f.pack()->model().undoStack().count(), 1);
    }
    QCOMPARE(f.value(3, blast), hiddenNamed ? 0 : 1);
    QCOMPARE(f.value(4, blast), 0);
}

QTEST_MAIN(TstPackFilter)
#include "tst_packfilter.moc"
