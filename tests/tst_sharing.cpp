// SPDX-License-Identifier: MIT
// Files shared with other writers: the locks that keep two writers from losing each other's
// changes, the window's Save and Load waiting for another program's lock without freezing, a
// special file put at the path between a look and an open, and a file system mounted anew.

#include "headerfile.h"
#include "testwindow.h"

#include <QProcess>
#include <QSignalSpy>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

using Answer = Prompts::Answer;
using HeaderFile::Access;

// Another program's lock on a file: a descriptor of its own with a lock that conflicts with the
// program's, even from within this process.
class OtherLock
{
public:
    OtherLock(const QString &path, bool exclusive)
    {
        m_fd = ::open(QFile::encodeName(path).constData(), (exclusive ? O_RDWR : O_RDONLY) | O_CLOEXEC);
        struct flock whole = {};
        whole.l_type = exclusive ? F_WRLCK : F_RDLCK;
        whole.l_whence = SEEK_SET;
        m_held = m_fd >= 0 && ::fcntl(m_fd, F_OFD_SETLK, &whole) == 0;
    }
    ~OtherLock() { release(); }
    OtherLock(const OtherLock &) = delete;
    OtherLock &operator=(const OtherLock &) = delete;

    bool held() const { return m_held; }
    // Writes bytes at offset through the locked descriptor, as the other program's change.
    bool write(int offset, const QByteArray &bytes)
    {
        return ::pwrite(m_fd, bytes.constData(), size_t(bytes.size()), offset) == bytes.size();
    }
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_held = false;
    }

private:
    int m_fd = -1;
    bool m_held = false;
};

const QString ChangedQuestion =
    QStringLiteral("LEVL0001.HDR was changed by another program since it was loaded. Overwrite it?");
const QString LockReason = QStringLiteral("Another program kept the file locked, and waiting for it ran out of time.");

// Runs a shell-free command and says whether it succeeded, for the mounts below.
bool run(const QString &program, const QStringList &arguments, QString *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    return true;
}

} // namespace

class TstSharing : public QObject
{
    Q_OBJECT

private slots:
    void locksShareReadsAndSerialiseWrites_data();
    void locksShareReadsAndSerialiseWrites();
    void lockLetGoMeanwhileIsTaken();
    void twoSetRunsLoseNoChange();
    void saveWaitsForAnotherWriter_data();
    void saveWaitsForAnotherWriter();
    void loadWaitsForAnotherWriter_data();
    void loadWaitsForAnotherWriter();
    void fifoSwappedInIsNeverOpened();
    void remountedFileIsTheSameFile();
};

// clang-format off
void TstSharing::locksShareReadsAndSerialiseWrites_data()
{
    QTest::addColumn<bool>("otherWrites");
    QTest::addColumn<int>("access");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a read beside a read") << false << int(Access::Read) << true;
    QTest::newRow("a write beside a read") << false << int(Access::Write) << false;
    QTest::newRow("a read and write beside a read") << false << int(Access::ReadWrite) << false;
    QTest::newRow("a read beside a write") << true << int(Access::Read) << false;
    QTest::newRow("a write beside a write") << true << int(Access::Write) << false;
}
// clang-format on

// Readers share the file; a writer has it alone. A call that finds the lock held gives up after
// its wait with LockTimedOut, and writes nothing.
void TstSharing::locksShareReadsAndSerialiseWrites()
{
    QFETCH(bool, otherWrites);
    QFETCH(int, access);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    const QByteArray bytes = headerBytes({{88, 2}}, 700);
    writeFile(path, bytes);

    OtherLock other(path, otherWrites);
    QVERIFY(other.held());
    HeaderFile::LockedFile file(path, Access(access), HeaderFile::IfMissing::Fail, {0ms, {}});
    QCOMPARE(file.opened().error, opens ? 0 : HeaderFile::LockTimedOut);
    if (!opens) {
        QCOMPARE(file.opened().reason() + QLatin1Char('.'), LockReason);
        LevelHeader header;
        QCOMPARE(HeaderFile::save(path, header, HeaderFile::IfMissing::Fail, nullptr, {0ms, {}}).error,
                 HeaderFile::LockTimedOut);
        QCOMPARE(readFile(path), bytes);
    }
}

// A call waits for the lock, running what it was given meanwhile, and goes on once it is free.
void TstSharing::lockLetGoMeanwhileIsTaken()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    writeFile(path, headerBytes());
    OtherLock other(path, true);
    QVERIFY(other.held());
    int waits = 0;
    const HeaderFile::Wait wait{5000ms, [&] {
                                    if (++waits == 3) {
                                        QVERIFY(other.write(88, QByteArray(1, 7)));
                                        other.release();
                                    }
                                }};
    LevelHeader header;
    QVERIFY(HeaderFile::load(path, header, HeaderFile::IfMissing::Fail, nullptr, wait));
    QCOMPARE(waits, 3);
    QCOMPARE(header.byteAt(88), 7);
}

