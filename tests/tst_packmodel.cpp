// SPDX-License-Identifier: MIT
// The pack model without a window: the table of a folder's headers, its roles, changes to many
// levels at once with their undo, saving with files failing or changed elsewhere, and following
// the folder. The model tester watches every model here.

#include "headerbytes.h"
#include "packfilter.h"
#include "fieldtext.h"
#include "packmodel.h"
#include "watchesusedup.h"
#include "testfiles.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <memory>
#include <optional>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Columns as the table lists them: the name, the 17 spells, the 8 huts, FOG, GOD, Landscape,
// Tree style, Tribes, the 6 alliances, the 3 scripts.
constexpr int BlastColumn = 1;
constexpr int VolcanoColumn = 15;
constexpr int HutColumn = 18;
constexpr int FogColumn = 26;
constexpr int GodColumn = 27;
constexpr int LandscapeColumn = 28;
constexpr int TreeColumn = 29;
constexpr int TribesColumn = 30;
constexpr int BlueRedColumn = 31;
constexpr int ViririColumn = 37;
constexpr int Columns = 40;

// A folder of header files and a model of it, checked by the model tester throughout.
struct Pack
{
    QTemporaryDir dir;
    PackModel model;
    std::unique_ptr<QAbstractItemModelTester> tester;

    Pack() { model.setWait({std::chrono::milliseconds(0), {}}); }

    QString path(const QString &name) const { return dir.filePath(name); }

    bool write(const QString &name, const QByteArray &bytes, CallSite caller = CallSite::current())
    {
        return writeFile(path(name), bytes, caller);
    }

    void open()
    {
        model.open(dir.path());
        if (!tester)
            tester = std::make_unique<QAbstractItemModelTester>(&model,
                                                                QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    QModelIndex cell(int row, int column) const { return model.index(row, column); }

    QModelIndexList column(int column) const
    {
        QModelIndexList cells;
        for (int r = 0; r < model.rowCount(); ++r)
            cells.append(model.index(r, column));
        return cells;
    }

    QStringList names() const
    {
        QStringList names;
        for (int r = 0; r < model.rowCount(); ++r)
            names.append(model.index(r, 0).data().toString());
        return names;
    }

    quint8 byte(const QString &name, int offset) { return quint8(readFile(path(name)).at(offset)); }

    // Makes name a symbolic link that says target, bytes as they are.
    bool link(const QByteArray &target, const QString &name)
    {
        return ::symlink(target.constData(), nativeName(path(name)).constData()) == 0;
    }

    // Every cell of the table as copy writes it.
    QString copyAll() const
    {
        QModelIndexList cells;
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                cells.append(model.index(r, c));
        return model.copy(cells);
    }
    // Makes each lock wait a count: the wait's limit is limit, and every pause between tries moves
    // the model's clock on by step and runs then, when given.
    void countWaits(std::chrono::milliseconds limit, std::chrono::milliseconds step, std::function<void(int)> then = {})
    {
        model.setClock([this] { return now; });
        model.setWait({limit, [this, step, then] {
                           ++waits;
                           now += step;
                           if (then)
                               then(waits);
                       }});
    }

    std::chrono::steady_clock::time_point now;
    int waits = 0;
};

// Another program's locks on files of a pack, each held through a descriptor of its own until it
// is let go, which leaves the file open: letting go makes no change that a watch of the folder sees.
struct Holder
{
    std::vector<int> fds;

    ~Holder()
    {
        for (int fd : fds)
            ::close(fd);
    }

    bool hold(const QString &path)
    {
        fds.push_back(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
        return fds.back() >= 0 && lock(fds.back(), F_WRLCK);
    }
    void letGo(int n) { QVERIFY(lock(fds[size_t(n)], F_UNLCK)); }

    static bool lock(int fd, short type)
    {
        struct flock whole = {};
        whole.l_type = type;
        whole.l_whence = SEEK_SET;
        return ::fcntl(fd, F_OFD_SETLK, &whole) == 0;
    }
};

// What the symbolic link at path says; empty when it is no link.
QByteArray linkTarget(const QString &path)
{
    QByteArray target(4096, '\0');
    const ssize_t length = ::readlink(nativeName(path).constData(), target.data(), size_t(target.size()));
    return length < 0 ? QByteArray() : target.left(length);
}

// Rows of tab-separated cells, as the window reads a paste.
QList<QStringList> grid(const QStringList &lines)
{
    QList<QStringList> rows;
    for (const QString &line : lines)
        rows.append(line.split(u'\t'));
    return rows;
}

// A pack of every kind of row, in the table's order: 0 LEVL0001.HDR (2 tribes, landscape 36, Viriri
// 5, FOG and Blast on), 1 LEVL0002.HDR (3 tribes, landscape 1, Viriri 6), 2 LEVL0004.HDR that cannot
// be read, 3 LEVL0005.HDR a link to the first, 4 LEVL0006.HDR a link that leads out, and 5 a name
// with a byte that is no UTF-8 (4 tribes, landscape 2, Viriri 7, Blue + Red by its first bit only).
struct MixedPack : Pack
{
    const QString oddName = QStringLiteral("LEVL") + QChar(0xDCFF) + QStringLiteral("3.HDR");

    MixedPack()
    {
        write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}, {96, 36}, {89, 5}, {98, 0x01}, {0, 0x04}}));
        write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 3}, {96, 1}, {89, 6}}));
        ::mkfifo(nativeName(path(QStringLiteral("LEVL0004.HDR"))).constData(), 0644);
        link("LEVL0001.HDR", QStringLiteral("LEVL0005.HDR"));
        link("/nowhere/LEVL0001.HDR", QStringLiteral("LEVL0006.HDR"));
        write(oddName, headerBytes({{88, 4}, {96, 2}, {89, 7}, {92, 0x02}}));
        open();
    }
    ~MixedPack() { ::unlink(nativeName(path(oddName)).constData()); }

    QModelIndexList cells(const QList<int> &rows, int column) const
    {
        QModelIndexList cells;
        for (int r : rows)
            cells.append(model.index(r, column));
        return cells;
    }

    // The values of a column in the rows that hold records of their own: 0, 1 and 5.
    QList<int> values(int column) const
    {
        QList<int> values;
        for (int r : {0, 1, 5})
            values.append(model.index(r, column).data(PackModel::ValueRole).toInt());
        return values;
    }
};

} // namespace

class TstPackModel : public QObject
{
    Q_OBJECT

private slots:
    void listsTheFolder();
    void namesNotInUtf8();
    void namesWithControlCharacters();
    void columns_data();
    void columns();
    void cells_data();
    void cells();
    void notes_data();
    void notes();
    void unreadableFileIsARow();
    void unreadableRowIsTriedAtEachLook_data();
    void unreadableRowIsTriedAtEachLook();
    void heldFilesShareOneWait_data();
    void heldFilesShareOneWait();
    void links_data();
    void links();
    void saveNeverWritesThroughALink();
    void linksFollowTheFolder_data();
    void linksFollowTheFolder();
    void setValue_data();
    void setValue();
    void refusals_data();
    void refusals();
    void toggle();
    void undoRedoAndUnsaved();
    void paste_data();
    void paste();
    void pasteByName_data();
    void pasteByName();
    void filter_data();
    void filter();
    void applyTable_data();
    void applyTable();
    void csvTable();
    void copy();
    void copiesAndPastesWhatTheCellsShow_data();
    void copiesAndPastesWhatTheCellsShow();
    void repeated_data();
    void repeated();
    void fillDown_data();
    void fillDown();
    void copySettings_data();
    void copySettings();
    void copyWithNamesPastesBack_data();
    void copyWithNamesPastesBack();
    void repair();
    void saveReportsEachFile();
    void refresh_data();
    void refresh();
    void savingARowWhoseFileWent();
    void followsTheFolderOnItsOwn_data();
    void followsTheFolderOnItsOwn();
    void stepsOutliveTheirRows();
    void discard();
};

// Only LEVL*.HDR in any case, no folders, sorted by name; the model reads nothing it lists wrong.
void TstPackModel::listsTheFolder()
{
    Pack pack;
    for (const char *name : {"LEVL0003.HDR", "levl0001.hdr", "LEVL0002.HDR", "LEVL0002.BAK", "README", "LEVEL1.HDR"})
        QVERIFY(pack.write(QString::fromLatin1(name), headerBytes({{88, 2}})));
    QVERIFY(QDir().mkpath(pack.path(QStringLiteral("LEVL0009.HDR"))));
    QVERIFY(QDir().mkpath(pack.path(QStringLiteral("sub"))));
    QVERIFY(pack.write(QStringLiteral("sub/LEVL0004.HDR"), headerBytes()));
    pack.open();
    QCOMPARE(pack.names(), QStringList({"levl0001.hdr", "LEVL0002.HDR", "LEVL0003.HDR"}));
    QCOMPARE(pack.model.columnCount(), Columns);
    QCOMPARE(pack.cell(1, 0).data(PackModel::PathRole).toString(), pack.path(QStringLiteral("LEVL0002.HDR")));
    QVERIFY(pack.model.folderError().isEmpty());
    QVERIFY(!pack.model.hasUnsavedEdits());

    PackModel missing;
    missing.open(pack.path(QStringLiteral("nowhere")));
    QCOMPARE(missing.rowCount(), 0);
    QVERIFY(!missing.folderError().isEmpty());
}

// A name whose bytes are not UTF-8 shows them escaped, and its file is read and written by its own
// bytes.
void TstPackModel::namesNotInUtf8()
{
    Pack pack;
    const QString name = QStringLiteral("LEVL") + QChar(0xDCFF) + QStringLiteral("1.HDR");
    QVERIFY(pack.write(name, headerBytes({{88, 2}})));
    pack.open();
    QCOMPARE(pack.model.rowCount(), 1);
    QCOMPARE(pack.cell(0, 0).data().toString(), QStringLiteral("LEVL\\xFF1.HDR"));
    QCOMPARE(pack.cell(0, 0).data(PackModel::PathRole).toString(), pack.path(name));
    QVERIFY(pack.model.setValue({pack.cell(0, TribesColumn)}, 3));
    QCOMPARE(pack.model.save().saved, QList<int>({0}));
    QCOMPARE(readFile(pack.path(name)), headerBytes({{88, 3}}));
    QCOMPARE(::unlink(nativeName(pack.path(name)).constData()), 0); // which the folder's removal cannot name
}

// A name with control characters shows them escaped, and copies so: a tab in a name would split
// its row's cells. Pasted back, the escaped name finds its row.
void TstPackModel::namesWithControlCharacters()
{
    Pack pack;
    const QString name = QStringLiteral("LEVL\t\x1b[2J.HDR");
    QVERIFY(pack.write(name, headerBytes({{88, 2}})));
    pack.open();
    QCOMPARE(pack.model.rowCount(), 1);
    QCOMPARE(pack.cell(0, 0).data().toString(), QStringLiteral("LEVL\\x09\\x1B[2J.HDR"));
    QCOMPARE(pack.cell(0, 0).data(PackModel::PathRole).toString(), pack.path(name));
    const QString copied = pack.model.copy({pack.cell(0, 0), pack.cell(0, 1)});
    QCOMPARE(copied, QStringLiteral("LEVL\\x09\\x1B[2J.HDR\toff"));
    QVERIFY(pack.model.pasteByName(grid({QStringLiteral("LEVL\\x09\\x1B[2J.HDR\ton")})));
    QCOMPARE(pack.model.save().saved, QList<int>({0}));
    QCOMPARE(pack.byte(name, 0), 0x04);
}

// clang-format off
void TstPackModel::columns_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("name") << 0 << "" << "File name";
    QTest::newRow("first spell") << BlastColumn << "spell.blast" << "Blast";
    QTest::newRow("last spell") << 17 << "spell.magical-shield" << "Magical Shield";
    QTest::newRow("first hut") << HutColumn << "hut.hut" << "Hut";
    QTest::newRow("last hut") << 25 << "hut.balloon-hut" << "Balloon Hut";
    QTest::newRow("fog") << FogColumn << "fog" << "FOG";
    QTest::newRow("god") << GodColumn << "god" << "GOD";
    QTest::newRow("landscape") << LandscapeColumn << "landscape" << "Landscape";
    QTest::newRow("tree style") << TreeColumn << "tree-style" << "Tree style";
    QTest::newRow("tribes") << TribesColumn << "tribes" << "Tribes";
    QTest::newRow("first alliance") << BlueRedColumn << "alliance.blue-red" << "Blue + Red";
    QTest::newRow("last alliance") << 36 << "alliance.yellow-green" << "Yellow + Green";
    QTest::newRow("first script") << ViririColumn << "script.viriri" << "Viriri";
    QTest::newRow("last script") << 39 << "script.vuziv" << "Vuziv";
}
// clang-format on

