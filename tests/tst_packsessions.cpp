// SPDX-License-Identifier: MIT
// Random sessions on a pack: selections of cells set, toggled and pasted into, rows repaired,
// steps undone and redone, everything saved, each step checked against an oracle that keeps its
// own bytes with its own bit arithmetic over the fields as the design gives them. Every file ends
// as the oracle says: only the changed fields' bits changed, the tail kept. Then the same with the
// level window's document sharing one level with the pack: levels opened there, edits, undos,
// redos and saves in either, against an oracle of one record per level and a stack of steps per
// window whose undo passes over a field the other window changed since.

#include "expected.h"
#include "headerbytes.h"
#include "headerdocument.h"
#include "packmodel.h"
#include "testfiles.h"

#include <QAbstractItemModelTester>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <QSet>

#include <vector>

namespace {

// A field as the oracle knows it, typed from the design's tables: one bit, a byte, or an
// alliance's two bits.
struct OracleField
{
    QString key;
    int offset;
    // Bit that holds the field in the byte at offset; valueOf reads it as 0 or 1.
    quint8 mask; // 0 for a whole byte
    // Second byte of an alliance, or -1 when the field lies in one byte only; pairMask is its bit
    // there.
    int pairOffset = -1;
    quint8 pairMask = 0;
    // Range a value must lie in. Bit fields keep 0 to 1; pickers, script boxes and tribes take
    // theirs from the tables.
    int low = 0;
    int high = 1;
    // Set only for the picker at Expected::Landscape's offset, whose text may also be one letter
    // (see parsed).
    bool landscape = false;
};

// Builds the oracle's list in table order: icons, switches, pickers, alliances, script boxes, then
// tribes. Bit fields take the default range 0 to 1, and an alliance's first bit goes in mask with
// its second in the pair.
std::vector<OracleField> oracleFields()
{
    std::vector<OracleField> fields;
    for (const Expected::IconRow &icon : Expected::Icons)
        fields.push_back({QString::fromLatin1(icon.key), icon.offset, icon.mask});
    for (const Expected::SwitchRow &row : Expected::Switches)
        fields.push_back({QString::fromLatin1(row.key), row.offset, row.mask});
    for (const Expected::PickerRow &row : Expected::Pickers)
        fields.push_back({QString::fromLatin1(row.key), row.offset, 0, -1, 0, row.low, row.high,
                          row.offset == Expected::Landscape.offset});
    for (const Expected::AllianceRow &row : Expected::Alliances)
        fields.push_back({QString::fromLatin1(row.key), row.first, row.firstBit, row.second, row.secondBit});
    for (const Expected::ScriptRow &row : Expected::ScriptBoxes)
        fields.push_back({QString::fromLatin1(row.key), row.offset, 0, -1, 0, 0, Expected::ScriptMaximum});
    fields.push_back({QString::fromLatin1(Expected::Tribes.key), Expected::Tribes.offset, 0, -1, 0,
                      Expected::Tribes.low, Expected::Tribes.high});
    return fields;
}

// A bit field reads 1 when its bit is set, whatever the other bits hold; an alliance reads its
// first bit only. A byte field gives the whole byte, 0 to 255.
int valueOf(const QByteArray &record, const OracleField &f)
{
    const quint8 byte = quint8(record.at(f.offset));
    return f.mask ? int((byte & f.mask) != 0) : int(byte);
}

// A byte field takes the value as one char. A bit field sets or clears its bit, and an alliance
// sets or clears both of its bits together, so the pair ends agreeing.
void writeValue(QByteArray &record, const OracleField &f, int value)
{
    auto put = [&record](int offset, quint8 mask, bool on) {
        record[offset] = char(on ? quint8(record.at(offset)) | mask : quint8(record.at(offset)) & ~mask);
    };
    if (!f.mask) {
        record[f.offset] = char(value);
        return;
    }
    put(f.offset, f.mask, value != 0);
    if (f.pairOffset >= 0)
        put(f.pairOffset, f.pairMask, value != 0);
}

// A value read as the command line reads it, or -1.
int parsed(const OracleField &f, const QString &text)
{
    // Words match in any case: "False" gives 0, "ON" gives 1, and "maybe" gives -1.
    if (f.mask) {
        const QString word = text.toLower();
        if (word == u"on" || word == u"true")
            return 1;
        if (word == u"off" || word == u"false")
            return 0;
        return -1;
    }
    bool ok = false;
    const int n = text.toInt(&ok);
    // A sign is refused even where toInt takes it: "+3" parses as 3 but yields -1. An in-range
    // number is returned as it is.
    if (ok && !text.startsWith(u'+') && !text.startsWith(u'-') && n >= f.low && n <= f.high)
        return n;
    // On the landscape picker a single letter maps from 10 up, without the range check: "c" gives
    // 10 + 2 = 12.
    if (f.landscape && text.size() == 1 && text.at(0).toLower() >= u'a' && text.at(0).toLower() <= u'z')
        return 10 + (text.at(0).toLower().unicode() - u'a');
    return -1;
}

// The file of level n in dir.
QString levelPath(const QTemporaryDir &dir, int n)
{
    // Zero-pads the number to four digits: n = 3 gives LEVL0003.HDR.
    return dir.filePath(QStringLiteral("LEVL%1.HDR").arg(n, 4, 10, QChar(u'0')));
}

// Writes that many headers of random bytes, files, into dir, a third of them with a tail and half of them with
// a tribe count the window keeps; their bytes, or none when one could not be written.
std::vector<QByteArray> randomPack(QRandomGenerator &random, const QTemporaryDir &dir, int files)
{
    std::vector<QByteArray> written;
    for (int n = 0; n < files; ++n) {
        // Every file has 616 bytes; about a third of them (bounded(3) == 0) get a tail of 0 to 79
        // more. Only the first 616 bytes are ever compared as a record.
        QByteArray bytes(616 + (random.bounded(3) == 0 ? random.bounded(80) : 0), '\0');
        for (char &b : bytes)
            b = char(random.bounded(256));
        // In about half the files byte 88, the tribe count, is set to 1 to 4; the rest keep a
        // random byte that repair and load may reset.
        if (random.bounded(2))
            bytes[88] = char(1 + random.bounded(4));
        // An empty result makes the caller's size comparison fail at once, rather than run a
        // session on a partial pack.
        if (!writeFile(levelPath(dir, n), bytes))
            return {};
        written.push_back(bytes);
    }
    return written;
}

// A step of either window as the oracle keeps it: each level's fields it changed, before and after.
struct OracleStep
{
    struct Change
    {
        // Index of the file in the pack, as in randomPack's order.
        int level;
        // Points into the vector oracleFields returned, which must outlive every step.
        const OracleField *field;
        QByteArray before; // the field's bytes, both bytes of an alliance, masked
        QByteArray after;
    };
    // One entry for each level and field whose bits differ, so a step that touched several levels
    // undoes field by field.
    std::vector<Change> changes;
};

// The bits a field is stored in, as bytes masked to them.
QByteArray bitsOf(const QByteArray &record, const OracleField &f)
{
    // Always two bytes, the second zero when the field has no pair, so two fields' bits compare
    // with one ==.
    QByteArray bits(2, '\0');
    bits[0] = char(quint8(record.at(f.offset)) & (f.mask ? f.mask : 0xFF));
    if (f.pairOffset >= 0)
        bits[1] = char(quint8(record.at(f.pairOffset)) & f.pairMask);
    return bits;
}

// Puts back only the field's masked bits; the other bits of each byte keep what the record holds
// now.
void putBitsOf(QByteArray &record, const OracleField &f, const QByteArray &bits)
{
    const quint8 mask = f.mask ? f.mask : 0xFF;
    record[f.offset] = char((quint8(record.at(f.offset)) & ~mask) | quint8(bits.at(0)));
    if (f.pairOffset >= 0)
        record[f.pairOffset] = char((quint8(record.at(f.pairOffset)) & ~f.pairMask) | quint8(bits.at(1)));
}

// One window's stack of steps as QUndoStack keeps it: a new step drops the steps undone.
struct OracleStack
{
    std::vector<OracleStep> steps;
    // Number of steps applied. Steps from done onward are the ones a redo would reapply.
    int done = 0;