// Two runs of glimmerdeck-hdr set that change different settings of one file at once both land:
// each reads, changes and writes under the file's lock.
void TstSharing::twoSetRunsLoseNoChange()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    const QByteArray start = headerBytes({}, 616);
    int lost = 0;
    for (int round = 0; round < 300; ++round) {
        writeFile(path, start);
        QProcess tribes;
        QProcess volcano;
        tribes.start(QStringLiteral(GLIMMERDECK_HDR), {"set", "-s", "tribes=3", path});
        volcano.start(QStringLiteral(GLIMMERDECK_HDR), {"set", "-s", "spell.volcano=on", path});
        QVERIFY(tribes.waitForFinished(30000) && volcano.waitForFinished(30000));
        QCOMPARE(tribes.exitCode(), 0);
        QCOMPARE(volcano.exitCode(), 0);
        const QByteArray after = readFile(path);
        if (quint8(after[Expected::Tribes.offset]) != 3 || !(quint8(after[2]) & 0x01))
            ++lost;
    }
    QCOMPARE(lost, 0);
}

// clang-format off
void TstSharing::saveWaitsForAnotherWriter_data()
{
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("details"); // of the question; empty when nothing is asked
    QTest::newRow("writes past the header, then lets go") << "tail" << "";
    QTest::newRow("changes a setting, then lets go") << "setting" << "Settings changed there: Landscape.";
    QTest::newRow("keeps the lock") << "keeps" << "";
}
// clang-format on

// Save waits while another program holds the file's lock, drawing the window and running its
// timers under a busy pointer, then looks at what that program left: a change past the header is
// kept under the new record, a changed setting is asked about. A lock kept past the wait fails
// the save with the reason, and nothing is written.
void TstSharing::saveWaitsForAnotherWriter()
{
    QFETCH(QString, other);
    QFETCH(QString, details);
    Editor editor;
    const QString path = editor.loadBytes(headerBytes({{88, 2}}, 700));
    editor.click("Image2");
    const QByteArray record = editor.window.header().copyOut();
    editor.window.setLockWait(other == u"keeps" ? 300ms : 10000ms);

    OtherLock lock(path, true);
    QVERIFY(lock.held());
    bool busyPointerWhileWaiting = false;
    QTimer letGo;
    letGo.setSingleShot(true);
    connect(&letGo, &QTimer::timeout, this, [&] {
        busyPointerWhileWaiting =
            QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
        if (other == u"keeps")
            return;
        QVERIFY(other == u"tail" ? lock.write(650, "x") : lock.write(96, QByteArray(1, 9)));
        lock.release();
    });
    letGo.start(50);
    const QByteArray before = readFile(path);
    editor.prompts->replies.push_back(Answer::Cancel);
    editor.trigger("Save1");

    QVERIFY(busyPointerWhileWaiting);
    QVERIFY(!QApplication::overrideCursor());
    const QByteArray after = readFile(path);
    if (other == u"keeps") {
        QVERIFY(editor.prompts->questions.isEmpty());
        QCOMPARE(editor.prompts->messages.constLast().text,
                 QStringLiteral("Error saving ") + path
                     + QStringLiteral(". Check that file properties are not set to read-only."));
        QCOMPARE(editor.prompts->messages.constLast().details, LockReason);
        QCOMPARE(after, before);
        QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR*"));
    } else if (details.isEmpty()) {
        QVERIFY(editor.prompts->questions.isEmpty());
        QCOMPARE(editor.prompts->messages.constLast().text, path + QStringLiteral(" saved"));
        QCOMPARE(after.left(616), record);
        QCOMPARE(after.at(650), 'x');
    } else {
        QCOMPARE(editor.prompts->questions.size(), 1);
        QCOMPARE(editor.prompts->questions.constFirst().question, ChangedQuestion);
        QCOMPARE(editor.prompts->questions.constFirst().details, details);
        QCOMPARE(after.at(96), 9);
        QCOMPARE(after.at(0), before.at(0));
    }
}

// clang-format off
void TstSharing::loadWaitsForAnotherWriter_data()
{
    QTest::addColumn<bool>("letsGo");
    QTest::newRow("lets go") << true;
    QTest::newRow("keeps the lock") << false;
}
// clang-format on