// Every column names its field to people and to screen readers, and says which field it is.
void TstPackModel::columns()
{
    QFETCH(int, column);
    QFETCH(QString, key);
    QFETCH(QString, name);
    PackModel model;
    const int field = key.isEmpty() ? -1 : indexOf(qPrintable(key));
    QCOMPARE(model.headerData(column, Qt::Horizontal, PackModel::FieldRole).toInt(), field);
    QCOMPARE(PackModel::fieldOfColumn(column), field);
    if (field >= 0)
        QCOMPARE(PackModel::columnOfField(field), column);
    QCOMPARE(model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(), name);
    QCOMPARE(model.headerData(column, Qt::Horizontal, Qt::AccessibleTextRole).toString(), name);
    QVERIFY(!model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().isEmpty());
}

// clang-format off
void TstPackModel::cells_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("display");
    QTest::addColumn<QVariant>("check");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("spoken");
    const QVariant none;
    const QVariant on = int(Qt::Checked);
    const QVariant off = int(Qt::Unchecked);
    QTest::newRow("spell on") << headerBytes({{0, 0x04}}) << BlastColumn << none << on << 1 << "on";
    QTest::newRow("spell off") << headerBytes({{0, 0xFB}}) << BlastColumn << none << off << 0 << "off";
    QTest::newRow("volcano") << headerBytes({{2, 0x01}}) << VolcanoColumn << none << on << 1 << "on";
    QTest::newRow("hut") << headerBytes({{4, 0x02}}) << HutColumn << none << on << 1 << "on";
    QTest::newRow("god on, fog off") << headerBytes({{98, 0x02}}) << GodColumn << none << on << 1 << "on";
    QTest::newRow("fog off") << headerBytes({{98, 0x02}}) << FogColumn << none << off << 0 << "off";
    QTest::newRow("landscape 7") << headerBytes({{96, 7}}) << LandscapeColumn << QVariant("7") << none << 7 << "7";
    QTest::newRow("landscape c") << headerBytes({{96, 12}}) << LandscapeColumn << QVariant("c") << none << 12 << "12";
    QTest::newRow("tree style") << headerBytes({{97, 4}}) << TreeColumn << QVariant(4) << none << 4 << "4";
    QTest::newRow("tribes") << headerBytes({{88, 3}}) << TribesColumn << QVariant(3) << none << 3 << "3";
    QTest::newRow("alliance by its first bit") << headerBytes({{92, 0x02}}) << BlueRedColumn << none << on << 1 << "on";
    QTest::newRow("alliance, second bit only") << headerBytes({{93, 0x01}}) << BlueRedColumn << none << off << 0 << "off";
    QTest::newRow("script") << headerBytes({{89, 200}}) << ViririColumn << QVariant(200) << none << 200 << "200";
}
// clang-format on

// Flags are check marks, numbers numbers, landscape its label; each cell speaks its value.
void TstPackModel::cells()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, column);
    QFETCH(QVariant, display);
    QFETCH(QVariant, check);
    QFETCH(int, value);
    QFETCH(QString, spoken);
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), bytes));
    pack.open();
    const QModelIndex cell = pack.cell(0, column);
    QCOMPARE(cell.data(Qt::DisplayRole).isValid(), display.isValid());
    if (display.isValid())
        QCOMPARE(cell.data(Qt::DisplayRole).toString(), display.toString());
    QCOMPARE(cell.data(Qt::CheckStateRole).isValid(), check.isValid());
    if (check.isValid())
        QCOMPARE(cell.data(Qt::CheckStateRole).toInt(), check.toInt());
    QCOMPARE(cell.data(PackModel::ValueRole).toInt(), value);
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), spoken);
    QCOMPARE(cell.data(PackModel::FieldRole).toInt(), PackModel::fieldOfColumn(column));
    QVERIFY(cell.flags() & (check.isValid() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable));
    QCOMPARE(pack.cell(0, 0).data().toString(), QStringLiteral("LEVL0001.HDR"));
    QCOMPARE(pack.cell(0, 0).data(PackModel::UnsavedRole).toBool(), false);
    QCOMPARE(pack.cell(0, 0).data(PackModel::ErrorRole).toString(), QString());
}

// clang-format off
void TstPackModel::notes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("note"); // as glimmerdeck-hdr show words it
    QTest::newRow("tribes 0")
        << headerBytes({{88, 0}}) << TribesColumn
        << "tribes is 0, outside 1 to 4: the window shows one tribe and stores 1 when it loads the file";
    QTest::newRow("tribes 9")
        << headerBytes({{88, 9}}) << TribesColumn
        << "tribes is 9, outside 1 to 4: the window shows one tribe and stores 1 when it loads the file";
    QTest::newRow("tribes 4") << headerBytes({{88, 4}}) << TribesColumn << "";
    QTest::newRow("one-sided alliance")
        << headerBytes({{88, 2}, {92, 0x02}}) << BlueRedColumn
        << "alliance.blue-red: byte 92 bit 0x02 is on but byte 93 bit 0x01 is off; the window shows it on, and when it "
           "loads the file while the box is not ticked (as in a new window) it sets both bits on";
    QTest::newRow("both bits") << headerBytes({{88, 2}, {92, 0x02}, {93, 0x01}}) << BlueRedColumn << "";
    QTest::newRow("landscape 36")
        << headerBytes({{88, 2}, {96, 36}}) << LandscapeColumn
        << "landscape is 36, above 35: the window shows it as \"{\" with the picture of scheme 0";
    QTest::newRow("landscape 35") << headerBytes({{88, 2}, {96, 35}}) << LandscapeColumn << "";
}
// clang-format on

// A value the single window would repair or show otherwise carries the note that show prints.
void TstPackModel::notes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, column);
    QFETCH(QString, note);
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), bytes));
    pack.open();
    QCOMPARE(pack.cell(0, column).data(PackModel::NoteRole).toString(), note);
    QCOMPARE(pack.cell(0, FogColumn).data(PackModel::NoteRole).toString(), QString());
}

// A file that cannot be read stays a row that says why, with no values and nothing to edit.
void TstPackModel::unreadableFileIsARow()
{
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    QCOMPARE(::mkfifo(nativeName(pack.path(QStringLiteral("LEVL0002.HDR"))).constData(), 0644), 0);
    pack.open();
    QCOMPARE(pack.model.rowCount(), 2);
    const QModelIndex name = pack.cell(1, 0);
    QCOMPARE(name.data().toString(), QStringLiteral("LEVL0002.HDR"));
    QCOMPARE(name.data(PackModel::ErrorRole).toString(), qt_error_string(EINVAL));
    QVERIFY(!pack.cell(1, TribesColumn).data().isValid());
    QVERIFY(!pack.cell(1, FogColumn).data(Qt::CheckStateRole).isValid());
    QVERIFY(!(pack.cell(1, TribesColumn).flags() & Qt::ItemIsEditable));
    QVERIFY(!pack.model.setValue({pack.cell(1, TribesColumn)}, 3));
    QCOMPARE(pack.model.undoStack().count(), 0);
}

// clang-format off
void TstPackModel::unreadableRowIsTriedAtEachLook_data()
{
    QTest::addColumn<bool>("readBefore"); // the row was read before the file was held
    QTest::addColumn<bool>("letGo");      // the lock is let go before the look
    QTest::addColumn<int>("tribes");      // the second row's Tribes after the look; 0 for none shown
    QTest::newRow("held at the open, let go") << false << true << 3;
    QTest::newRow("held at the open, still held") << false << false << 0;
    QTest::newRow("changed while held, let go") << true << true << 3;
    QTest::newRow("changed while held, still held") << true << false << 2;
}
// clang-format on

// A row whose file another program held is tried once at every look, never waited for: while the
// file is held, the row shows what it showed (a row never read says why), and the folder is looked
// at on a timer until it is let go; then the row shows the file and can be edited and saved.
void TstPackModel::unreadableRowIsTriedAtEachLook()
{
    QFETCH(bool, readBefore);
    QFETCH(bool, letGo);
    QFETCH(int, tribes);
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 2}})));
    Holder other;
    if (readBefore)
        pack.open();
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 3}})));
    QVERIFY(other.hold(pack.path(QStringLiteral("LEVL0002.HDR"))));
    if (!readBefore) {
        pack.open();
        QCOMPARE(pack.cell(1, 0).data(PackModel::ErrorRole).toString(),
                 HeaderFile::Result{HeaderFile::LockTimedOut}.reason());
    }
    pack.countWaits(std::chrono::milliseconds(5000), std::chrono::milliseconds(1000));
    if (letGo)
        other.letGo(0);
    pack.model.refresh();
    QCOMPARE(pack.waits, 0);
    QCOMPARE(pack.cell(1, TribesColumn).data().toInt(), tribes);
    QCOMPARE(pack.cell(1, 0).data(PackModel::ErrorRole).toString().isEmpty(), tribes != 0);
    QCOMPARE(pack.model.setValue({pack.cell(1, TribesColumn)}, 4), tribes != 0);
    if (!letGo) {
        // While a file is held, the folder is looked at on a timer, which finds it let go.
        other.letGo(0);
        if (readBefore)
            QTRY_VERIFY_WITH_TIMEOUT(pack.cell(1, 0).data(PackModel::ChangedOnDiskRole).toBool(), 10000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(pack.cell(1, TribesColumn).data().toInt(), 3, 10000);
        return;
    }
    QCOMPARE(pack.model.save().saved, QList<int>({1}));
    QCOMPARE(pack.byte(QStringLiteral("LEVL0002.HDR"), 88), 4);
}

// clang-format off
void TstPackModel::heldFilesShareOneWait_data()
{
    QTest::addColumn<QString>("work"); // open, reload or save
    QTest::addColumn<int>("held");     // how many of the four files another program holds
    QTest::addColumn<int>("letGoAt");  // the pause after which the first held file is let go; 0 for never
    QTest::addColumn<QList<int>>("done"); // the rows read or saved in the end
    QTest::newRow("open, one held") << "open" << 1 << 0 << QList<int>({1, 2, 3});
    QTest::newRow("open, four held") << "open" << 4 << 0 << QList<int>();
    QTest::newRow("open, four held, one let go") << "open" << 4 << 2 << QList<int>({0});
    QTest::newRow("reload, four held") << "reload" << 4 << 0 << QList<int>();
    QTest::newRow("reload, four held, one let go") << "reload" << 4 << 3 << QList<int>({0});
    QTest::newRow("save, one held") << "save" << 1 << 0 << QList<int>({1, 2, 3});
    QTest::newRow("save, four held") << "save" << 4 << 0 << QList<int>();
    QTest::newRow("save, four held, one let go") << "save" << 4 << 5 << QList<int>({0});
}
// clang-format on

