// SPDX-License-Identifier: MIT
// How writes reach the disk: a run over many files syncs each file system once at its end and,
// when that sync fails, syncs each of its files alone to name the ones that failed; a single save,
// the window's included, syncs its own file. fsync and syncfs are this program's own below, which
// count the calls, pass them on to the system and fail them where a test asks.

#include "editaction.h"
#include "headerbytes.h"
#include "headerdocument.h"
#include "headerfile.h"
#include "testfiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the stand-ins for fsync and syncfs saw, and how they are to fail.
struct SyncCalls
{
    QStringList fsynced; // the file name of each descriptor fsync was given
    int syncfsCalls = 0;
    int syncfsError = 0;  // 0, or the error every syncfs fails with
    QString fsyncFailsOn; // a file name whose fsync fails with EIO
};

SyncCalls calls;

QString nameOf(int fd)
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(fd))).fileName();
}

template<typename Call>
Call next(const char *name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = next<int (*)(int)>("fsync");
    const QString name = nameOf(fd);
    calls.fsynced.append(name);
    if (!calls.fsyncFailsOn.isEmpty() && name == calls.fsyncFailsOn) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

extern "C" int syncfs(int fd)
{
    static const auto real = next<int (*)(int)>("syncfs");
    ++calls.syncfsCalls;
    if (calls.syncfsError) {
        errno = calls.syncfsError;
        return -1;
    }
    return real(fd);
}

namespace {

// Writes the record to each named file in folder without syncing, as a run over a pack does, and
// notes it in pending.
bool writeDeferred(const QString &folder, const QStringList &names, HeaderFile::DeferredSync &pending)
{
    const HeaderFile::WriteOptions deferred{.sync = false, .sizeLimit = HeaderFile::fileSizeLimit()};
    const LevelHeader header = headerOf(headerBytes({{98, 0x01}}));
    for (const QString &name : names) {
        const QString path = folder + u'/' + name;
        if (!writeFile(path, headerBytes()))
            return false;
        HeaderFile::LockedFile file(path, HeaderFile::Access::ReadWrite);
        if (!file.write(header, deferred))
            return false;
        pending.add(path, file);
        if (!file.close())
            return false;
    }
    return true;
}

quint64 deviceOf(const QString &path)
{
    struct stat st = {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_dev) : 0;
}

} // namespace

class TstDurability : public QObject
{
    Q_OBJECT

private slots:
    void init() { calls = {}; }
    void aRunSyncsEachFileSystemOnce();
    void aFailedSyncNamesTheFilesThatFailed();
    void aSaveSyncsItsFile();
};

// Files in two folders of one file system, and in a second file system where there is one: one
// syncfs each, no fsync at all, and no lock held until then.
void TstDurability::aRunSyncsEachFileSystemOnce()
{
    QTemporaryDir first, second;
    HeaderFile::DeferredSync pending;
    QVERIFY(writeDeferred(first.path(), {QStringLiteral("a.hdr"), QStringLiteral("b.hdr")}, pending));
    QVERIFY(writeDeferred(second.path(), {QStringLiteral("c.hdr")}, pending));
    int fileSystems = 1;
    std::optional<QTemporaryDir> other;
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()
        && deviceOf(QStringLiteral("/dev/shm")) != deviceOf(first.path())) {
        other.emplace(QStringLiteral("/dev/shm/tst_durability-XXXXXX"));
        QVERIFY(writeDeferred(other->path(), {QStringLiteral("d.hdr"), QStringLiteral("e.hdr")}, pending));
        fileSystems = 2;
    }
    QVERIFY(calls.fsynced.isEmpty());
    QVERIFY(calls.syncfsCalls == 0);
    // What is kept open for the sync holds no file's lock.
    HeaderFile::LockedFile writer(first.filePath(QStringLiteral("a.hdr")), HeaderFile::Access::Write,
                                  HeaderFile::IfMissing::Fail, {std::chrono::milliseconds(0), {}});
    QVERIFY(writer.opened());

    QVERIFY(pending.finish().isEmpty());
    QCOMPARE(calls.syncfsCalls, fileSystems);
    QVERIFY(calls.fsynced.isEmpty());
    QCOMPARE(quint8(readFile(first.filePath(QStringLiteral("b.hdr"))).at(98)), 0x01);

    calls = {};
    QVERIFY(pending.finish().isEmpty()); // nothing is left noted
    QCOMPARE(calls.syncfsCalls, 0);
}

// The file system's sync fails: every file written there is synced alone, and exactly the one
// whose sync fails is named, with its reason; a file replaced since it was written is named with
// the file system's error, as nothing can tell whether its bytes reached the disk.
void TstDurability::aFailedSyncNamesTheFilesThatFailed()
{
    QTemporaryDir dir;
    HeaderFile::DeferredSync pending;
    const QStringList names{QStringLiteral("good.hdr"), QStringLiteral("bad.hdr"), QStringLiteral("also-good.hdr"),
                            QStringLiteral("replaced.hdr")};
    QVERIFY(writeDeferred(dir.path(), names, pending));
    const QString replaced = dir.filePath(QStringLiteral("replaced.hdr"));
    const QString newer = dir.filePath(QStringLiteral("newer.hdr"));
    QVERIFY(writeFile(newer, headerBytes()));
    QCOMPARE(::rename(QFile::encodeName(newer).constData(), QFile::encodeName(replaced).constData()), 0);
    calls.syncfsError = EIO;
    calls.fsyncFailsOn = QStringLiteral("bad.hdr");

    const QList<std::pair<QString, HeaderFile::Result>> failed = pending.finish();
    QCOMPARE(calls.syncfsCalls, 1);
    QCOMPARE(calls.fsynced,
             QStringList({QStringLiteral("good.hdr"), QStringLiteral("bad.hdr"), QStringLiteral("also-good.hdr")}));
    QCOMPARE(failed.size(), 2);
    QCOMPARE(failed.at(0).first, dir.filePath(QStringLiteral("bad.hdr")));
    QCOMPARE(failed.at(0).second.error, EIO);
    QCOMPARE(failed.at(1).first, replaced);
    QCOMPARE(failed.at(1).second.error, EIO);
}

// A save on its own, HeaderFile::save and the window's through its document, syncs the file
// before it reports success, and no whole file system.
void TstDurability::aSaveSyncsItsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    QVERIFY(writeFile(path, headerBytes()));
    QVERIFY(HeaderFile::save(path, headerOf(headerBytes({{2, 0x01}}))));
    QCOMPARE(calls.fsynced, QStringList{QStringLiteral("LEVL0001.HDR")});

    calls = {};
    HeaderDocument document;
    QVERIFY(document.load(path, HeaderFile::IfMissing::Fail));
    document.perform({EditAction::Kind::Toggle, indexOf("spell.volcano")});
    QCOMPARE(document.save().outcome, HeaderDocument::SaveAttempt::Outcome::Saved);
    QCOMPARE(calls.fsynced, QStringList{QStringLiteral("LEVL0001.HDR")});
    QCOMPARE(calls.syncfsCalls, 0);
    QCOMPARE(quint8(readFile(path).at(2)), 0x00);

    calls = {};
    calls.fsyncFailsOn = QStringLiteral("LEVL0001.HDR");
    QCOMPARE(HeaderFile::save(path, headerOf(headerBytes())).error, EIO);
}

QTEST_GUILESS_MAIN(TstDurability)
#include "tst_durability.moc"