    void push(OracleStep step)
    {
        // A step with no changes is not pushed, so an action that changed nothing leaves count and
        // index as they were.
        if (step.changes.empty())
            return;
        // Drops the redoable steps before the new one goes on top.
        steps.resize(size_t(done));
        steps.push_back(std::move(step));
        ++done;
    }

    // Undoes or redoes the next step over records: a field that no longer holds what the step left
    // (or found) is left; returns the levels that kept such a field.
    QSet<int> move(std::vector<QByteArray> &records, bool undoing)
    {
        QSet<int> kept;
        // With nothing to undo (or redo) the records and done stay as they are, and no level is
        // reported.
        if (undoing ? done == 0 : done == int(steps.size()))
            return kept;
        // Undo steps down first and takes that step; redo takes the step at done, then steps up.
        const OracleStep &step = steps[size_t(undoing ? --done : done++)];
        for (const OracleStep::Change &c : step.changes) {
            QByteArray &record = records[size_t(c.level)];
            // Undo expects the field to still hold the step's after bits, redo its before bits. A
            // field another window changed since is left alone and its level reported, while done
            // still moves past the step.
            if (bitsOf(record, *c.field) != (undoing ? c.after : c.before))
                kept.insert(c.level);
            else
                putBitsOf(record, *c.field, undoing ? c.before : c.after);
        }
        return kept;
    }
};

// The pack as the oracle keeps it: each file's bytes on disk and its record as edited, and the
// steps as the records before and after.
struct Oracle
{
    // Whole files as written, tails included; they change only on save.
    std::vector<QByteArray> disk;
    // First 616 bytes of each file, with every edit applied so far.
    std::vector<QByteArray> records;
    // Each step as snapshots of every record before and after it; undo and redo restore a snapshot
    // whole.
    std::vector<std::pair<std::vector<QByteArray>, std::vector<QByteArray>>> steps;
    int done = 0;