// Opening, reloading or saving waits for the files other programs hold within one limit in all,
// however many they are: here a limit of five pauses. A file let go meanwhile is read or saved at
// once; the others are left unread (a reloaded row keeps what it showed), or unsaved with their
// edits and the reason.
void TstPackModel::heldFilesShareOneWait()
{
    QFETCH(QString, work);
    QFETCH(int, held);
    QFETCH(int, letGoAt);
    QFETCH(QList<int>, done);
    Pack pack;
    for (int n = 1; n <= 4; ++n)
        QVERIFY(pack.write(QStringLiteral("LEVL000%1.HDR").arg(n), headerBytes({{88, 2}})));
    if (work != u"open")
        pack.open();
    if (work == u"save")
        QVERIFY(pack.model.setValue(pack.column(TribesColumn), 3));
    if (work == u"reload")
        for (int n = 1; n <= 4; ++n)
            QVERIFY(pack.write(QStringLiteral("LEVL000%1.HDR").arg(n), headerBytes({{88, 4}})));
    Holder other;
    for (int n = 1; n <= held; ++n)
        QVERIFY(other.hold(pack.path(QStringLiteral("LEVL000%1.HDR").arg(n))));
    pack.countWaits(std::chrono::milliseconds(100), std::chrono::milliseconds(20), [&](int waits) {
        if (waits == letGoAt)
            other.letGo(0);
    });

    PackModel::SaveReport report;
    if (work == u"open")
        pack.open();
    else if (work == u"reload")
        pack.model.reload();
    else
        report = pack.model.save();
    QCOMPARE(pack.waits, 5);
    QCOMPARE(pack.model.rowCount(), 4);
    const int wanted = work == u"reload" ? 4 : work == u"save" ? 3 : 2;
    for (int r = 0; r < 4; ++r) {
        const bool isDone = done.contains(r);
        const QModelIndex name = pack.cell(r, 0);
        if (work == u"save") {
            QCOMPARE(pack.byte(QStringLiteral("LEVL000%1.HDR").arg(r + 1), 88), isDone ? 3 : 2);
            QCOMPARE(name.data(PackModel::UnsavedRole).toBool(), !isDone);
            QCOMPARE(pack.cell(r, TribesColumn).data().toInt(), 3);
        } else {
            QCOMPARE(name.data(PackModel::ErrorRole).toString().isEmpty(), isDone || work == u"reload");
            if (isDone || work == u"reload")
                QCOMPARE(pack.cell(r, TribesColumn).data().toInt(), isDone ? wanted : 2);
        }
    }
    if (work != u"save")
        return;
    QCOMPARE(report.saved, done);
    QCOMPARE(report.failed.size(), 4 - done.size());
    for (const PackModel::SaveReport::Failed &failed : std::as_const(report.failed)) {
        QVERIFY(!done.contains(failed.row));
        QCOMPARE(failed.reason, HeaderFile::Result{HeaderFile::LockTimedOut}.reason());
    }
}

// clang-format off
void TstPackModel::links_data()
{
    QTest::addColumn<QByteArray>("target"); // "@" stands for the folder outside, "%" for the pack's folder
    QTest::addColumn<QString>("shown");     // the target as the name cell shows it
    QTest::addColumn<int>("linked");        // the row of the header it leads to; -1 for none
    QTest::newRow("out, by its full path") << QByteArray("@/outside.HDR") << "@/outside.HDR" << -1;
    QTest::newRow("out, up and over") << QByteArray("../@/outside.HDR") << "../@/outside.HDR" << -1;
    QTest::newRow("to a file of the folder that is no header") << QByteArray("notes.txt") << "notes.txt" << -1;
    QTest::newRow("in") << QByteArray("LEVL0001.HDR") << "LEVL0001.HDR" << 0;
    QTest::newRow("in, out and back") << QByteArray("../%/LEVL0001.HDR") << "../%/LEVL0001.HDR" << 0;
    QTest::newRow("dangling") << QByteArray("gone") << "gone" << -1;
    QTest::newRow("control characters and a byte not UTF-8")
        << QByteArray("../\x1b[2J\xff\n") << "../\\x1B[2J\\xFF\\x0A" << -1;
}
// clang-format on

// A symbolic link is a row of its own that shows where it leads and that nothing edits: a link to a
// header of the folder shows that header's values, edited in its own row; any other link is not
// read. Save All never writes through one.
void TstPackModel::links()
{
    QFETCH(QByteArray, target);
    QFETCH(QString, shown);
    QFETCH(int, linked);
    Pack pack;
    QTemporaryDir outside;
    const QByteArray outsideName = QFileInfo(outside.path()).fileName().toUtf8();
    const QByteArray packName = QFileInfo(pack.dir.path()).fileName().toUtf8();
    const QByteArray stranger = headerBytes({{88, 3}, {98, 0x00}}, 700);
    QVERIFY(writeFile(outside.filePath(QStringLiteral("outside.HDR")), stranger));
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    QVERIFY(pack.write(QStringLiteral("notes.txt"), headerBytes({{88, 4}})));
    if (target.startsWith('@'))
        target.replace('@', outside.path().toUtf8());
    target.replace('@', outsideName).replace('%', packName);
    shown.replace(u'@', target.startsWith('/') ? outside.path() : QString::fromUtf8(outsideName))
        .replace(u'%', QString::fromUtf8(packName));
    QVERIFY(pack.link(target, QStringLiteral("LEVL0002.HDR")));
    pack.open();

    QCOMPARE(pack.model.rowCount(), 2);
    const QModelIndex name = pack.cell(1, 0);
    QCOMPARE(name.data().toString(), QStringLiteral("LEVL0002.HDR → ") + shown);
    QCOMPARE(name.data(PackModel::LinkRole).toString(), shown);
    QCOMPARE(name.data(PackModel::ValueRole).toString(), QStringLiteral("LEVL0002.HDR"));
    QCOMPARE(name.data(PackModel::LinkedRowRole).toInt(), linked);
    QVERIFY(!name.data(Qt::ToolTipRole).toString().isEmpty());
    QCOMPARE(pack.cell(0, 0).data(PackModel::LinkRole).toString(), QString());
    QCOMPARE(pack.cell(0, 0).data(PackModel::LinkedRowRole).toInt(), -1);
    QCOMPARE(name.data(PackModel::ErrorRole).toString().isEmpty(), linked >= 0);
    QCOMPARE(pack.cell(1, TribesColumn).data(PackModel::ValueRole).isValid(), linked >= 0);
    if (linked >= 0)
        QCOMPARE(pack.cell(1, TribesColumn).data().toInt(), 2);
    for (int c = 1; c < Columns; ++c)
        QVERIFY(!(pack.cell(1, c).flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)));

    QSignalSpy changed(&pack.model, &QAbstractItemModel::dataChanged);
    QVERIFY(!pack.model.setValue({pack.cell(1, TribesColumn)}, 4));
    QVERIFY(!pack.model.setTexts({{pack.cell(1, TribesColumn), QStringLiteral("4")}}));
    QVERIFY(!pack.model.repair({1}));
    QVERIFY(!pack.model.setData(pack.cell(1, FogColumn), int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(pack.model.undoStack().count(), 0);
    QVERIFY(pack.model.toggle(pack.column(FogColumn)));
    QCOMPARE(pack.model.undoStack().text(0), QStringLiteral("FOG on in 1 level"));
    if (linked >= 0) {
        QCOMPARE(pack.cell(1, FogColumn).data(PackModel::ValueRole).toInt(), 1);
        QVERIFY(std::any_of(changed.cbegin(), changed.cend(), [](const QList<QVariant> &signal) {
            return signal.at(0).toModelIndex().row() <= 1 && signal.at(1).toModelIndex().row() >= 1;
        }));
    }
    QCOMPARE(pack.cell(1, 0).data(PackModel::UnsavedRole).toBool(), false);

    const PackModel::SaveReport report = pack.model.save();
    QCOMPARE(report.saved, QList<int>({0}));
    QVERIFY(report.failed.isEmpty());
    QCOMPARE(readFile(pack.path(QStringLiteral("LEVL0001.HDR"))), headerBytes({{88, 2}, {98, 0x01}}));
    QCOMPARE(readFile(outside.filePath(QStringLiteral("outside.HDR"))), stranger);
    QCOMPARE(readFile(pack.path(QStringLiteral("notes.txt"))), headerBytes({{88, 4}}));
    QCOMPARE(linkTarget(pack.path(QStringLiteral("LEVL0002.HDR"))), target);
}

// A file put in a row's place as a link after the folder was read is not written through: its
// save fails, saying so, and the row keeps its edits.
void TstPackModel::saveNeverWritesThroughALink()
{
    Pack pack;
    QTemporaryDir outside;
    const QByteArray stranger = headerBytes({{88, 3}}, 700);
    QVERIFY(writeFile(outside.filePath(QStringLiteral("outside.HDR")), stranger));
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    pack.open();
    QVERIFY(pack.model.setValue({pack.cell(0, TribesColumn)}, 4));
    QVERIFY(pack.link(outside.filePath(QStringLiteral("outside.HDR")).toUtf8(), QStringLiteral("swap")));
    QCOMPARE(::rename(nativeName(pack.path(QStringLiteral("swap"))).constData(),
                      nativeName(pack.path(QStringLiteral("LEVL0001.HDR"))).constData()),
             0);
    const PackModel::SaveReport report = pack.model.save();
    QVERIFY(report.saved.isEmpty());
    QVERIFY(report.changedOnDisk.isEmpty());
    QCOMPARE(report.failed.size(), 1);
    QVERIFY2(report.failed[0].reason.contains(QStringLiteral("symbolic link")), qPrintable(report.failed[0].reason));
    QCOMPARE(readFile(outside.filePath(QStringLiteral("outside.HDR"))), stranger);
    QVERIFY(pack.model.hasUnsavedEdits());
}

// clang-format off
void TstPackModel::linksFollowTheFolder_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("linked");   // LEVL0002.HDR's linked row afterwards; -2 when it is no link
    QTest::addColumn<bool>("readable"); // LEVL0002.HDR has no error afterwards
    QTest::newRow("a file becomes a link") << "file to link" << 0 << true;
    QTest::newRow("a link becomes a file") << "link to file" << -2 << true;
    QTest::newRow("a link's header goes") << "header goes" << -1 << false;
    QTest::newRow("a link's header comes") << "header comes" << 0 << true;
}
// clang-format on

// Looking at the folder again finds links made or removed since, and where each link leads now.
void TstPackModel::linksFollowTheFolder()
{
    QFETCH(QString, change);
    QFETCH(int, linked);
    QFETCH(bool, readable);
    Pack pack;
    const QString second = QStringLiteral("LEVL0002.HDR");
    if (change != u"header comes")
        QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    if (change == u"file to link")
        QVERIFY(pack.write(second, headerBytes({{88, 3}})));
    else
        QVERIFY(pack.link("LEVL0001.HDR", second));
    pack.open();
    if (change == u"file to link") {
        QVERIFY(QFile::remove(pack.path(second)));
        QVERIFY(pack.link("LEVL0001.HDR", second));
    } else if (change == u"link to file") {
        QVERIFY(QFile::remove(pack.path(second)));
        QVERIFY(pack.write(second, headerBytes({{88, 3}})));
    } else if (change == u"header goes") {
        QVERIFY(QFile::remove(pack.path(QStringLiteral("LEVL0001.HDR"))));
    } else {
        QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    }
    pack.model.refresh();
    const int row = pack.names().indexOf(QRegularExpression(QStringLiteral("^LEVL0002.HDR.*")));
    QVERIFY(row >= 0);
    const QModelIndex name = pack.cell(row, 0);
    QCOMPARE(name.data(PackModel::LinkRole).toString().isEmpty(), linked == -2);
    QCOMPARE(name.data(PackModel::LinkedRowRole).toInt(), std::max(linked, -1));
    QCOMPARE(name.data(PackModel::ErrorRole).toString().isEmpty(), readable);
    QCOMPARE(bool(pack.cell(row, TribesColumn).flags() & Qt::ItemIsEditable), linked == -2);
    if (readable)
        QCOMPARE(pack.cell(row, TribesColumn).data().toInt(), linked == -2 ? 3 : 2);
}

// clang-format off
void TstPackModel::setValue_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("expected"); // the byte at offset in both files afterwards
    QTest::addColumn<QString>("step");
    QTest::newRow("fog on") << FogColumn << 1 << 98 << 0x41 << "FOG on in 2 levels";
    QTest::newRow("tribes") << TribesColumn << 4 << 88 << 4 << "Tribes 4 in 2 levels";
    QTest::newRow("landscape by its label") << LandscapeColumn << 11 << 96 << 11 << "Landscape b in 2 levels";
    QTest::newRow("script") << ViririColumn << 255 << 89 << 255 << "Viriri 255 in 2 levels";
    QTest::newRow("alliance, first bit") << BlueRedColumn << 1 << 92 << 0x02 << "Blue + Red on in 2 levels";
    QTest::newRow("alliance, second bit") << BlueRedColumn << 1 << 93 << 0x01 << "Blue + Red on in 2 levels";
}
// clang-format on

