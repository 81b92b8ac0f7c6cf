// SPDX-License-Identifier: MIT
// The open file as a document, without a window: load, the unsaved state around edits, saves and
// undo, loading the same file again, and what Save finds when another program changed the file.

#include "headerbytes.h"
#include "headerdocument.h"
#include "testfiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

using Outcome = HeaderDocument::SaveAttempt::Outcome;

// Clicks the Volcano icon (byte 2, bit 0x01), the user's edit in these tests.
void toggleVolcano(HeaderDocument &document)
{
    document.perform({EditAction::Kind::Toggle, fieldIndex("spell.volcano")});
}

// Writes bytes as LEVL0001.HDR in dir and opens it in the document with Volcano clicked, so that
// there is an unsaved edit; the file's path, or an empty one after failing the calling test.
QString openEdited(const QTemporaryDir &dir, const QByteArray &bytes, HeaderDocument &document,
                   CallSite caller = CallSite::current())
{
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    if (!writeFile(path, bytes, caller))
        return {};
    if (!document.load(path, HeaderFile::IfMissing::Fail)) {
        helperFailed("the header could not be opened", caller);
        return {};
    }
    toggleVolcano(document);
    return path;
}

} // namespace

class TstDocument : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void load_data();
    void load();
    void unsavedState();
    void loadingAgainKeepsStepsOnlyWhenNothingChanged_data();
    void loadingAgainKeepsStepsOnlyWhenNothingChanged();
    void changedOnDisk_data();
    void changedOnDisk();
    void overwriteHoldsOnlyForWhatWasSeen();
    void failures_data();
    void failures();
    void everyChangeIsAnnounced();
};

void TstDocument::initTestCase()
{
    const Field &volcano = Fields[fieldIndex("spell.volcano")];
    QCOMPARE(volcano.offset, 2);
    QCOMPARE(volcano.mask, 0x01);
}

// clang-format off
void TstDocument::load_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("error");
    QTest::newRow("a header") << "LEVL0001.HDR" << true << int(HeaderFile::IfMissing::Fail) << 0;
    QTest::newRow("missing, made") << "LEVL0002.HDR" << false << int(HeaderFile::IfMissing::Create) << 0;
    QTest::newRow("missing, not made") << "LEVL0003.HDR" << false << int(HeaderFile::IfMissing::Fail) << ENOENT;
    QTest::newRow("a folder") << "" << true << int(HeaderFile::IfMissing::Create) << EISDIR;
}
// clang-format on

// A load that succeeds opens the file, with nothing unsaved; one that fails changes nothing.
void TstDocument::load()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);
    QFETCH(int, missing);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = name.isEmpty() ? dir.path() : dir.filePath(name);
    if (exists && !name.isEmpty())
        QVERIFY(writeFile(path, headerBytes({{2, 0x01}, {88, 3}})));
    HeaderDocument document;
    QCOMPARE(document.load(path, HeaderFile::IfMissing(missing)).error, error);
    QCOMPARE(document.isOpen(), error == 0);
    QCOMPARE(document.path(), error == 0 ? path : QString());
    QVERIFY(!document.hasUnsavedEdits());
    if (error == 0 && exists)
        QCOMPARE(document.model().header().byteAt(88), 3);
    QCOMPARE(QFile::exists(path), exists || error == 0);
}

// Edits make the document unsaved; Save and undoing back to what was saved make it saved again.
void TstDocument::unsavedState()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    QVERIFY(writeFile(path, headerBytes({}, 700)));
    HeaderDocument document;
    toggleVolcano(document);
    QVERIFY(!document.hasUnsavedEdits()); // no file is open yet
    QVERIFY(document.load(path, HeaderFile::IfMissing::Fail));
    toggleVolcano(document);
    QVERIFY(document.hasUnsavedEdits());
    const HeaderDocument::SaveAttempt saved = document.save();
    QCOMPARE(saved.outcome, Outcome::Saved);
    QVERIFY(!document.hasUnsavedEdits());
    QCOMPARE(readFile(path).size(), 700);
    QCOMPARE(quint8(readFile(path).at(2)), 0x01);
    document.history().stack().undo();
    QVERIFY(document.hasUnsavedEdits());
    document.history().stack().redo();
    QVERIFY(!document.hasUnsavedEdits());
}