// Load waits the same way for a writer, reads what it wrote, and gives up past the wait with the
// reason beside the load error.
void TstSharing::loadWaitsForAnotherWriter()
{
    QFETCH(bool, letsGo);
    Editor editor;
    const QString path = editor.write(headerBytes({{88, 2}}));
    editor.window.setLockWait(letsGo ? 10000ms : 300ms);
    OtherLock lock(path, true);
    QVERIFY(lock.held());
    QTimer::singleShot(50, this, [&] {
        if (!letsGo)
            return;
        QVERIFY(lock.write(96, QByteArray(1, 5)));
        lock.release();
    });
    editor.load(path);
    if (letsGo) {
        QVERIFY(editor.prompts->messages.isEmpty());
        QCOMPARE(editor.window.currentFile(), path);
        QCOMPARE(editor.byte(96), 5);
    } else {
        QCOMPARE(editor.prompts->messages.constLast().text, QStringLiteral("Error loading ") + path);
        QCOMPARE(editor.prompts->messages.constLast().details, LockReason);
        QVERIFY(editor.window.currentFile().isEmpty());
    }
}

// A FIFO and a header take turns at the path while a writer waits at the FIFO's other end. A load
// opens only what it has checked to be a regular file, so the FIFO is never opened and the writer
// never goes on.
void TstSharing::fifoSwappedInIsNeverOpened()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("LEVL0001.HDR")));
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("pipe")));
    const QByteArray plain = QFile::encodeName(dir.filePath(QStringLiteral("plain")));
    const QByteArray fresh = QFile::encodeName(dir.filePath(QStringLiteral("fresh")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    writeFile(QFile::decodeName(plain), headerBytes());

    std::atomic<bool> released = false;
    std::atomic<bool> stop = false;
    std::thread writer([&] {
        const int fd = ::open(fifo.constData(), O_WRONLY | O_CLOEXEC);
        released = !stop;
        if (fd >= 0)
            ::close(fd);
    });
    std::thread swapper([&] {
        while (!stop) {
            for (const QByteArray &turn : {fifo, plain}) {
                ::unlink(fresh.constData());
                if (::link(turn.constData(), fresh.constData()) == 0)
                    ::rename(fresh.constData(), path.constData());
            }
        }
    });
    for (int n = 0; n < 300000 && !released; ++n) {
        LevelHeader header;
        (void)HeaderFile::load(QFile::decodeName(path), header, HeaderFile::IfMissing::Fail);
    }
    const bool wasReleased = released;
    stop = true;
    swapper.join();
    const int reader = ::open(fifo.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    writer.join();
    ::close(reader);
    QVERIFY(!wasReleased);
}

// A file system mounted again under another device number shows the same file with the same
// inode: Save takes it for the file it loaded and asks nothing. It needs root and loop devices.
void TstSharing::remountedFileIsTheSameFile()
{
    if (::geteuid() != 0)
        QSKIP("mounting needs root");
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("stick.img"));
    const QString mountPoint = dir.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(mountPoint));
    {
        QFile file(image);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(1 << 20));
    }
    QString first;
    QString second;
    if (!run(QStringLiteral("mkfs.ext2"), {"-q", "-F", image})
        || !run(QStringLiteral("losetup"), {"--find", "--show", image}, &first)
        || !run(QStringLiteral("losetup"), {"--find", "--show", image}, &second)) {
        if (!first.isEmpty())
            run(QStringLiteral("losetup"), {"-d", first});
        QSKIP("no loop devices here");
    }
    const auto cleanUp = qScopeGuard([&] {
        run(QStringLiteral("umount"), {mountPoint});
        run(QStringLiteral("losetup"), {"-d", first});
        run(QStringLiteral("losetup"), {"-d", second});
    });
    if (!run(QStringLiteral("mount"), {first, mountPoint}))
        QSKIP("cannot mount here");

    Editor editor;
    const QString path = mountPoint + QStringLiteral("/LEVL0001.HDR");
    writeFile(path, headerBytes({{88, 2}}));
    editor.load(path);
    editor.click("Image2");
    QVERIFY(run(QStringLiteral("umount"), {mountPoint}));
    QVERIFY(run(QStringLiteral("mount"), {second, mountPoint}));
    struct stat seen = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &seen), 0);

    editor.trigger("Save1");
    QVERIFY(editor.prompts->questions.isEmpty());
    QCOMPARE(editor.prompts->messages.constLast().text, path + QStringLiteral(" saved"));
    QCOMPARE(readFile(path), editor.window.header().copyOut());
}

QTEST_MAIN(TstSharing)
#include "tst_sharing.moc"