// Setting a column in many levels is one step that writes what the window writes, both bits of
// an alliance and no other bit, and Save writes it keeping the tail.
void TstPackModel::setValue()
{
    QFETCH(int, column);
    QFETCH(int, value);
    QFETCH(int, offset);
    QFETCH(int, expected);
    QFETCH(QString, step);
    Pack pack;
    const QByteArray bytes = headerBytes({{88, 2}, {98, 0x40}, {3, 0x55}}, 700);
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), bytes));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), bytes));
    pack.open();
    QString error;
    QVERIFY(pack.model.setValue(pack.column(column), value, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(pack.model.undoStack().count(), 1);
    QCOMPARE(pack.model.undoStack().text(0), step);
    QCOMPARE(pack.cell(1, column).data(PackModel::ValueRole).toInt(), value);
    QVERIFY(pack.model.hasUnsavedEdits());
    QCOMPARE(pack.model.save().saved, QList<int>({0, 1}));
    for (const char *file : {"LEVL0001.HDR", "LEVL0002.HDR"}) {
        const QString name = QString::fromLatin1(file);
        const QByteArray now = readFile(pack.path(name));
        QCOMPARE(now.size(), 700);
        QCOMPARE(quint8(now.at(offset)), quint8(expected));
        for (int k = 0; k < now.size(); ++k)
            if (k != 92 && k != 93 && k != offset)
                QCOMPARE(now.at(k), bytes.at(k));
    }
    QVERIFY(!pack.model.hasUnsavedEdits());

    // The same value again changes nothing and makes no step.
    QVERIFY(!pack.model.setValue(pack.column(column), value, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(pack.model.undoStack().count(), 1);
}

// clang-format off
void TstPackModel::refusals_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("error");
    QTest::newRow("tribes 5") << TribesColumn << 5 << "Tribes takes a number from 1 to 4";
    QTest::newRow("tribes 0") << TribesColumn << 0 << "Tribes takes a number from 1 to 4";
    QTest::newRow("landscape 36") << LandscapeColumn << 36 << "Landscape takes a number from 0 to 35";
    QTest::newRow("tree style 7") << TreeColumn << 7 << "Tree style takes a number from 0 to 6";
    QTest::newRow("script 256") << ViririColumn << 256 << "Viriri takes a number from 0 to 255";
    QTest::newRow("a flag 2") << FogColumn << 2 << "FOG takes on or off";
}
// clang-format on

// A value outside the field's range is refused with the range named, and changes nothing.
void TstPackModel::refusals()
{
    QFETCH(int, column);
    QFETCH(int, value);
    QFETCH(QString, error);
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    pack.open();
    QString why;
    QVERIFY(!pack.model.setValue({pack.cell(0, column)}, value, &why));
    QCOMPARE(why, error);
    QCOMPARE(pack.model.undoStack().count(), 0);
    QVERIFY(!pack.model.hasUnsavedEdits());
}

// Space on flag cells: all on when any is off, else all off; number cells are passed over.
void TstPackModel::toggle()
{
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}, {98, 0x01}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 2}})));
    pack.open();
    QModelIndexList cells = pack.column(FogColumn) + pack.column(TribesColumn);
    QVERIFY(pack.model.toggle(cells));
    QCOMPARE(pack.model.undoStack().text(0), QStringLiteral("FOG on in 1 level"));
    QCOMPARE(pack.cell(1, FogColumn).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(pack.model.toggle(cells));
    QCOMPARE(pack.model.undoStack().text(1), QStringLiteral("FOG off in 2 levels"));
    QCOMPARE(pack.cell(0, FogColumn).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(pack.cell(0, TribesColumn).data().toInt(), 2);
    QVERIFY(!pack.model.toggle(pack.column(TribesColumn)));
    QCOMPARE(pack.model.undoStack().count(), 2);
}

// Undo and redo put back exactly the bits; a row is unsaved while it differs from its file, so
// undoing back to it is clean, and undoing past a save makes it unsaved again.
void TstPackModel::undoRedoAndUnsaved()
{
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}, {93, 0x01}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 3}})));
    pack.open();
    QSignalSpy unsaved(&pack.model, &PackModel::unsavedEditsChanged);
    QVERIFY(pack.model.setValue({pack.cell(0, BlueRedColumn)}, 0));
    QCOMPARE(pack.cell(0, 0).data(PackModel::UnsavedRole).toBool(), true);
    QCOMPARE(pack.cell(1, 0).data(PackModel::UnsavedRole).toBool(), false);
    QCOMPARE(unsaved.size(), 1);
    pack.model.undoStack().undo();
    QCOMPARE(pack.cell(0, 0).data(PackModel::UnsavedRole).toBool(), false);
    QVERIFY(!pack.model.hasUnsavedEdits());
    QCOMPARE(unsaved.size(), 2);
    pack.model.undoStack().redo();
    QVERIFY(pack.model.hasUnsavedEdits());
    QCOMPARE(pack.model.save().saved, QList<int>({0}));
    QCOMPARE(pack.byte(QStringLiteral("LEVL0001.HDR"), 93), 0x00);
    pack.model.undoStack().undo();
    QVERIFY(pack.model.hasUnsavedEdits());
    QCOMPARE(pack.model.save().saved, QList<int>({0}));
    QCOMPARE(pack.byte(QStringLiteral("LEVL0001.HDR"), 93), 0x01); // the one-sided bit came back
    QCOMPARE(pack.byte(QStringLiteral("LEVL0001.HDR"), 92), 0x00);
}

// clang-format off
void TstPackModel::paste_data()
{
    QTest::addColumn<QStringList>("texts"); // into Tribes, Landscape and FOG of the first row, then Tribes again
    QTest::addColumn<QString>("error");
    QTest::newRow("numbers, a label and a word") << QStringList({"3", "c", "ON"}) << "";
    QTest::newRow("a cell pasted twice keeps the last") << QStringList({"4", "c", "on", "3"}) << "";
    QTest::newRow("tribes 7") << QStringList({"7", "c", "on"})
                              << "LEVL0001.HDR: tribes is 2 here, and the table's 7 is outside 1 to 4; nothing written";
    QTest::newRow("tribes 300") << QStringList({"300", "c", "on"})
                                << "LEVL0001.HDR: tribes takes a number from 1 to 4, not \"300\"";
    QTest::newRow("fog yes") << QStringList({"3", "c", "yes"}) << "LEVL0001.HDR: fog takes on or off, not \"yes\"";
    QTest::newRow("empty") << QStringList({"3", "", "on"})
                           << "LEVL0001.HDR: landscape takes a number from 0 to 35, not \"\"";
}
// clang-format on

// A paste reads each cell as set reads a value; one wrong cell refuses it all, naming the file
// and the key. A paste is one step.
void TstPackModel::paste()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, error);
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    pack.open();
    QList<std::pair<QModelIndex, QString>> cells;
    const int columns[] = {TribesColumn, LandscapeColumn, FogColumn, TribesColumn};
    for (int k = 0; k < texts.size(); ++k)
        cells.append({pack.cell(0, columns[k]), texts[k]});
    cells.append({pack.cell(0, 0), QStringLiteral("a name is never pasted")});
    QString why;
    QCOMPARE(pack.model.setTexts(cells, &why), error.isEmpty());
    QCOMPARE(why, error);
    QCOMPARE(pack.model.undoStack().count(), error.isEmpty() ? 1 : 0);
    if (!error.isEmpty())
        return;
    QCOMPARE(pack.model.undoStack().text(0), QStringLiteral("Paste in 1 level"));
    QCOMPARE(pack.cell(0, TribesColumn).data().toInt(), 3);
    QCOMPARE(pack.cell(0, LandscapeColumn).data(PackModel::ValueRole).toInt(), 12);
    QCOMPARE(pack.cell(0, FogColumn).data(PackModel::ValueRole).toInt(), 1);
    QCOMPARE(pack.cell(0, 0).data().toString(), QStringLiteral("LEVL0001.HDR"));
}

// clang-format off
void TstPackModel::pasteByName_data()
{
    QTest::addColumn<QString>("change"); // what is done to the copied rows before they are pasted
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<int>>("tribes"); // each file's tribes afterwards, in the table's order
    const QList<int> before = {1, 2, 3, 1, 4};
    QTest::newRow("sorted, one cell edited") << "sort" << "" << QList<int>{1, 3, 3, 1, 4};
    QTest::newRow("a name that is no file of the pack")
        << "unknown" << "The pasted text names \"LEVL0009.HDR\", which is no file of this pack." << before;
    QTest::newRow("a name with control characters")
        << "control" << "The pasted text names \"LEVL\\x1B[2J.HDR\", which is no file of this pack." << before;
    QTest::newRow("a name twice") << "twice" << "The pasted text names \"LEVL\\xFF4.HDR\" twice." << before;
    QTest::newRow("a wrong value") << "wrong"
                                   << "LEVL0002.HDR: tribes is 2 here, and the table's 9 is outside 1 to 4; nothing written"
                                   << before;
    QTest::newRow("an edit in a link's row") << "link" << "" << before;
    QTest::newRow("a level the table hides")
        << "hidden" << "The pasted text names \"LEVL0002.HDR\", which the filter hides." << before;
}
// clang-format on

// Rows pasted with their names go each to the file it names, wherever it stands: the rows a copy
// gave, sorted elsewhere by another column and pasted back, change only the cell edited. Names
// map back as copy wrote them, also those with bytes that are not UTF-8; a name that is no file
// of the pack, or one named twice, refuses the whole paste.
void TstPackModel::pasteByName()
{
    QFETCH(QString, change);
    QFETCH(QString, error);
    QFETCH(QList<int>, tribes);
    Pack pack;
    const QString oddName = QStringLiteral("LEVL") + QChar(0xDCFF) + QStringLiteral("4.HDR");
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 1}, {96, 9}, {98, 0x01}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 2}, {96, 8}, {89, 200}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0003.HDR"), headerBytes({{88, 3}, {96, 7}, {0, 0x04}})));
    QVERIFY(pack.write(oddName, headerBytes({{88, 4}, {96, 6}, {98, 0x02}})));
    QVERIFY(pack.link("LEVL0001.HDR", QStringLiteral("LEVL0005.HDR")));
    pack.open();
    QCOMPARE(pack.names().at(4), QStringLiteral("LEVL\\xFF4.HDR"));
    const auto removeOddName = qScopeGuard([&] { ::unlink(nativeName(pack.path(oddName)).constData()); });
    const QString copied = pack.copyAll();
    QStringList lines = copied.split(u'\n');
    std::reverse(lines.begin(), lines.end()); // as a spreadsheet sorts them by landscape
    QString expected = copied;
    const auto setCell = [](QStringList &rows, int row, int column, const QString &text) {
        QStringList cells = rows[row].split(u'\t');
        cells[column] = text;
        rows[row] = cells.join(u'\t');
    };
    if (change == u"sort") {
        setCell(lines, 3, TribesColumn, QStringLiteral("3")); // LEVL0002.HDR's
        QStringList after = copied.split(u'\n');
        setCell(after, 1, TribesColumn, QStringLiteral("3"));
        expected = after.join(u'\n');
    } else if (change == u"unknown") {
        setCell(lines, 3, 0, QStringLiteral("LEVL0009.HDR"));
    } else if (change == u"control") {
        setCell(lines, 3, 0, QStringLiteral("LEVL\x1b[2J.HDR"));
    } else if (change == u"twice") {
        lines.append(lines[0]);
    } else if (change == u"wrong") {
        setCell(lines, 3, TribesColumn, QStringLiteral("9"));
    } else if (change == u"hidden") {
        setCell(lines, 2, TribesColumn, QStringLiteral("1")); // LEVL0003.HDR's, which is shown
    } else if (change == u"link") {
        setCell(lines, 1, TribesColumn, QStringLiteral("3")); // LEVL0005.HDR's, a link to LEVL0001.HDR
    }
    QString why;
    std::function<bool(int)> shown;
    if (change == u"hidden")
        shown = [](int row) { return row != 1; };
    QCOMPARE(pack.model.pasteByName(grid(lines), &why, shown), change == u"sort");
    QCOMPARE(why, error);
    QCOMPARE(pack.model.undoStack().count(), change == u"sort" ? 1 : 0);
    QCOMPARE(pack.copyAll(), expected);
    QCOMPARE(pack.model.save().saved, change == u"sort" ? QList<int>({1}) : QList<int>());
    const QStringList files = {"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR", "LEVL0005.HDR", oddName};
    for (int n = 0; n < files.size(); ++n)
        QCOMPARE(int(pack.byte(files[n], 88)), tribes[n]);
}

