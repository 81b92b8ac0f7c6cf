// SPDX-License-Identifier: MIT
// The pack view's tables of settings through its File menu and keys: Export Table writes what the
// table shows, as glimmerdeck-hdr show --csv writes the saved files, and Apply Table reads a table
// back as one step, or refuses it whole.

#include "packfixture.h"

#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QStatusBar>
#include <QUndoStack>

#include <sys/stat.h>

namespace {

constexpr int FogByte = 98, FogBit = 0x01;
constexpr int TribesByte = 88;

const QString Title = QStringLiteral("Glimmerdeck pack");

// A main window with scripted prompts and a folder of three headers: LEVL0001.HDR to LEVL0003.HDR
// with tribe counts 2, 3 and 4, fog on in the second alone.
class TablesFixture : public PackFixture
{
public:
    TablesFixture()
    {
        writeLevels({headerBytes({{TribesByte, 2}}), headerBytes({{TribesByte, 3}, {FogByte, FogBit}}),
                     headerBytes({{TribesByte, 4}})});
    }

    QString folder() const { return QDir::toNativeSeparators(editor.dir.path()); }

    // Runs an item of the pack window's File menu, answering its file dialog with answer.
    void fileMenu(const char *item, const QString &answer)
    {
        editor.prompts->answers.push_back(answer);
        auto *menu = pack()->findChild<QMenu *>(QStringLiteral("PackFile"));
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->objectName() == QLatin1StringView(item)) {
                action->trigger();
                return;
            }
        }
        QFAIL(item);
    }
};

// Runs glimmerdeck-hdr in folder; its standard output, or nothing when it failed.
std::optional<QByteArray> hdr(const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(GLIMMERDECK_HDR), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

// The cells of one CSV line by the header line's keys, for the lines export writes (no quotes).
QString cellOf(const QByteArray &csv, int line, const QByteArray &key)
{
    const QList<QByteArray> lines = csv.split('\n');
    const qsizetype column = lines.value(0).trimmed().split(',').indexOf(key);
    return QString::fromUtf8(lines.value(line).trimmed().split(',').value(column));
}

} // namespace

class TstPackTables : public QObject
{
    Q_OBJECT

private slots:
    void exportWritesWhatTheTableShows_data();
    void exportWritesWhatTheTableShows();
    void appliedTableIsOneStep();
    void appliedTableReachesTheLevelWindow();
    void refusedTableChangesNothing_data();
    void refusedTableChangesNothing();
};

void TstPackTables::exportWritesWhatTheTableShows_data()
{
    QTest::addColumn<int>("sorts");        // Ctrl+T in the Tribes column: none, ascending, descending
    QTest::addColumn<bool>("rowsLeftOut"); // a link and a file that cannot be read are rows too
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("status");
    const QString written = QStringLiteral("3 levels written to %1");
    QTest::newRow("by name") << 0 << false << QStringList{"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"} << written;
    QTest::newRow("by tribes, from most")
        << 2 << false << QStringList{"LEVL0003.HDR", "LEVL0002.HDR", "LEVL0001.HDR"} << written;
    QTest::newRow("without a link and a file that cannot be read")
        << 0 << true << QStringList{"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"}
        << written + QStringLiteral("; 2 rows left out, links or files that could not be read");
}