// clang-format off
void TstDocument::loadingAgainKeepsStepsOnlyWhenNothingChanged_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("kept");
    QTest::newRow("saved, unchanged") << "saved" << true;
    QTest::newRow("saved, then changed elsewhere") << "changed" << false;
    QTest::newRow("unsaved") << "unsaved" << false;
    QTest::newRow("undone past the save") << "undone" << false;
    QTest::newRow("saved, another file put in its place") << "replaced" << false;
    QTest::newRow("saved, then a copy loaded") << "copy" << false;
}
// clang-format on

// Loading the open file again keeps its steps only when it reads as it did and nothing is unsaved.
void TstDocument::loadingAgainKeepsStepsOnlyWhenNothingChanged()
{
    QFETCH(QString, before);
    QFETCH(bool, kept);
    QTemporaryDir dir;
    HeaderDocument document;
    const QString path = openEdited(dir, headerBytes({{88, 2}}), document);
    QVERIFY(!path.isEmpty());
    if (before != u"unsaved")
        QCOMPARE(document.save().outcome, Outcome::Saved);
    if (before == u"changed")
        QVERIFY(writeFile(path, headerBytes({{2, 0x01}, {88, 3}})));
    if (before == u"undone")
        document.history().stack().undo();
    const QString copy = dir.filePath(QStringLiteral("LEVL0002.HDR"));
    if (before == u"replaced" || before == u"copy")
        QVERIFY(QFile::copy(path, copy));
    if (before == u"replaced") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(copy, path));
    }
    QVERIFY(document.load(before == u"copy" ? copy : path, HeaderFile::IfMissing::Fail));
    QCOMPARE(document.history().stack().count(), kept ? 1 : 0);
    QVERIFY(!document.hasUnsavedEdits());
}

// clang-format off
void TstDocument::changedOnDisk_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("details"); // empty: Save writes at once
    QTest::newRow("settings") << "settings" << "Settings changed there: Landscape, Viriri script.";
    QTest::newRow("a bit no field owns") << "unowned" << "Bytes that the editor does not show changed there.";
    QTest::newRow("an alliance's second bit") << "pair" << "Settings changed there: Blue + Red.";
    QTest::newRow("deleted") << "delete" << "It is no longer there.";
    QTest::newRow("replaced, same bytes") << "replace" << "Another file has taken its name.";
    QTest::newRow("replaced, other bytes") << "replace other"
                                           << "Another file has taken its name. Settings changed there: Landscape.";
    QTest::newRow("the tail only") << "tail" << "";
    QTest::newRow("the time only") << "time" << "";
}
// clang-format on

// Save looks at the file first: another program's change to the header, a deletion or another
// file in its place is reported as found, and nothing is written; a change past the header or to
// the time alone is no change, and the tail is kept.
void TstDocument::changedOnDisk()
{
    QFETCH(QString, change);
    QFETCH(QString, details);
    QTemporaryDir dir;
    const QByteArray file = headerBytes({{88, 2}}, 700);
    HeaderDocument document;
    const QString path = openEdited(dir, file, document);
    QVERIFY(!path.isEmpty());
    const QByteArray record = document.model().header().copyOut();

    QByteArray other = file;
    if (change == u"settings") {
        other[96] = 9;
        other[89] = 1;
    } else if (change == u"unowned") {
        other[3] = 1;
    } else if (change == u"pair") {
        other[93] = char(other[93] | 0x01);
    } else if (change == u"tail") {
        other[650] = 'x';
    } else if (change == u"replace other") {
        other[96] = 4;
    }
    if (change == u"delete") {
        QVERIFY(QFile::remove(path));
    } else if (change.startsWith(u"replace")) {
        const QString fresh = dir.filePath(QStringLiteral("fresh"));
        QVERIFY(writeFile(fresh, other));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(fresh, path));
    } else if (change == u"time") {
        QFile touched(path);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    } else {
        QVERIFY(writeFile(path, other));
    }

    const HeaderDocument::SaveAttempt attempt = document.save();
    if (details.isEmpty()) {
        QCOMPARE(attempt.outcome, Outcome::Saved);
        QCOMPARE(readFile(path), record + other.mid(616));
        return;
    }
    QCOMPARE(attempt.outcome, Outcome::ChangedOnDisk);
    QCOMPARE(document.describeChange(attempt.found), details);
    QCOMPARE(QFile::exists(path), change != u"delete");
    if (change != u"delete")
        QCOMPARE(readFile(path), other);
    QVERIFY(document.hasUnsavedEdits());

    // Written over once accepted as found; what was written is then what Save expects.
    QCOMPARE(document.save(attempt.found).outcome, Outcome::Saved);
    QCOMPARE(readFile(path).left(616), record);
    QVERIFY(!document.hasUnsavedEdits());
    toggleVolcano(document);
    QCOMPARE(document.save().outcome, Outcome::Saved);
}