// clang-format off
void TstPackModel::filter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("kept"); // the rows kept, by name
    QTest::addColumn<QString>("error");    // why the text is no filter; empty when it is one
    const QStringList all = {"LEVL0001.HDR", "LEVL0002.HDR", "levl0003.hdr", "LEVL0004.HDR", "LEVL0005.HDR",
                             "LEVL0006.HDR", "LEVL0007.HDR"};
    QTest::newRow("nothing") << "  " << all << "";
    QTest::newRow("name text, in another case") << "L0003" << QStringList{"levl0003.hdr"} << "";
    QTest::newRow("two words of the name") << "levl 02" << QStringList{"LEVL0002.HDR"} << "";
    QTest::newRow("a word not in a link's own name, only in its target")
        << "0001" << QStringList{"LEVL0001.HDR"} << "";
    QTest::newRow("the name of a row that could not be read") << "0004" << QStringList{"LEVL0004.HDR"} << "";
    QTest::newRow("a term, held by a link to a header through that header's values")
        << "spell.volcano=on" << QStringList{"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0005.HDR"} << "";
    QTest::newRow("a term in another case, its number as set reads it")
        << "TRIBES=04" << QStringList{"LEVL0001.HDR", "levl0003.hdr", "LEVL0005.HDR", "LEVL0007.HDR"} << "";
    QTest::newRow("two terms") << "spell.volcano=on tribes=4" << QStringList{"LEVL0001.HDR", "LEVL0005.HDR"} << "";
    QTest::newRow("a term and a word") << "0002\tspell.volcano=on" << QStringList{"LEVL0002.HDR"} << "";
    QTest::newRow("a term that no row holds") << "tribes=3" << QStringList{} << "";
    QTest::newRow("a term beside the name of a row that could not be read") << "0004 tribes=2" << QStringList{} << "";
    QTest::newRow("a pattern: every key it matches has the value")
        << "spell.*=off" << QStringList{"levl0003.hdr"} << "";
    QTest::newRow("a pattern in a shell's quotes")
        << "'spell.*=off' \"levl\"" << QStringList{"levl0003.hdr"} << "";
    QTest::newRow("a pattern that one key of each row breaks") << "spell.*=on" << QStringList{} << "";
    QTest::newRow("a mistyped key")
        << "fog=off spell.volcanoo=on" << QStringList{}
        << "spell.volcanoo=on: no key \"spell.volcanoo\"; did you mean spell.volcano?";
    QTest::newRow("a value out of range")
        << "tribes=7" << QStringList{} << "tribes=7: tribes takes a number from 1 to 4, not \"7\"";
    QTest::newRow("a pattern that matches no key")
        << "spells.*=on" << QStringList{}
        << "spells.*=on: no key matches \"spells.*\"; \"glimmerdeck-hdr fields\" lists the keys";
    QTest::newRow("a control character in a wrong value")
        << "fog=\x1b" << QStringList{} << "fog=\\x1B: fog takes on or off, not \"\\x1B\"";
}
// clang-format on

// A filter keeps the rows whose names hold every word, in any case, and whose stored values hold
// every term as set reads it; a row that shows no values holds no term. A wrong term is no filter,
// and says why with what the user typed escaped.
void TstPackModel::filter()
{
    QFETCH(QString, text);
    QFETCH(QStringList, kept);
    QFETCH(QString, error);
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{2, 0x01}, {88, 4}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{2, 0x01}, {88, 2}, {98, 0x01}})));
    QVERIFY(pack.write(QStringLiteral("levl0003.hdr"), headerBytes({{88, 4}})));
    QCOMPARE(::mkfifo(nativeName(pack.path(QStringLiteral("LEVL0004.HDR"))).constData(), 0644), 0);
    QVERIFY(pack.link("LEVL0001.HDR", QStringLiteral("LEVL0005.HDR")));
    QVERIFY(pack.link("gone", QStringLiteral("LEVL0006.HDR")));
    QVERIFY(pack.write(QStringLiteral("LEVL0007.HDR"), headerBytes({{1, 0x08}, {88, 4}})));
    pack.open();
    QCOMPARE(pack.model.rowCount(), 7);

    QString why;
    const std::optional<PackFilter> filter = PackFilter::read(text, why);
    QCOMPARE(why, error);
    QCOMPARE(filter.has_value(), error.isEmpty());
    if (!filter)
        return;
    QCOMPARE(filter->isEmpty(), text.trimmed().isEmpty());
    QStringList matched;
    for (int row = 0; row < pack.model.rowCount(); ++row)
        if (filter->matches(pack.model, row))
            matched << pack.cell(row, 0).data(PackModel::ValueRole).toString();
    QCOMPARE(matched, kept);
}

// clang-format off
void TstPackModel::applyTable_data()
{
    QTest::addColumn<QString>("table");    // the table's file name in a folder of its own
    QTest::addColumn<QByteArray>("bytes"); // "@" stands for the pack's folder
    QTest::addColumn<bool>("edited");      // LEVL0001.HDR's tribes are set to 4 first, unsaved
    QTest::addColumn<QString>("error");    // "@" stands for the pack's folder; empty: no refusal
    QTest::addColumn<QString>("step");     // the step's name; empty: none is made
    QTest::addColumn<QList<int>>("values"); // tribes and fog of LEVL0001.HDR, tribes of LEVL0002.HDR

    const QList<int> before = {2, 0, 7};
    QTest::newRow("CSV") << "LEVELS.csv" << QByteArray("file,tribes,fog\r\nLEVL0001.HDR,3,on\r\n") << false << ""
                         << "Apply table LEVELS.csv to 1 level" << QList<int>{3, 1, 7};
    QTest::newRow("JSON, taken by its first character")
        << "levels.txt"
        << QByteArray(" [{\"file\": \"LEVL0001.HDR\", \"fields\": {\"fog\": true}},\n"
                      "  {\"file\": \"LEVL0002.HDR\", \"fields\": {\"tribes\": 1}}]")
        << false << "" << "Apply table levels.txt to 2 levels" << QList<int>{2, 1, 1};
    QTest::newRow("a value outside the range, which the file holds, is kept")
        << "t.csv" << QByteArray("file,tribes,fog\r\nLEVL0002.HDR,7,on\r\nLEVL0001.HDR,2,on\r\n") << false << ""
        << "Apply table t.csv to 1 level" << QList<int>{2, 1, 7};
    QTest::newRow("a row short of cells")
        << "t.csv" << QByteArray("file,fog\r\nLEVL0002.HDR,off\r\nLEVL0001.HDR,on\r\nLEVL0001.HDR\r\n")
        << false << "t.csv: row 4: 1 cells, but the header line has 2" << "" << before;
    QTest::newRow("a value outside the range where the file holds another")
        << "t.csv" << QByteArray("file,fog,tribes\r\nLEVL0002.HDR,off,7\r\nLEVL0001.HDR,on,7\r\n") << false
        << "LEVL0001.HDR: tribes is 2 here, and the table's 7 is outside 1 to 4; nothing written" << "" << before;
    QTest::newRow("checked against unsaved edits")
        << "t.csv" << QByteArray("file,tribes\r\nLEVL0001.HDR,2\r\n") << true << "" << "Apply table t.csv to 1 level"
        << QList<int>{2, 0, 7};
    QTest::newRow("what unsaved edits hold already")
        << "t.csv" << QByteArray("file,tribes\r\nLEVL0001.HDR,4\r\n") << true << "" << "" << QList<int>{4, 0, 7};
    QTest::newRow("a key that is none")
        << "t.csv" << QByteArray("file,tribez\r\nLEVL0001.HDR,2\r\n") << false << "t.csv: row 1, column 2: " << ""
        << before;
    QTest::newRow("a name that is no level of the pack")
        << "t.csv" << QByteArray("file,fog\r\nLEVL0001.HDR,on\r\nLEVL0009.HDR,on\r\n") << false
        << "t.csv: row 3: \"LEVL0009.HDR\" is no level of this pack." << "" << before;
    QTest::newRow("a name in a subfolder")
        << "t.csv" << QByteArray("file,fog\r\nsub/LEVL0005.HDR,on\r\n") << false
        << "t.csv: row 2: \"sub/LEVL0005.HDR\" leads into a subfolder; the pack holds only the files of its own "
           "folder." << "" << before;
    QTest::newRow("a name through a subfolder and back")
        << "t.csv" << QByteArray("file,fog\r\nsub/../LEVL0001.HDR,on\r\n") << false
        << "t.csv: row 2: \"sub/../LEVL0001.HDR\" leads into a subfolder" << "" << before;
    QTest::newRow("a name up and out, and back in")
        << "t.csv" << QByteArray("file,fog\r\n../%/LEVL0001.HDR,on\r\n") << false
        << "t.csv: row 2: \"../%/LEVL0001.HDR\" lies outside @, the pack's folder." << "" << before;
    QTest::newRow("an absolute name elsewhere")
        << "t.csv" << QByteArray("file,fog\r\n/LEVL0001.HDR,on\r\n") << false
        << "t.csv: row 2: \"/LEVL0001.HDR\" lies outside @, the pack's folder." << "" << before;
    QTest::newRow("an absolute name inside")
        << "t.csv" << QByteArray("file,fog\r\n@/./LEVL0001.HDR,on\r\n") << false << ""
        << "Apply table t.csv to 1 level" << QList<int>{2, 1, 7};
    QTest::newRow("a name that is no level header")
        << "t.csv" << QByteArray("file,fog\r\nnotes.txt,on\r\n") << false
        << "t.csv: row 2: \"notes.txt\" is no level of this pack." << "" << before;
    QTest::newRow("a link's row")
        << "t.csv" << QByteArray("file,fog\r\nLEVL0004.HDR,on\r\n") << false
        << "t.csv: row 2: \"LEVL0004.HDR\" is a symbolic link, which the pack never writes through; name the file "
           "it leads to instead." << "" << before;
    QTest::newRow("a row that could not be read")
        << "t.csv" << QByteArray("file,fog\r\nLEVL0001.HDR,on\r\nLEVL0003.HDR,on\r\n") << false
        << "t.csv: row 3: \"LEVL0003.HDR\" could not be read (" << "" << before;
    QTest::newRow("a name twice")
        << "t.csv" << QByteArray("file,fog\r\nLEVL0001.HDR,on\r\nLEVL0001.HDR,on\r\n") << false
        << "t.csv: row 3, column file: \"LEVL0001.HDR\" is in row 2 already" << "" << before;
    QTest::newRow("a file twice, by two names")
        << "t.csv" << QByteArray("file,fog\r\nLEVL0001.HDR,on\r\n./LEVL0001.HDR,off\r\n") << false
        << "t.csv: row 3: \"./LEVL0001.HDR\" is the same file as row 2 names." << "" << before;
    QTest::newRow("a control character in a name")
        << "t.csv" << QByteArray("file,fog\r\n\"LEVL\x1b[2J.HDR\",on\r\n") << false
        << "t.csv: row 2: \"LEVL\\x1B[2J.HDR\" is no level of this pack." << "" << before;
    QTest::newRow("too large") << "t.csv" << QByteArray() << false
                               << "t.csv: the table is larger than 64 MiB, more than a table of levels holds." << ""
                               << before;
    QTest::newRow("no such file") << "t.csv" << QByteArray("-") << false
                                  << "t.csv: " + qt_error_string(ENOENT) << "" << before;
}
// clang-format on