// Export Table starts in the pack's folder, says that unsaved edits are in the table, and writes
// the rows in the order the table shows them, with the edits. Once they are saved, show --csv run
// in the folder gives the same bytes, and the table applied back, in the window or by apply,
// changes nothing.
void TstPackTables::exportWritesWhatTheTableShows()
{
    QFETCH(int, sorts);
    QFETCH(bool, rowsLeftOut);
    QFETCH(QStringList, names);
    QFETCH(QString, status);
    TablesFixture f;
    if (rowsLeftOut) {
        QVERIFY(QFile::link(QStringLiteral("LEVL0001.HDR"), f.path(QStringLiteral("LEVL0004.HDR"))));
        QCOMPARE(::mkfifo(QFile::encodeName(f.path(QStringLiteral("LEVL0005.HDR"))).constData(), 0644), 0);
    }
    QVERIFY(f.open());
    f.click(0, QStringLiteral("FOG"));
    QTest::keyClick(f.table(), Qt::Key_Space);
    f.click(0, QStringLiteral("Tribes"));
    for (int n = 0; n < sorts; ++n)
        QTest::keyClick(f.table(), Qt::Key_T, Qt::ControlModifier);

    const QString table = f.path(QStringLiteral("levels.csv"));
    f.fileMenu("PackExportTable", table);
    QCOMPARE(f.editor.prompts->startFolders.constLast(), f.folder());
    QCOMPARE(f.editor.prompts->filters.constLast(), QStringLiteral("CSV table|*.csv"));
    QCOMPARE(f.editor.prompts->suggestedNames, QStringList{QStringLiteral("levels.csv")});
    QVERIFY(f.editor.prompts->saveNotes.constLast().contains(QStringLiteral("unsaved edits included")));
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QCOMPARE(f.message(), status.arg(QDir::toNativeSeparators(table)));
    const QByteArray exported = readFile(table);
    QStringList fog;
    QStringList tribes;
    for (int line = 1; line <= 3; ++line) {
        QCOMPARE(cellOf(exported, line, "file"), names[line - 1]);
        fog << cellOf(exported, line, "fog");
        tribes << cellOf(exported, line, "tribes");
    }
    QCOMPARE(fog, f.columnTexts(QStringLiteral("FOG")).mid(0, 3));
    QCOMPARE(tribes, f.columnTexts(QStringLiteral("Tribes")).mid(0, 3));
    QCOMPARE(fog.at(names.indexOf(QStringLiteral("LEVL0001.HDR"))), QStringLiteral("on"));
    QVERIFY(exported.endsWith("\r\n"));
    QCOMPARE(exported.count('\n'), 4);

    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(hdr(f.editor.dir.path(), QStringList{QStringLiteral("show"), QStringLiteral("--csv")} + names),
             std::optional<QByteArray>(exported));

    const int steps = f.steps();
    f.fileMenu("PackApplyTable", table);
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QCOMPARE(f.steps(), steps);
    QCOMPARE(f.message(), QStringLiteral("The table changes nothing in this pack"));
    const QByteArray saved = readFile(f.path(QStringLiteral("LEVL0001.HDR")));
    QVERIFY(hdr(f.editor.dir.path(), {QStringLiteral("apply"), QStringLiteral("levels.csv")}));
    QCOMPARE(readFile(f.path(QStringLiteral("LEVL0001.HDR"))), saved);
    QCOMPARE(saved, headerBytes({{TribesByte, 2}, {FogByte, FogBit}}));
}

// A table chosen in Apply Table, which starts in the pack's folder, changes the rows it names as
// one step: shown at once, undone by one Ctrl+Z, and written by Ctrl+S.
void TstPackTables::appliedTableIsOneStep()
{
    TablesFixture f;
    QVERIFY(f.open());
    const QString table = f.path(QStringLiteral("fixes.csv"));
    QVERIFY(writeFile(table, "file,tribes,fog\r\nLEVL0003.HDR,1,\r\nLEVL0001.HDR,,on\r\nLEVL0002.HDR,3,on\r\n"));
    f.fileMenu("PackApplyTable", table);
    QCOMPARE(f.editor.prompts->startFolders.constLast(), f.folder());
    QCOMPARE(f.editor.prompts->filters.constLast(), QStringLiteral("Tables (CSV or JSON)|*.csv *.json"));
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), QStringList({"2", "3", "1"}));
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), QStringList({"on", "on", "off"}));
    QCOMPARE(f.steps(), 1);
    QCOMPARE(f.pack()->model().undoStack().undoText(), QStringLiteral("Apply table fixes.csv to 2 levels"));
    QVERIFY(f.pack()->isWindowModified());
    QCOMPARE(readFile(f.path(QStringLiteral("LEVL0003.HDR"))), headerBytes({{TribesByte, 4}}));

    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), QStringList({"2", "3", "4"}));
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), QStringList({"off", "on", "off"}));
    QVERIFY(!f.pack()->isWindowModified());
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(f.table(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!f.pack()->isWindowModified());
    QCOMPARE(readFile(f.path(QStringLiteral("LEVL0001.HDR"))), headerBytes({{TribesByte, 2}, {FogByte, FogBit}}));
    QCOMPARE(readFile(f.path(QStringLiteral("LEVL0002.HDR"))), headerBytes({{TribesByte, 3}, {FogByte, FogBit}}));
    QCOMPARE(readFile(f.path(QStringLiteral("LEVL0003.HDR"))), headerBytes({{TribesByte, 1}}));
}