// An Overwrite holds for the file as the question described it: changed again meanwhile, or
// brought back after it was found deleted, it is reported again and not written.
void TstDocument::overwriteHoldsOnlyForWhatWasSeen()
{
    QTemporaryDir dir;
    HeaderDocument document;
    const QString path = openEdited(dir, headerBytes({{88, 2}}), document);
    QVERIFY(!path.isEmpty());

    QVERIFY(writeFile(path, headerBytes({{88, 3}})));
    const HeaderDocument::SaveAttempt first = document.save();
    QCOMPARE(first.outcome, Outcome::ChangedOnDisk);
    QVERIFY(writeFile(path, headerBytes({{88, 4}})));
    const HeaderDocument::SaveAttempt second = document.save(first.found);
    QCOMPARE(second.outcome, Outcome::ChangedOnDisk);
    QCOMPARE(document.describeChange(second.found), QStringLiteral("Settings changed there: Tribes."));
    QCOMPARE(quint8(readFile(path).at(88)), 4);

    QVERIFY(QFile::remove(path));
    const HeaderDocument::SaveAttempt gone = document.save();
    QVERIFY(gone.found.missing);
    QVERIFY(writeFile(path, headerBytes({{88, 3}})));
    const HeaderDocument::SaveAttempt back = document.save(gone.found);
    QCOMPARE(back.outcome, Outcome::ChangedOnDisk);
    QVERIFY(!back.found.missing);
    QCOMPARE(quint8(readFile(path).at(88)), 3);

    QVERIFY(QFile::remove(path));
    QCOMPARE(document.save(gone.found).outcome, Outcome::Saved);
    QCOMPARE(readFile(path), document.model().header().copyOut());
}

// clang-format off
void TstDocument::failures_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<int>("error");
    QTest::newRow("a lock held past the wait") << "lock" << HeaderFile::LockTimedOut;
    QTest::newRow("a folder in the file's place") << "folder" << EISDIR;
    QTest::newRow("its folder gone") << "gone" << ENOENT;
}
// clang-format on

// A save that fails keeps the edits unsaved and writes nothing.
void TstDocument::failures()
{
    QFETCH(QString, failure);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("pack"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/LEVL0001.HDR");
    const QByteArray file = headerBytes({{88, 2}});
    QVERIFY(writeFile(path, file));
    HeaderDocument document;
    document.setWait({std::chrono::milliseconds(0), {}});
    QVERIFY(document.load(path, HeaderFile::IfMissing::Fail));
    toggleVolcano(document);

    HeaderFile::LockedFile other(path, HeaderFile::Access::Write);
    if (failure != u"lock")
        QVERIFY(other.close());
    HeaderDocument::SaveAttempt attempt;
    if (failure == u"lock") {
        attempt = document.save();
    } else {
        QVERIFY(QFile::remove(path));
        if (failure == u"folder")
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(QDir(folder).removeRecursively());
        // A missing file is asked about first; the failure comes when it is written over.
        attempt = document.save();
        if (attempt.outcome == Outcome::ChangedOnDisk)
            attempt = document.save(attempt.found);
    }
    QCOMPARE(attempt.outcome, Outcome::Failed);
    QCOMPARE(attempt.result.error, error);
    QVERIFY(document.hasUnsavedEdits());
    if (failure == u"lock")
        QCOMPARE(readFile(path), file);
}

// Actions, undo and redo, the guest viewer and a load all reach the views through one signal.
void TstDocument::everyChangeIsAnnounced()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    QVERIFY(writeFile(path, headerBytes({{88, 2}})));
    HeaderDocument document;
    QSignalSpy changed(&document, &HeaderDocument::changed);
    QVERIFY(document.load(path, HeaderFile::IfMissing::Fail));
    toggleVolcano(document);
    document.history().stack().undo();
    document.history().stack().redo();
    document.cycleGuest();
    QCOMPARE(changed.size(), 5);
    for (int k = 1; k < 4; ++k)
        QVERIFY(changed.at(k).at(0).value<Changes>().has(fieldIndex("spell.volcano")));
    QVERIFY(changed.at(4).at(0).value<Changes>().guest);
}

QTEST_GUILESS_MAIN(TstDocument)
#include "tst_document.moc"