// A table applied in the pack is read as glimmerdeck-hdr apply reads it, with names taken from the
// pack's folder, and checked against the levels as the pack holds them, unsaved edits included: its
// changes are one step, or a refusal that names the row and changes nothing.
void TstPackModel::applyTable()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, edited);
    QFETCH(QString, error);
    QFETCH(QString, step);
    QFETCH(QList<int>, values);
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 7}, {98, 0x01}})));
    QCOMPARE(::mkfifo(nativeName(pack.path(QStringLiteral("LEVL0003.HDR"))).constData(), 0644), 0);
    QVERIFY(pack.link("LEVL0001.HDR", QStringLiteral("LEVL0004.HDR")));
    QVERIFY(QDir(pack.dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(pack.write(QStringLiteral("sub/LEVL0005.HDR"), headerBytes({{88, 2}})));
    pack.open();
    QCOMPARE(pack.model.rowCount(), 4);
    if (edited)
        QVERIFY(pack.model.setValue({pack.cell(0, TribesColumn)}, 4));
    const int steps = pack.model.undoStack().count();

    QTemporaryDir elsewhere;
    const QString tablePath = elsewhere.filePath(table);
    const QString folder = pack.dir.path();
    if (bytes.isEmpty()) {
        QFile large(tablePath);
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(PackModel::TableSizeLimit + 1));
    } else if (bytes != "-") {
        bytes.replace('@', folder.toUtf8()).replace('%', QFileInfo(folder).fileName().toUtf8());
        QVERIFY(writeFile(tablePath, bytes));
    }
    error.replace(u'@', folder).replace(u'%', QFileInfo(folder).fileName());
    QString why = QStringLiteral("not set");
    QCOMPARE(pack.model.applyTable(tablePath, &why), !step.isEmpty());
    QVERIFY2(error.isEmpty() ? why.isEmpty() : why.startsWith(error), qPrintable(why));
    QCOMPARE(pack.model.undoStack().count(), steps + (step.isEmpty() ? 0 : 1));
    if (!step.isEmpty())
        QCOMPARE(pack.model.undoStack().text(steps), step);
    const auto shown = [&pack] {
        return QList<int>{pack.cell(0, TribesColumn).data(PackModel::ValueRole).toInt(),
                          pack.cell(0, FogColumn).data(PackModel::ValueRole).toInt(),
                          pack.cell(1, TribesColumn).data(PackModel::ValueRole).toInt()};
    };
    QCOMPARE(shown(), values);
    QCOMPARE(readFile(pack.path(QStringLiteral("LEVL0001.HDR"))), headerBytes({{88, 2}}));
    if (step.isEmpty())
        return;
    pack.model.undoStack().undo();
    QCOMPARE(shown(), QList<int>({edited ? 4 : 2, 0, 7}));
    pack.model.undoStack().redo();
    QVERIFY(pack.model.save().failed.isEmpty());
    QCOMPARE(int(pack.byte(QStringLiteral("LEVL0001.HDR"), 88)), values[0]);
    QCOMPARE(pack.byte(QStringLiteral("LEVL0001.HDR"), 98) & 0x01, values[1]);
    QCOMPARE(int(pack.byte(QStringLiteral("LEVL0002.HDR"), 88)), values[2]);
}

// The table export writes holds the rows asked for in their order, with unsaved edits, and leaves
// out links and files that could not be read, counting them. A name that is not UTF-8 and holds a
// comma is escaped and quoted, and the table applied back finds every level and changes nothing.
void TstPackModel::csvTable()
{
    Pack pack;
    const QString oddName = QStringLiteral("LEVL") + QChar(0xDCFF) + QStringLiteral(",5.HDR");
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 7}, {98, 0x01}})));
    QCOMPARE(::mkfifo(nativeName(pack.path(QStringLiteral("LEVL0003.HDR"))).constData(), 0644), 0);
    QVERIFY(pack.link("LEVL0001.HDR", QStringLiteral("LEVL0004.HDR")));
    QVERIFY(pack.write(oddName, headerBytes({{88, 3}})));
    const auto removeOddName = qScopeGuard([&] { ::unlink(nativeName(pack.path(oddName)).constData()); });
    pack.open();
    QCOMPARE(pack.names(), QStringList({"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR",
                                        QStringLiteral("LEVL0004.HDR → LEVL0001.HDR"), "LEVL\\xFF,5.HDR"}));
    QVERIFY(pack.model.setValue({pack.cell(0, FogColumn)}, 1));
    int leftOut = -1;
    const QByteArray csv = pack.model.csvTable({4, 3, 2, 1, 0}, &leftOut);
    const QList<QByteArray> lines = csv.split('\n');
    QCOMPARE(leftOut, 2);
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines[0].startsWith("file,spell.blast,"));
    QVERIFY(lines[0].endsWith(",script.vuziv\r"));
    const QList<QByteArray> keys = lines[0].chopped(1).split(',');
    const qsizetype tribes = keys.indexOf("tribes"), fog = keys.indexOf("fog");
    QVERIFY(tribes > 0 && fog > 0);
    const QList<QList<QByteArray>> expected = {
        {"\"LEVL\\xFF,5.HDR\"", "3", "off"}, {"LEVL0002.HDR", "7", "on"}, {"LEVL0001.HDR", "2", "on"}};
    for (qsizetype n = 0; n < expected.size(); ++n) {
        const QByteArray line = lines[n + 1].chopped(1);
        const qsizetype nameEnd = line.startsWith('"') ? line.indexOf("\",") + 1 : line.indexOf(',');
        const QList<QByteArray> cells = QList<QByteArray>{line.left(nameEnd)} + line.mid(nameEnd + 1).split(',');
        QCOMPARE(cells.size(), keys.size());
        QCOMPARE(QList<QByteArray>({cells[0], cells[tribes], cells[fog]}), expected[n]);
    }
    QVERIFY(lines[4].isEmpty());

    QTemporaryDir elsewhere;
    QVERIFY(writeFile(elsewhere.filePath(QStringLiteral("levels.csv")), csv));
    QString why = QStringLiteral("not set");
    QVERIFY(!pack.model.applyTable(elsewhere.filePath(QStringLiteral("levels.csv")), &why));
    QCOMPARE(why, QString());
    QCOMPARE(pack.model.undoStack().count(), 1);
}

// Copy gives the cells as tab-separated text that a paste reads back.
void TstPackModel::copy()
{
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}, {96, 12}, {98, 0x01}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 4}})));
    pack.open();
    const QModelIndexList cells = {
        pack.cell(0, 0), pack.cell(0, FogColumn), pack.cell(0, LandscapeColumn), pack.cell(0, TribesColumn),
        pack.cell(1, 0), pack.cell(1, FogColumn), pack.cell(1, LandscapeColumn), pack.cell(1, TribesColumn)};
    QCOMPARE(pack.model.copy(cells), QStringLiteral("LEVL0001.HDR\ton\tc\t2\nLEVL0002.HDR\toff\t0\t4"));
    QCOMPARE(pack.model.copy({pack.cell(1, TribesColumn), pack.cell(0, FogColumn)}), QStringLiteral("4\t\n\ton"));
}

// clang-format off
void TstPackModel::copiesAndPastesWhatTheCellsShow_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");   // the byte LEVL0001.HDR holds; LEVL0002.HDR holds 1 there
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("refusal"); // pasting it over LEVL0002.HDR's; empty when taken
    QTest::newRow("a landscape letter") << LandscapeColumn << 96 << 12 << "c" << "";
    QTest::newRow("a landscape past the letters")
        << LandscapeColumn << 96 << 36 << "{"
        << "LEVL0002.HDR: landscape is 1 here, and the table's 36 is outside 0 to 35; nothing written";
    QTest::newRow("a landscape shown by its number")
        << LandscapeColumn << 96 << 40 << "40"
        << "LEVL0002.HDR: landscape is 1 here, and the table's 40 is outside 0 to 35; nothing written";
    QTest::newRow("a landscape of a code page sign")
        << LandscapeColumn << 96 << 41 << "\u20AC"
        << "LEVL0002.HDR: landscape is 1 here, and the table's 41 is outside 0 to 35; nothing written";
    QTest::newRow("six tribes")
        << TribesColumn << 88 << 6 << "6"
        << "LEVL0002.HDR: tribes is 1 here, and the table's 6 is outside 1 to 4; nothing written";
    QTest::newRow("tree style 9")
        << TreeColumn << 97 << 9 << "9"
        << "LEVL0002.HDR: tree-style is 1 here, and the table's 9 is outside 0 to 6; nothing written";
    QTest::newRow("a flag") << GodColumn << 98 << 0x02 << "on" << "";
}
// clang-format on

// Copy writes a value as its cell shows it, and a paste reads back whatever copy writes: over the
// level it came from it changes nothing; over another level a value the window writes is taken, and
// one outside that range is refused, as an applied table's is.
void TstPackModel::copiesAndPastesWhatTheCellsShow()
{
    QFETCH(int, column);
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(QString, refusal);
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}, {offset, quint8(stored)}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 2}, {offset, 1}})));
    pack.open();
    QCOMPARE(pack.model.copy({pack.cell(0, column)}), shown);

    QString why;
    QVERIFY(!pack.model.setTexts({{pack.cell(0, column), shown}}, &why));
    QCOMPARE(why, QString());
    QCOMPARE(pack.model.undoStack().count(), 0);

    QCOMPARE(pack.model.setTexts({{pack.cell(1, column), shown}}, &why), refusal.isEmpty());
    QCOMPARE(why, refusal);
    QCOMPARE(pack.model.undoStack().count(), refusal.isEmpty() ? 1 : 0);
    QCOMPARE(pack.cell(1, column).data(PackModel::ValueRole),
             refusal.isEmpty() ? pack.cell(0, column).data(PackModel::ValueRole) : 1);
}

// clang-format off
void TstPackModel::repeated_data()
{
    QTest::addColumn<QStringList>("block");
    QTest::addColumn<int>("rows");     // the selection: rows 0 to rows - 1 of Viriri and the columns after it
    QTest::addColumn<int>("columns");
    QTest::addColumn<QStringList>("after"); // each row's Viriri and Rezezuv afterwards; empty when not repeated
    QTest::newRow("a row over four rows") << QStringList{"7\t8"} << 4 << 2
                                          << QStringList{"7 8", "7 8", "7 8", "7 8"};
    QTest::newRow("two rows over four") << QStringList{"1\t2", "3\t4"} << 4 << 2
                                        << QStringList{"1 2", "3 4", "1 2", "3 4"};
    QTest::newRow("a cell over a rectangle") << QStringList{"9"} << 3 << 2 << QStringList{"9 9", "9 9", "9 9", "0 0"};
    QTest::newRow("a column over two columns") << QStringList{"5", "6"} << 2 << 2
                                               << QStringList{"5 5", "6 6", "0 0", "0 0"};
    QTest::newRow("two rows over three") << QStringList{"1\t2", "3\t4"} << 3 << 2 << QStringList{};
    QTest::newRow("two columns over one") << QStringList{"7\t8"} << 4 << 1 << QStringList{};
    QTest::newRow("three columns over two") << QStringList{"7\t8\t9"} << 4 << 2 << QStringList{};
    QTest::newRow("the block's own size") << QStringList{"1\t2", "3\t4"} << 2 << 2 << QStringList{};
    QTest::newRow("rows of different lengths") << QStringList{"1\t2", "3"} << 4 << 2 << QStringList{};
}
// clang-format on

// A block repeats over a selection that is a whole multiple of it in both directions and larger;
// over any other selection it does not, and the window pastes it as before. What it fills is one
// paste.
void TstPackModel::repeated()
{
    QFETCH(QStringList, block);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QStringList, after);
    Pack pack;
    for (int n = 1; n <= 4; ++n)
        QVERIFY(pack.write(QStringLiteral("LEVL000%1.HDR").arg(n), headerBytes({{88, 2}})));
    pack.open();
    QModelIndexList selection;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            selection.append(pack.cell(r, ViririColumn + c));
    const QList<std::pair<QModelIndex, QString>> filled = PackModel::repeated(grid(block), selection);
    QCOMPARE(filled.isEmpty(), after.isEmpty());
    if (after.isEmpty())
        return;
    QCOMPARE(filled.size(), selection.size());
    QVERIFY(pack.model.setTexts(filled));
    QCOMPARE(pack.model.undoStack().text(0), QStringLiteral("Paste in %1 levels").arg(rows));
    QStringList values;
    for (int r = 0; r < 4; ++r)
        values.append(
            pack.model.copy({pack.cell(r, ViririColumn), pack.cell(r, ViririColumn + 1)}).replace(u'\t', u' '));
    QCOMPARE(values, after);

    // A selection with a cell missing is no rectangle.
    QVERIFY(PackModel::repeated(grid(block), selection.mid(1)).isEmpty());
}