// A table applied to the level the level window shows changes that window's level at once, checked
// against its unsaved edits there, and one Ctrl+Z in the pack takes it back in both.
void TstPackTables::appliedTableReachesTheLevelWindow()
{
    TablesFixture f;
    f.editor.load(f.path(QStringLiteral("LEVL0002.HDR")));
    f.editor.click("Command1"); // FOG off, unsaved
    QVERIFY(f.open());
    const QString table = f.path(QStringLiteral("fixes.csv"));
    QVERIFY(writeFile(table, "file,fog,tribes\r\nLEVL0002.HDR,off,1\r\n"));
    f.fileMenu("PackApplyTable", table);
    QVERIFY(f.editor.prompts->messages.isEmpty());
    QCOMPARE(f.pack()->model().undoStack().undoText(), QStringLiteral("Apply table fixes.csv to 1 level"));
    QCOMPARE(f.editor.byte(TribesByte), quint8(1));
    QCOMPARE(f.editor.byte(FogByte) & FogBit, 0);
    QTest::keyClick(f.table(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.editor.byte(TribesByte), quint8(3));
    QCOMPARE(f.editor.byte(FogByte) & FogBit, 0);
    QVERIFY(f.editor.title().endsWith(u'*'));
}

void TstPackTables::refusedTableChangesNothing_data()
{
    QTest::addColumn<QByteArray>("table"); // kept in the folder beside the pack's
    QTest::addColumn<QString>("message");  // "@" stands for the pack's folder, "%" for the name of the other
    QTest::newRow("a file outside the pack")
        << QByteArray("file,fog\r\nLEVL0001.HDR,on\r\n../%/LEVL0001.HDR,on\r\n")
        << "t.csv: row 3: \"../%/LEVL0001.HDR\" lies outside @, the pack's folder. Nothing was applied.";
    QTest::newRow("a file that is no level of the pack")
        << QByteArray("file,fog\r\nLEVL0001.HDR,on\r\nLEVL0004.HDR,on\r\n")
        << "t.csv: row 3: \"LEVL0004.HDR\" is no level of this pack. Nothing was applied.";
    QTest::newRow("a value the level does not take")
        << QByteArray("file,fog,tribes\r\nLEVL0001.HDR,on,2\r\nLEVL0002.HDR,on,9\r\n")
        << "LEVL0002.HDR: tribes is 3 here, and the table's 9 is outside 1 to 4; nothing written Nothing was "
           "applied.";
}

// A table that names a file outside the pack, or one the pack does not hold, or a value a level
// does not take, is refused with one message, and nothing changes.
void TstPackTables::refusedTableChangesNothing()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, message);
    TablesFixture f;
    QTemporaryDir beside;
    QVERIFY(writeFile(beside.filePath(QStringLiteral("LEVL0001.HDR")), headerBytes({{TribesByte, 1}})));
    QVERIFY(f.open());
    const QString name = QDir(beside.path()).dirName();
    QVERIFY(writeFile(beside.filePath(QStringLiteral("t.csv")), table.replace('%', name.toUtf8())));
    f.fileMenu("PackApplyTable", beside.filePath(QStringLiteral("t.csv")));
    QCOMPARE(f.editor.prompts->messages.size(), 1);
    const ShownMessage shown = f.editor.prompts->messages.constFirst();
    QCOMPARE(shown.icon, QMessageBox::Warning);
    QCOMPARE(shown.title, Title);
    QCOMPARE(shown.text, message.replace(u'@', f.editor.dir.path()).replace(u'%', name));
    QCOMPARE(f.steps(), 0);
    QCOMPARE(f.columnTexts(QStringLiteral("FOG")), QStringList({"off", "on", "off"}));
    QCOMPARE(f.columnTexts(QStringLiteral("Tribes")), QStringList({"2", "3", "4"}));
    QVERIFY(!f.pack()->isWindowModified());
    QCOMPARE(readFile(beside.filePath(QStringLiteral("LEVL0001.HDR"))), headerBytes({{TribesByte, 1}}));
}

QTEST_MAIN(TstPackTables)
#include "tst_packtables.moc"