    // An action that left every record unchanged, such as a refused set, adds no step.
    void push(const std::vector<QByteArray> &before)
    {
        if (before == records)
            return;
        steps.resize(size_t(done));
        steps.push_back({before, records});
        ++done;
    }
};

} // namespace

class TstPackSessions : public QObject
{
    Q_OBJECT

private slots:
    void sessions_data();
    void sessions();
    void twoWindows_data();
    void twoWindows();
};

// Seeds 1 to count, or only GLIMMERDECK_SEED's.
static void addSeeds(quint32 count)
{
    // Each data row carries only the seed that drives that session's generator.
    QTest::addColumn<quint32>("seed");
    // A nonempty GLIMMERDECK_SEED makes a single row of that seed, so one failing session can be
    // run alone.
    if (const QByteArray chosen = qgetenv("GLIMMERDECK_SEED"); !chosen.isEmpty()) {
        QTest::newRow(("seed " + chosen).constData()) << chosen.toUInt();
        return;
    }
    // Rows are named "seed 1" to "seed count" so a failure names the seed to rerun.
    for (quint32 seed = 1; seed <= count; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TstPackSessions::sessions_data()
{
    // Pack-only sessions use 120 seeds.
    addSeeds(120);
}

void TstPackSessions::twoWindows_data()
{
    // Two-window sessions use 300 seeds.
    addSeeds(300);
}

// One session of random steps; a failure names its seed, which GLIMMERDECK_SEED runs alone.
void TstPackSessions::sessions()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const std::vector<OracleField> fields = oracleFields();
    QTemporaryDir dir;
    Oracle oracle;
    // 2 to 6 files for each session.
    const int files = 2 + random.bounded(5);
    oracle.disk = randomPack(random, dir, files);
    QCOMPARE(int(oracle.disk.size()), files);
    for (const QByteArray &bytes : oracle.disk)
        oracle.records.push_back(bytes.left(616));
    PackModel model;
    model.open(dir.path());
    // Checks the model's index, row and signal consistency throughout the session and fails the
    // test on any break.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), files);

    // The oracle's field of each column, matched by the key the column names.
    std::vector<const OracleField *> fieldOfColumn(size_t(model.columnCount()), nullptr);
    // Column 0 has no field and stays null there; every other column must match an oracle field.
    for (int c = 1; c < model.columnCount(); ++c) {
        // FieldRole gives an index into Fields, whose key names the oracle field.
        const int index = model.headerData(c, Qt::Horizontal, PackModel::FieldRole).toInt();
        const QString key = QString::fromLatin1(Fields[index].key.data(), qsizetype(Fields[index].key.size()));
        for (const OracleField &f : fields)
            if (f.key == key)
                fieldOfColumn[size_t(c)] = &f;
        QVERIFY2(fieldOfColumn[size_t(c)], qPrintable(key));
    }

    // Picks cells in one of three shapes; each may include column 0, and cells may repeat.
    auto anyCells = [&] {
        QModelIndexList cells;
        const int shape = random.bounded(3);
        if (shape == 0) { // a column, some of its rows
            const int c = 1 + random.bounded(model.columnCount() - 1);
            for (int r = 0; r < files; ++r)
                if (r == 0 || random.bounded(4))
                    cells.append(model.index(r, c));
        } else if (shape == 1) { // a block
            const int r0 = random.bounded(files);
            // r1 ranges over r0 to files - 1, so the block stays within the rows.
            const int r1 = r0 + random.bounded(files - r0);
            const int c0 = random.bounded(model.columnCount());
            // c0 may be column 0; c1 is clamped to the last column.
            const int c1 = std::min(model.columnCount() - 1, c0 + random.bounded(4));
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    cells.append(model.index(r, c));
        } else { // scattered cells
            // k counts down from 0 to 7 inclusive, so 1 to 8 cells.
            for (int k = random.bounded(8); k >= 0; --k)
                cells.append(model.index(random.bounded(files), random.bounded(model.columnCount())));
        }
        return cells;
    };

    QString log;
    // Forty steps each. Of every 100 draws: 25 set, 15 toggle, 15 paste, 7 repair, 16 undo, 12
    // redo and 10 save.
    for (int step = 0; step < 40; ++step) {
        const int what = random.bounded(100);
        // Snapshot for Oracle::push, which records a step only when the records differ from it.
        const std::vector<QByteArray> before = oracle.records;
        if (what < 25) {
            const QModelIndexList cells = anyCells();
            const OracleField *f = fieldOfColumn[size_t(cells.front().column())];
            // The value comes from the first cell's field range, or 1 when that cell is in column
            // 0.
            int value = f ? f->low + random.bounded(f->high - f->low + 1) : 1;
            // One time in eight the value is made invalid: -1, or one above the field's high.
            if (random.bounded(8) == 0)
                value = random.bounded(2) ? -1 : (f ? f->high + 1 : 2);
            bool refused = false;
            // One cell whose field cannot take the value refuses the whole set; column 0 cells
            // never refuse it.
            for (const QModelIndex &cell : cells)
                if (const OracleField *g = fieldOfColumn[size_t(cell.column())];
                    g && (value < g->low || value > g->high))
                    refused = true;
            log += QStringLiteral("set %1 cells to %2; ").arg(cells.size()).arg(value);
            QString error;
            model.setValue(cells, value, &error);
            // The model reports an error exactly when the oracle refuses, and then the oracle
            // changes nothing.
            QCOMPARE(error.isEmpty(), !refused);
            if (!refused)
                for (const QModelIndex &cell : cells)
                    if (const OracleField *g = fieldOfColumn[size_t(cell.column())])
                        writeValue(oracle.records[size_t(cell.row())], *g, value);
            oracle.push(before);
        } else if (what < 40) {
            const QModelIndexList cells = anyCells();
            log += QStringLiteral("toggle %1 cells; ").arg(cells.size());
            // If any bit cell is off, every bit cell turns on; only when all are on do they all
            // turn off. Byte fields and column 0 are untouched. For example, cells on and off both
            // end on.
            bool anyOff = false;
            for (const QModelIndex &cell : cells)
                if (const OracleField *g = fieldOfColumn[size_t(cell.column())]; g && g->mask)
                    anyOff = anyOff || valueOf(oracle.records[size_t(cell.row())], *g) == 0;
            model.toggle(cells);
            for (const QModelIndex &cell : cells)
                if (const OracleField *g = fieldOfColumn[size_t(cell.column())]; g && g->mask)
                    writeValue(oracle.records[size_t(cell.row())], *g, anyOff ? 1 : 0);
            oracle.push(before);
        } else if (what < 55) {
            const QModelIndexList cells = anyCells();
            QList<std::pair<QModelIndex, QString>> texts;
            bool refused = false;
            // Each cell gets its own text. Numbers run from low to high + 1, so the top one is
            // refused, and "maybe" is refused too.
            for (const QModelIndex &cell : cells) {
                const OracleField *g = fieldOfColumn[size_t(cell.column())];
                QString text;
                if (!g)
                    text = QStringLiteral("LEVLXXXX.HDR");
                else if (g->mask)
                    text = QStringList({"on", "off", "ON", "False", "true", "maybe"})[random.bounded(6)];
                else if (g->landscape && random.bounded(3) == 0)
                    text = QString(QChar(u'a' + random.bounded(26)));
                else
                    text = QString::number(g->low + random.bounded(g->high - g->low + 2));
                texts.append({cell, text});
                // One unparsable text refuses the whole paste, as with set.
                if (g && parsed(*g, text) < 0)
                    refused = true;
            }
            log += QStringLiteral("paste %1 cells; ").arg(texts.size());
            QString error;
            model.setTexts(texts, &error);
            QCOMPARE(error.isEmpty(), !refused);
            if (!refused)
                for (const auto &[cell, text] : texts)
                    if (const OracleField *g = fieldOfColumn[size_t(cell.column())])
                        writeValue(oracle.records[size_t(cell.row())], *g, parsed(*g, text));
            oracle.push(before);
        } else if (what < 62) {
            // Rows are picked at random and may be none, which makes no step.
            QList<int> rows;
            for (int r = 0; r < files; ++r)
                if (random.bounded(2))
                    rows.append(r);
            log += QStringLiteral("repair %1 rows; ").arg(rows.size());
            model.repair(rows);
            for (int r : std::as_const(rows)) {
                QByteArray &record = oracle.records[size_t(r)];
                // Repair sets a tribe count outside 1 to 4 to 1, and sets an alliance's second bit
                // when only its first is on. A pair with the second bit on and the first off stays
                // as it is.
                if (quint8(record.at(88)) < 1 || quint8(record.at(88)) > 4)
                    record[88] = 1;
                for (const Expected::AllianceRow &a : Expected::Alliances)
                    if ((quint8(record.at(a.first)) & a.firstBit) && !(quint8(record.at(a.second)) & a.secondBit))
                        record[a.second] = char(quint8(record.at(a.second)) | a.secondBit);
            }
            oracle.push(before);
        } else if (what < 78) {
            log += QStringLiteral("undo; ");
            // The oracle restores the snapshot from before the step, or nothing when no step is
            // done.
            model.undoStack().undo();
            if (oracle.done > 0)
                oracle.records = oracle.steps[size_t(--oracle.done)].first;
        } else if (what < 90) {
            log += QStringLiteral("redo; ");
            // Redo restores the after snapshot of the next step, if there is one.
            model.undoStack().redo();
            if (oracle.done < int(oracle.steps.size()))
                oracle.records = oracle.steps[size_t(oracle.done++)].second;
        } else {
            log += QStringLiteral("save; ");
            // Each file is expected to save without failure or an outside change. On disk the
            // record replaces the first 616 bytes and the tail stays.
            const PackModel::SaveReport report = model.save();
            QVERIFY(report.failed.isEmpty() && report.changedOnDisk.isEmpty());
            for (int r = 0; r < files; ++r)
                oracle.disk[size_t(r)] = oracle.records[size_t(r)] + oracle.disk[size_t(r)].mid(616);
        }

        // Stack size and position must match the oracle after every step, including empty undos
        // and redos.
        QCOMPARE(model.undoStack().count(), int(oracle.steps.size()));
        QCOMPARE(model.undoStack().index(), oracle.done);
        for (int r = 0; r < files; ++r) {
            const QByteArray &record = oracle.records[size_t(r)];
            // A row is unsaved exactly when its record differs from its saved bytes, so an edit
            // undone back to the file reads as saved.
            QVERIFY2(model.index(r, 0).data(PackModel::UnsavedRole).toBool()
                         == (record != oracle.disk[size_t(r)].left(616)),
                     qPrintable(log));
            // Every field cell shows the value the oracle's bit arithmetic gives.
            for (int c = 1; c < model.columnCount(); ++c)
                QVERIFY2(model.index(r, c).data(PackModel::ValueRole).toInt()
                             == valueOf(record, *fieldOfColumn[size_t(c)]),
                         qPrintable(QStringLiteral("row %1 column %2 after %3").arg(r).arg(c).arg(log)));
        }
    }
    // A last save writes all rows; each file must be its record followed by its original tail.
    QVERIFY(model.save().failed.isEmpty());
    for (int r = 0; r < files; ++r) {
        QCOMPARE(readFile(levelPath(dir, r)), oracle.records[size_t(r)] + oracle.disk[size_t(r)].mid(616));
    }
}

// One session over both windows; a failure names its seed, which GLIMMERDECK_SEED runs alone.
void TstPackSessions::twoWindows()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const std::vector<OracleField> fields = oracleFields();
    QTemporaryDir dir;
    // 2 to 5 files for each session.
    const int files = 2 + random.bounded(4);
    std::vector<QByteArray> disk = randomPack(random, dir, files); // each file's bytes
    QCOMPARE(int(disk.size()), files);
    std::vector<QByteArray> records; // each level's one record, whichever window shows it
    QByteArray baseline;             // the shown level's record as loaded and repaired, or saved
    int shown = -1;                  // the level the level window shows
    auto path = [&](int n) { return levelPath(dir, n); };
    for (const QByteArray &bytes : disk)
        records.push_back(bytes.left(616));
    // The document and the model are shared, so the level the document shows is one record in both
    // windows.
    HeaderDocument document;
    PackModel model;
    model.open(dir.path());
    model.share(&document);
    // keptChanges carries the names of files whose fields a pack undo or redo passed over;
    // passedOver is the same for the level window.
    QSignalSpy kept(&model, &PackModel::keptChanges);
    QSignalSpy keptInLevel(&document.history(), &EditHistory::passedOver);
    // One oracle stack for each window's undo history.
    OracleStack pack;
    OracleStack level;

    std::vector<const OracleField *> fieldOfColumn(size_t(model.columnCount()), nullptr);
    // The level window's actions take the Fields index. Fields that no column shows keep -1.
    std::vector<int> indexOf(fields.size(), -1); // the field table's index of each oracle field
    for (int c = 1; c < model.columnCount(); ++c) {
        const int index = model.headerData(c, Qt::Horizontal, PackModel::FieldRole).toInt();
        const QString key = QString::fromLatin1(Fields[index].key.data(), qsizetype(Fields[index].key.size()));
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].key == key) {
                fieldOfColumn[size_t(c)] = &fields[i];
                indexOf[i] = index;
            }
        QVERIFY2(fieldOfColumn[size_t(c)], qPrintable(key));
    }
    // The shown level counts as unsaved against its baseline, which includes load's repairs; any
    // other level counts against its file.
    auto unsaved = [&](int n) {
        return n == shown ? records[size_t(n)] != baseline : records[size_t(n)] != disk[size_t(n)].left(616);
    };
    // A step of changes to records made by edit, as the oracle records it.
    auto stepOf = [&](const std::vector<QByteArray> &before) {
        OracleStep step;
        for (int n = 0; n < files; ++n)
            for (const OracleField &f : fields)
                if (bitsOf(before[size_t(n)], f) != bitsOf(records[size_t(n)], f))
                    step.changes.push_back({n, &f, bitsOf(before[size_t(n)], f), bitsOf(records[size_t(n)], f)});
        return step;
    };

    QString log;
    for (int step = 0; step < 40; ++step) {
        const int what = random.bounded(100);
        const std::vector<QByteArray> before = records;
        // Spies start empty so each step's checks see only its own signals.
        kept.clear();
        keptInLevel.clear();
        QSet<int> expectKept;
        // Opening picks a level other than the one shown, moving to the next one when the draw
        // repeats it.
        if (what < 12) {
            int n = random.bounded(files);
            if (n == shown)
                n = (n + 1) % files;
            log += QStringLiteral("open %1; ").arg(n);
            // The alliance boxes keep their ticks from the level shown before, which show its values.
            const QByteArray ticked = shown >= 0 ? records[size_t(shown)] : QByteArray(616, '\0');
            // A level left without unsaved edits returns to its file's bytes, dropping the repairs
            // its load made.
            if (shown >= 0 && !unsaved(shown))
                records[size_t(shown)] = disk[size_t(shown)].left(616);
            QByteArray loaded = disk[size_t(n)].left(616);
            // Load repairs the tribe count as repair does: outside 1 to 4 becomes 1.
            if (quint8(loaded.at(88)) < 1 || quint8(loaded.at(88)) > 4)
                loaded[88] = 1;
            // A pair whose bits disagree is made to agree with its first bit, but only where the
            // previous level's value differs. For example, first on, second off and previous 0
            // leave both on; with previous 1 the pair stays split.
            for (size_t i = 0; i < fields.size(); ++i) {
                const OracleField &f = fields[i];
                if (f.pairOffset < 0)
                    continue;
                const int first = valueOf(loaded, f);
                const bool second = quint8(loaded.at(f.pairOffset)) & f.pairMask;
                if (second != (first != 0) && valueOf(ticked, f) != first)
                    writeValue(loaded, f, first);
            }
            // The baseline is the file as loaded and repaired, before any pack edits are laid over
            // it.
            baseline = loaded;
            // Fields the pack changed and did not save are carried over the repaired bytes, so the
            // document shows them.
            for (const OracleField &f : fields)
                if (bitsOf(records[size_t(n)], f) != bitsOf(disk[size_t(n)], f))
                    putBitsOf(loaded, f, bitsOf(records[size_t(n)], f));
            records[size_t(n)] = loaded;
            shown = n;
            // Opening a level starts the level window's history empty.
            level = {};
            QVERIFY(document.load(path(n), HeaderFile::IfMissing::Fail));
        } else if (what < 35 && shown >= 0) {
            const size_t i = size_t(random.bounded(int(fields.size())));
            const OracleField &f = fields[i];
            QByteArray &record = records[size_t(shown)];
            // A tick writes only when the first bit differs. Ticking a split pair to its first
            // bit's value changes nothing, and the empty step is not pushed.
            if (f.pairOffset >= 0) {
                const int tick = random.bounded(2);
                log += QStringLiteral("tick %1 %2; ").arg(f.key).arg(tick);
                document.perform({EditAction::Kind::SetTicked, indexOf[i], tick});
                if (valueOf(record, f) != tick)
                    writeValue(record, f, tick);
            } else if (f.mask) {
                log += QStringLiteral("click %1; ").arg(f.key);
                document.perform({EditAction::Kind::Toggle, indexOf[i], 0});
                writeValue(record, f, valueOf(record, f) ? 0 : 1);
            } else {
                // Byte fields take no click in the level window; the draw is spent and the checks
                // are skipped for this step.
                continue;
            }
            level.push(stepOf(before));
        } else if (what < 55) {
            QModelIndexList cells;
            const int c = 1 + random.bounded(model.columnCount() - 1);
            // The shown level is always among the rows, so pack edits reach the shared record;
            // with nothing shown, the rows are random.
            for (int r = 0; r < files; ++r)
                if (r == shown || random.bounded(2))
                    cells.append(model.index(r, c));
            const OracleField &f = *fieldOfColumn[size_t(c)];
            const int value = f.low + random.bounded(f.high - f.low + 1);
            log += QStringLiteral("set %1 in %2 levels to %3; ").arg(f.key).arg(cells.size()).arg(value);
            model.setValue(cells, value);
            for (const QModelIndex &cell : std::as_const(cells))
                writeValue(records[size_t(cell.row())], f, value);
            pack.push(stepOf(before));
        } else if (what < 80) {
            // Half go to the pack, half to the level window; two in three are undos.
            const bool inPack = random.bounded(2);
            const bool undoing = random.bounded(3) != 0;
            log += QStringLiteral("%1 in the %2; ").arg(undoing ? "undo" : "redo", inPack ? "pack" : "level window");
            // The oracle moves first, predicting which levels keep a field the other window
            // changed since.
            expectKept = (inPack ? pack : level).move(records, undoing);
            QUndoStack &stack = inPack ? model.undoStack() : document.history().stack();
            undoing ? stack.undo() : stack.redo();
            if (inPack) {
                QSet<int> named;
                // Each signal carries file names; characters 4 to 7 give the level number:
                // "LEVL0003.HDR" gives 3.
                for (const QList<QVariant> &signal : std::as_const(kept))
                    for (const QString &name : signal.at(0).toStringList())
                        named.insert(name.mid(4, 4).toInt());
                QVERIFY2(named == expectKept, qPrintable(log));
            } else {
                // The level window's signal is checked only for whether any was sent, not for
                // which field.
                QVERIFY2(keptInLevel.isEmpty() == expectKept.isEmpty(), qPrintable(log));
            }
        } else if (what < 90 && shown >= 0) {
            // Only the shown level is written; its record becomes both its file's first 616 bytes
            // and the new baseline.
            log += QStringLiteral("save in the level window; ");
            QCOMPARE(int(document.save().outcome), int(HeaderDocument::SaveAttempt::Outcome::Saved));
            disk[size_t(shown)] = records[size_t(shown)] + disk[size_t(shown)].mid(616);
            baseline = records[size_t(shown)];
        } else if (what < 97) {
            log += QStringLiteral("save all; ");
            const PackModel::SaveReport report = model.save();
            QVERIFY2(report.failed.isEmpty() && report.changedOnDisk.isEmpty(), qPrintable(log));
            // Only levels that count as unsaved are rewritten. The shown level saved here also
            // resets its baseline.
            for (int n = 0; n < files; ++n)
                if (unsaved(n))
                    disk[size_t(n)] = records[size_t(n)] + disk[size_t(n)].mid(616);
            if (shown >= 0)
                baseline = records[size_t(shown)];
        } else {
            log += QStringLiteral("look at the folder; ");
            // Rereading the folder must change nothing the checks below look at.
            model.refresh();
        }

        // Both windows' stacks must match their oracle stacks in size and position.
        QCOMPARE(model.undoStack().count(), int(pack.steps.size()));
        QCOMPARE(model.undoStack().index(), pack.done);
        QCOMPARE(document.history().stack().count(), int(level.steps.size()));
        QCOMPARE(document.history().stack().index(), level.done);
        if (shown >= 0) {
            // The document's header must equal the shared record, and its unsaved flag must match
            // the oracle's.
            QVERIFY2(document.header().copyOut() == records[size_t(shown)], qPrintable(log));
            QVERIFY2(document.hasUnsavedEdits() == unsaved(shown), qPrintable(log));
        }
        for (int r = 0; r < files; ++r) {
            // Files change only through saves, so every file must equal the oracle's bytes at
            // every step.
            QVERIFY2(readFile(path(r)) == disk[size_t(r)],
                     qPrintable(QStringLiteral("file %1 after %2").arg(r).arg(log)));
            // Only the shown level's row is marked as open in the level window.
            QVERIFY2(model.index(r, 0).data(PackModel::OpenInLevelWindowRole).toBool() == (r == shown),
                     qPrintable(log));
            QVERIFY2(model.index(r, 0).data(PackModel::UnsavedRole).toBool() == unsaved(r),
                     qPrintable(QStringLiteral("row %1 after %2").arg(r).arg(log)));
            for (int c = 1; c < model.columnCount(); ++c)
                QVERIFY2(model.index(r, c).data(PackModel::ValueRole).toInt()
                             == valueOf(records[size_t(r)], *fieldOfColumn[size_t(c)]),
                         qPrintable(QStringLiteral("row %1 column %2 after %3").arg(r).arg(c).arg(log)));
        }
    }
}

// Runs without a GUI application; both sessions use only the model, the document and its undo
// stacks.
QTEST_GUILESS_MAIN(TstPackSessions)
#include "tst_packsessions.moc"