// clang-format off
void TstPackModel::fillDown_data()
{
    QTest::addColumn<QList<int>>("tribes"); // the rows of the Tribes cells, in the order the table shows them
    QTest::addColumn<QList<int>>("viriri"); // likewise of Viriri
    QTest::addColumn<QString>("result");    // the step, or the refusal
    QTest::addColumn<QList<int>>("tribesAfter"); // in rows 0, 1 and 5
    QTest::addColumn<QList<int>>("viririAfter");
    const QList<int> tribes = {2, 3, 4}, viriri = {5, 6, 7};
    QTest::newRow("from the top") << QList<int>{0, 1, 5} << QList<int>{} << "Fill Down in 2 levels"
                                  << QList<int>{2, 2, 2} << viriri;
    QTest::newRow("in the order the table shows") << QList<int>{5, 1, 0} << QList<int>{} << "Fill Down in 2 levels"
                                                  << QList<int>{4, 4, 4} << viriri;
    QTest::newRow("each column from its own top") << QList<int>{0, 1, 5} << QList<int>{1, 5}
                                                  << "Fill Down in 2 levels" << QList<int>{2, 2, 2}
                                                  << QList<int>{5, 6, 6};
    QTest::newRow("links and unreadable rows below are passed over")
        << QList<int>{1, 2, 3, 4, 5} << QList<int>{} << "Fill Down in 1 level" << QList<int>{2, 3, 3} << viriri;
    QTest::newRow("from a link to a header") << QList<int>{3, 1} << QList<int>{} << "Fill Down in 1 level"
                                             << QList<int>{2, 2, 4} << viriri;
    QTest::newRow("the same values") << QList<int>{0} << QList<int>{} << "" << tribes << viriri;
    QTest::newRow("from a row that cannot be read")
        << QList<int>{2, 5} << QList<int>{} << "LEVL0004.HDR could not be read: there is nothing to fill down from it."
        << tribes << viriri;
}
// clang-format on

// Fill Down copies each column's first cell, as the table shows the rows, into that column's other
// cells as one step.
void TstPackModel::fillDown()
{
    QFETCH(QList<int>, tribes);
    QFETCH(QList<int>, viriri);
    QFETCH(QString, result);
    QFETCH(QList<int>, tribesAfter);
    QFETCH(QList<int>, viririAfter);
    MixedPack pack;
    QString error;
    const bool made = pack.model.fillDown(pack.cells(tribes, TribesColumn) + pack.cells(viriri, ViririColumn), &error);
    QCOMPARE(made, result.startsWith(u"Fill Down"));
    QCOMPARE(made ? pack.model.undoStack().text(0) : error, result);
    QCOMPARE(pack.values(TribesColumn), tribesAfter);
    QCOMPARE(pack.values(ViririColumn), viririAfter);
    pack.model.undoStack().undo();
    QCOMPARE(pack.values(TribesColumn), (QList<int>{2, 3, 4}));
}

// clang-format off
void TstPackModel::copySettings_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("result"); // the step, or the refusal
    QTest::addColumn<QList<int>>("tribesAfter"); // in rows 0, 1 and 5
    QTest::addColumn<QList<int>>("landscapeAfter");
    QTest::addColumn<QList<int>>("blueRedAfter");
    const QList<int> tribes = {2, 3, 4}, landscape = {36, 1, 2}, blueRed = {0, 0, 1};
    const QList<int> all = {0, 1, 2, 3, 4, 5};
    QTest::newRow("two keys into every level") << 1 << "tribes,landscape" << all
                                               << "Copy settings from LEVL0002.HDR in 2 levels"
                                               << QList<int>{3, 3, 3} << QList<int>{1, 1, 1} << blueRed;
    QTest::newRow("a pattern, from a link to a header") << 3 << "tri*" << QList<int>{1, 5}
                                                        << "Copy settings from LEVL0005.HDR in 2 levels"
                                                        << QList<int>{2, 2, 2} << landscape << blueRed;
    QTest::newRow("a source among the targets changes nothing in it")
        << 5 << "alliance.*" << QList<int>{1, 5} << "Copy settings from LEVL\\xFF3.HDR in 1 level"
        << tribes << landscape << QList<int>{0, 1, 1};
    QTest::newRow("a value outside the range, where it would change the level")
        << 0 << "landscape" << QList<int>{1}
        << "LEVL0002.HDR: landscape is 1 here, and the table's 36 is outside 0 to 35; nothing written"
        << tribes << landscape << blueRed;
    QTest::newRow("from a row that cannot be read") << 2 << "tribes" << all
                                                    << "LEVL0004.HDR could not be read: nothing is copied from it."
                                                    << tribes << landscape << blueRed;
    QTest::newRow("from a link that leads out")
        << 4 << "tribes" << all
        << "LEVL0006.HDR is a link that leads to no header of this folder: nothing is copied from it."
        << tribes << landscape << blueRed;
}
// clang-format on

// Copy Settings From copies the fields that key patterns match from one level into many as one
// step; the source is never changed, even where writing its own value would tidy it.
void TstPackModel::copySettings()
{
    QFETCH(int, source);
    QFETCH(QString, patterns);
    QFETCH(QList<int>, rows);
    QFETCH(QString, result);
    QFETCH(QList<int>, tribesAfter);
    QFETCH(QList<int>, landscapeAfter);
    QFETCH(QList<int>, blueRedAfter);
    MixedPack pack;
    std::bitset<FieldCount> fields;
    for (const QString &pattern : patterns.split(u',')) {
        QString error;
        fields |= FieldText::matching(pattern, error);
        QVERIFY(error.isEmpty());
    }
    QString error;
    const bool made = pack.model.copySettings(source, fields, rows, &error);
    QCOMPARE(made, result.startsWith(u"Copy"));
    QCOMPARE(made ? pack.model.undoStack().text(0) : error, result);
    QCOMPARE(pack.values(TribesColumn), tribesAfter);
    QCOMPARE(pack.values(LandscapeColumn), landscapeAfter);
    QCOMPARE(pack.values(BlueRedColumn), blueRedAfter);
    QCOMPARE(pack.model.canCopyFrom(source), source != 2 && source != 4);
}

// clang-format off
void TstPackModel::copyWithNamesPastesBack_data()
{
    QTest::addColumn<QString>("change"); // what is done to the copied block before it is pasted
    QTest::addColumn<QString>("error");
    QTest::newRow("rows and columns sorted, one cell edited") << "sort" << "";
    QTest::newRow("a cell emptied") << "empty" << "";
    QTest::newRow("a key that is no column") << "unknown key"
                                             << "The pasted text's column \"tribe\" is no key of this table.";
    QTest::newRow("a key twice") << "key twice" << "The pasted text names the key \"tribes\" twice.";
    QTest::newRow("a name twice") << "name twice" << "The pasted text names \"LEVL\\xFF3.HDR\" twice.";
    QTest::newRow("a name that is no file") << "unknown name"
                                            << "The pasted text names \"LEVL0009.HDR\", which is no file of this pack.";
}
// clang-format on

// Copy with Names writes a first row of "file" and keys and a first column of names; pasted back,
// in any order of rows and columns, each value goes to its key and file: only the edited cell
// changes, out-of-range values stay where they are held, and a name with an escape finds its row.
void TstPackModel::copyWithNamesPastesBack()
{
    QFETCH(QString, change);
    QFETCH(QString, error);
    MixedPack pack;
    const QModelIndexList cells =
        pack.cells({0, 1, 5}, TribesColumn) + pack.cells({0, 1, 5}, LandscapeColumn) + pack.cells({0, 5}, ViririColumn);
    const QString copied = pack.model.copyWithNames(cells);
    QCOMPARE(copied, QStringLiteral("file\ttribes\tlandscape\tscript.viriri\n"
                                    "LEVL0001.HDR\t2\t{\t5\n"
                                    "LEVL0002.HDR\t3\t1\t\n"
                                    "LEVL\\xFF3.HDR\t4\t2\t7"));
    // As a spreadsheet keeps it after moving the columns round and sorting the rows backwards.
    QList<QStringList> block = grid(copied.split(u'\n'));
    for (QStringList &row : block)
        row = QStringList{row[0], row[3], row[2], row[1]};
    std::reverse(block.begin() + 1, block.end());
    if (change == u"sort")
        block[2][3] = QStringLiteral("4"); // LEVL0002.HDR's tribes
    else if (change == u"empty")
        block[1][1] = QString(); // the odd name's Viriri
    else if (change == u"unknown key")
        block[0][3] = QStringLiteral("tribe");
    else if (change == u"key twice")
        block[0][1] = QStringLiteral("TRIBES");
    else if (change == u"name twice")
        block.append(block[1]);
    else if (change == u"unknown name")
        block[3][0] = QStringLiteral("LEVL0009.HDR");
    QString why;
    QCOMPARE(pack.model.pasteByKeys(block, &why), change == u"sort");
    QCOMPARE(why, error);
    QCOMPARE(pack.model.undoStack().count(), change == u"sort" ? 1 : 0);
    QCOMPARE(pack.values(TribesColumn), (QList<int>{2, change == u"sort" ? 4 : 3, 4}));
    QCOMPARE(pack.values(LandscapeColumn), (QList<int>{36, 1, 2}));
    QCOMPARE(pack.values(ViririColumn), (QList<int>{5, 6, 7}));
}

// Repair applies what the window does when it loads a file into a fresh window, as one step:
// a tribe count outside 1 to 4 becomes 1, an alliance ticked by its first bit gets both; one whose
// second bit alone is set stays, as a fresh window shows it unticked and leaves it.
void TstPackModel::repair()
{
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 7}, {92, 0x02}, {3, 0x80}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 2}, {93, 0x01}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0003.HDR"), headerBytes({{88, 0}, {96, 40}})));
    pack.open();
    QVERIFY(!pack.model.hasUnsavedEdits()); // nothing is repaired on load
    QVERIFY(pack.model.repair({0, 1, 2}));
    QCOMPARE(pack.model.undoStack().text(0), QStringLiteral("Repair 2 levels"));
    QCOMPARE(pack.model.save().saved, QList<int>({0, 2}));
    QCOMPARE(readFile(pack.path(QStringLiteral("LEVL0001.HDR"))),
             headerBytes({{88, 1}, {92, 0x02}, {93, 0x01}, {3, 0x80}}));
    QCOMPARE(readFile(pack.path(QStringLiteral("LEVL0002.HDR"))), headerBytes({{88, 2}, {93, 0x01}}));
    QCOMPARE(readFile(pack.path(QStringLiteral("LEVL0003.HDR"))), headerBytes({{88, 1}, {96, 40}}));
    QVERIFY(!pack.model.repair({0, 1, 2}));
    QCOMPARE(pack.model.undoStack().count(), 1);
}

// Save All writes every row with edits under its lock; a file another program changed is named
// with what changed and written only once accepted as found; a file that fails says why and keeps
// its edits; the others are saved.
void TstPackModel::saveReportsEachFile()
{
    Pack pack;
    for (const char *name : {"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR", "LEVL0004.HDR"})
        QVERIFY(pack.write(QString::fromLatin1(name), headerBytes({{88, 2}}, 650)));
    pack.open();
    QVERIFY(
        pack.model.setValue({pack.cell(0, TribesColumn), pack.cell(1, TribesColumn), pack.cell(2, TribesColumn)}, 3));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 2}, {96, 5}}, 650)));
    HeaderFile::LockedFile held(pack.path(QStringLiteral("LEVL0003.HDR")), HeaderFile::Access::Write);
    QVERIFY(held.opened());

    PackModel::SaveReport report = pack.model.save();
    QCOMPARE(report.saved, QList<int>({0}));
    QCOMPARE(report.changedOnDisk.size(), 1);
    QCOMPARE(report.changedOnDisk[0].row, 1);
    QCOMPARE(report.changedOnDisk[0].description, QStringLiteral("Settings changed there: Landscape."));
    QCOMPARE(report.failed.size(), 1);
    QCOMPARE(report.failed[0].row, 2);
    QCOMPARE(report.failed[0].reason, HeaderFile::Result{HeaderFile::LockTimedOut}.reason());
    QCOMPARE(pack.byte(QStringLiteral("LEVL0001.HDR"), 88), 3);
    QCOMPARE(pack.byte(QStringLiteral("LEVL0002.HDR"), 88), 2);
    QCOMPARE(pack.byte(QStringLiteral("LEVL0003.HDR"), 88), 2);
    QCOMPARE(pack.cell(0, 0).data(PackModel::UnsavedRole).toBool(), false);
    QCOMPARE(pack.cell(1, 0).data(PackModel::UnsavedRole).toBool(), true);
    QCOMPARE(pack.cell(1, 0).data(PackModel::ChangedOnDiskRole).toBool(), true);
    QCOMPARE(pack.cell(2, 0).data(PackModel::UnsavedRole).toBool(), true);

    // Overwrite, after a file came in before the others while the user was asked: the answer still
    // holds for the file found; the file still held fails again.
    QVERIFY(pack.write(QStringLiteral("LEVL0000.HDR"), headerBytes({{88, 2}})));
    pack.model.refresh();
    report = pack.model.save({}, report.changedOnDisk);
    QCOMPARE(report.saved, QList<int>({2}));
    QVERIFY(report.changedOnDisk.isEmpty());
    QCOMPARE(report.failed.size(), 1);
    QCOMPARE(report.failed[0].row, 3);
    const QByteArray second = readFile(pack.path(QStringLiteral("LEVL0002.HDR")));
    QCOMPARE(second, headerBytes({{88, 3}, {96, 5}}, 650)); // the pack's edit, the other program's landscape kept
    QCOMPARE(pack.cell(2, 0).data(PackModel::ChangedOnDiskRole).toBool(), false);
    QVERIFY(held.close());
    report = pack.model.save({3});
    QCOMPARE(report.saved, QList<int>({3}));
    QVERIFY(!pack.model.hasUnsavedEdits());
    QCOMPARE(readFile(pack.path(QStringLiteral("LEVL0004.HDR"))), headerBytes({{88, 2}}, 650));
}

// clang-format off
void TstPackModel::refresh_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("tribes");  // the second row's Tribes afterwards
    QTest::addColumn<bool>("marked"); // the second row marked as changed on disk
    const QStringList all = {"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"};
    QTest::newRow("added") << "add" << false << QStringList({"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR", "LEVL0009.HDR"}) << 2 << false;
    QTest::newRow("removed") << "remove" << false << QStringList({"LEVL0001.HDR", "LEVL0003.HDR"}) << 2 << false;
    QTest::newRow("removed, edited") << "remove" << true << all << 4 << true;
    QTest::newRow("changed") << "change" << false << all << 3 << false;
    QTest::newRow("changed, edited") << "change" << true << all << 4 << true;
    QTest::newRow("time only, edited") << "touch" << true << all << 4 << false;
    QTest::newRow("replaced") << "replace" << false << all << 3 << false;
    QTest::newRow("folder gone") << "folder" << false << all << 2 << false;
}
// clang-format on

// Looking at the folder again: files come and go in name order; a file changed elsewhere is read
// again unless its row holds edits, which are kept and marked; a row with edits whose file went
// stays, marked. A folder that cannot be listed says why and keeps its rows as they were.
void TstPackModel::refresh()
{
    QFETCH(QString, change);
    QFETCH(bool, edited);
    QFETCH(QStringList, names);
    QFETCH(int, tribes);
    QFETCH(bool, marked);
    Pack pack;
    for (const char *name : {"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"})
        QVERIFY(pack.write(QString::fromLatin1(name), headerBytes({{88, 2}})));
    pack.open();
    if (edited)
        QVERIFY(pack.model.setValue({pack.cell(1, TribesColumn)}, 4));
    const QString second = pack.path(QStringLiteral("LEVL0002.HDR"));
    if (change == u"add") {
        QVERIFY(pack.write(QStringLiteral("LEVL0009.HDR"), headerBytes({{88, 3}})));
    } else if (change == u"remove") {
        QVERIFY(QFile::remove(second));
    } else if (change == u"change") {
        QVERIFY(writeFile(second, headerBytes({{88, 3}})));
    } else if (change == u"touch") {
        QFile touched(second);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    } else if (change == u"replace") {
        QVERIFY(pack.write(QStringLiteral("fresh"), headerBytes({{88, 3}})));
        QVERIFY(QFile::remove(second));
        QVERIFY(QFile::rename(pack.path(QStringLiteral("fresh")), second));
    } else if (change == u"folder") {
        QVERIFY(QDir(pack.dir.path()).removeRecursively());
    }
    pack.model.refresh();
    QCOMPARE(pack.names(), names);
    QCOMPARE(pack.model.folderError(), change == u"folder" ? qt_error_string(ENOENT) : QString());
    if (change == u"remove" && !edited)
        return;
    QCOMPARE(pack.cell(1, TribesColumn).data().toInt(), tribes);
    QCOMPARE(pack.cell(1, 0).data(PackModel::ChangedOnDiskRole).toBool(), marked);
    QCOMPARE(pack.cell(1, 0).data(PackModel::UnsavedRole).toBool(), edited);
    if (!edited)
        return;
    // Undoing the edits lets the row follow its file again.
    pack.model.undoStack().undo();
    pack.model.refresh();
    if (change == u"remove") {
        QCOMPARE(pack.names(), QStringList({"LEVL0001.HDR", "LEVL0003.HDR"}));
    } else {
        QCOMPARE(pack.cell(1, TribesColumn).data().toInt(), change == u"change" ? 3 : 2);
        QCOMPARE(pack.cell(1, 0).data(PackModel::ChangedOnDiskRole).toBool(), false);
    }
}

// A row kept for its edits after its file went asks before it is saved, and is written anew once
// accepted.
void TstPackModel::savingARowWhoseFileWent()
{
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    pack.open();
    QVERIFY(pack.model.setValue({pack.cell(0, TribesColumn)}, 4));
    QVERIFY(QFile::remove(pack.path(QStringLiteral("LEVL0001.HDR"))));
    pack.model.refresh();
    QCOMPARE(pack.model.rowCount(), 1);
    PackModel::SaveReport report = pack.model.save();
    QCOMPARE(report.changedOnDisk.size(), 1);
    QVERIFY(report.changedOnDisk[0].found.missing);
    QCOMPARE(report.changedOnDisk[0].description, QStringLiteral("It is no longer there."));
    QVERIFY(!QFile::exists(pack.path(QStringLiteral("LEVL0001.HDR"))));
    report = pack.model.save({}, report.changedOnDisk);
    QCOMPARE(report.saved, QList<int>({0}));
    QCOMPARE(readFile(pack.path(QStringLiteral("LEVL0001.HDR"))), headerBytes({{88, 4}}));
    pack.model.refresh();
    QCOMPARE(pack.model.rowCount(), 1);
    QCOMPARE(pack.cell(0, 0).data(PackModel::ChangedOnDiskRole).toBool(), false);
}

// The folder is followed without being asked: a file added, one changed in place by another
// writer and one removed all show. Where the watch of its files cannot start, the model says why
// and looks at the folder on a timer instead.
// clang-format off
void TstPackModel::followsTheFolderOnItsOwn_data()
{
    QTest::addColumn<bool>("afterAnother"); // the model followed another folder first
    QTest::addColumn<bool>("usedUp");       // the user's inotify instances are used up
    QTest::newRow("the first folder") << false << false;
    QTest::newRow("after another folder") << true << false;
    QTest::newRow("inotify used up") << false << true;
    QTest::newRow("inotify used up, after another folder") << true << true;
}
// clang-format on

void TstPackModel::followsTheFolderOnItsOwn()
{
    QFETCH(bool, afterAnother);
    QFETCH(bool, usedUp);
    std::optional<WatchesUsedUp> exhausted;
    if (usedUp)
        exhausted.emplace();
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 2}})));
    QTemporaryDir other;
    if (afterAnother)
        pack.model.open(other.path());
    pack.open();
    QCOMPARE(pack.model.followError(),
             usedUp ? QStringLiteral("the user's inotify instances or this program's open files are used up")
                    : QString());
    QVERIFY(pack.write(QStringLiteral("LEVL0003.HDR"), headerBytes({{88, 4}})));
    QTRY_COMPARE_WITH_TIMEOUT(pack.model.rowCount(), 3, 10000);
    QVERIFY(HeaderFile::save(pack.path(QStringLiteral("LEVL0001.HDR")), headerOf(headerBytes({{88, 3}}))));
    QTRY_COMPARE_WITH_TIMEOUT(pack.cell(0, TribesColumn).data().toInt(), 3, 10000);
    QVERIFY(QFile::remove(pack.path(QStringLiteral("LEVL0002.HDR"))));
    QTRY_COMPARE_WITH_TIMEOUT(pack.names(), QStringList({"LEVL0001.HDR", "LEVL0003.HDR"}), 10000);
}

// A step whose row went away with its file undoes and redoes the rows that are left, and names
// the file it passed over.
void TstPackModel::stepsOutliveTheirRows()
{
    Pack pack;
    for (const char *name : {"LEVL0001.HDR", "LEVL0002.HDR", "LEVL0003.HDR"})
        QVERIFY(pack.write(QString::fromLatin1(name), headerBytes({{88, 2}})));
    pack.open();
    QVERIFY(pack.model.setValue(pack.column(TribesColumn), 3));
    QCOMPARE(pack.model.save().saved.size(), 3);
    QVERIFY(QFile::remove(pack.path(QStringLiteral("LEVL0002.HDR"))));
    QVERIFY(pack.write(QStringLiteral("LEVL0000.HDR"), headerBytes({{88, 2}})));
    pack.model.refresh();
    QCOMPARE(pack.names(), QStringList({"LEVL0000.HDR", "LEVL0001.HDR", "LEVL0003.HDR"}));
    QSignalSpy passed(&pack.model, &PackModel::passedOver);
    pack.model.undoStack().undo();
    QCOMPARE(passed.size(), 1);
    QCOMPARE(passed[0][0].toStringList(), QStringList({"LEVL0002.HDR"}));
    QCOMPARE(passed[0][1].toBool(), true);
    QCOMPARE(pack.cell(0, TribesColumn).data().toInt(), 2);
    QCOMPARE(pack.cell(1, TribesColumn).data().toInt(), 2);
    QCOMPARE(pack.cell(2, TribesColumn).data().toInt(), 2);
    QCOMPARE(pack.cell(0, 0).data(PackModel::UnsavedRole).toBool(), false);
    pack.model.undoStack().redo();
    QCOMPARE(pack.cell(2, TribesColumn).data().toInt(), 3);
    QVERIFY(!pack.model.hasUnsavedEdits());
    QCOMPARE(passed.size(), 2);
    QCOMPARE(passed[1][1].toBool(), false);
}

// Discard puts every row back as its file holds it, with no history.
void TstPackModel::discard()
{
    Pack pack;
    QVERIFY(pack.write(QStringLiteral("LEVL0001.HDR"), headerBytes({{88, 2}})));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 2}})));
    pack.open();
    QVERIFY(pack.model.setValue(pack.column(TribesColumn), 4));
    QVERIFY(pack.write(QStringLiteral("LEVL0002.HDR"), headerBytes({{88, 3}})));
    pack.model.refresh();
    QCOMPARE(pack.cell(1, 0).data(PackModel::ChangedOnDiskRole).toBool(), true);
    pack.model.discard();
    QVERIFY(!pack.model.hasUnsavedEdits());
    QCOMPARE(pack.model.undoStack().count(), 0);
    QCOMPARE(pack.cell(0, TribesColumn).data().toInt(), 2);
    QCOMPARE(pack.cell(1, TribesColumn).data().toInt(), 3);
    QCOMPARE(pack.cell(1, 0).data(PackModel::ChangedOnDiskRole).toBool(), false);
    QCOMPARE(pack.byte(QStringLiteral("LEVL0001.HDR"), 88), 2);
}

QTEST_GUILESS_MAIN(TstPackModel)
#include "tst_packmodel.moc"
