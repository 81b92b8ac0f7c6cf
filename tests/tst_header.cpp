// SPDX-License-Identifier: MIT
// The record and its file I/O: sizes, tails, odd paths, and failures that must not lose data.

#include "headerfile.h"
#include "levelheader.h"
#include "smalldisk.h"
#include "testfiles.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <memory>
#include <optional>

namespace {

QByteArray pattern(int size, int seed = 1)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed * 13 + i / 256) & 0xFF);
    return bytes;
}

// A record with recognisable contents, to see that a failed load leaves it alone.
LevelHeader filledHeader()
{
    LevelHeader header;
    const QByteArray bytes = pattern(LevelHeader::Size, 5);
    header.fill(bytes.constData(), bytes.size());
    return header;
}

// What other programs see happen to a path while a call runs, as inotify reports it.
class Watch
{
public:
    Watch(const QString &path, uint32_t events)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), events);
    }
    ~Watch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    bool isWatching() const { return m_watch >= 0; }

    // The events reported since the last call, or'ed together.
    uint32_t seen()
    {
        uint32_t events = 0;
        alignas(inotify_event) char buffer[4096];
        ssize_t n;
        while ((n = ::read(m_fd, buffer, sizeof buffer)) > 0)
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                events |= event->mask;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return events;
    }

private:
    int m_fd = -1;
    int m_watch = -1;
};

int sysctlValue(const char *path)
{
    QFile file{QLatin1StringView(path)};
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
}

} // namespace

class TstHeader : public QObject
{
    Q_OBJECT

private slots:
    void updateByte_data();
    void updateByte();
    void fillCopiesAtMostTheRecord_data();
    void fillCopiesAtMostTheRecord();
    void loadAndSaveBySize_data();
    void loadAndSaveBySize();
    void loadCreatesAMissingFileEmpty();
    void ifMissingFailCreatesNothing_data();
    void ifMissingFailCreatesNothing();
    void emptyPathFails();
    void pathWithANulCharacterCreatesNothing();
    void notRegularFilesFailAtOnce_data();
    void notRegularFilesFailAtOnce();
    void loadOnlyReads_data();
    void loadOnlyReads();
    void fileThatWouldMakeAReadWaitFailsToLoad();
    void symlinkToARegularFileIsFollowed();
    void symlinkRefusedWhenAsked_data();
    void symlinkRefusedWhenAsked();
    void fileInAFolderOpensByName();
    void saveKeepsTheSameFile();
    void saveIntoAVanishedFolderFails();
    void saveRecreatesADeletedFile();
    void saveRefusesAFileSizeLimitBelowTheRecord();
    void saveOnAFullDisk_data();
    void saveOnAFullDisk();
    void readOnlyFileLoadsButDoesNotSave();
    void unreadableFileFailsToLoad();
    void anotherUsersWritableFileInAStickyFolderSaves();
};

// clang-format off
void TstHeader::updateByte_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    using U = LevelHeader::Update;
    QTest::newRow("or sets only the mask") << 0x11 << int(U::SetBits) << 0x02 << 0x13;
    QTest::newRow("or of a set bit") << 0x13 << int(U::SetBits) << 0x02 << 0x13;
    QTest::newRow("and-not clears only the mask") << 0xFF << int(U::ClearBits) << 0x04 << 0xFB;
    QTest::newRow("and-not of a clear bit") << 0xF0 << int(U::ClearBits) << 0x01 << 0xF0;
    QTest::newRow("replace") << 0xAA << int(U::Replace) << 0xC8 << 0xC8;
}
// clang-format on

void TstHeader::updateByte()
{
    QFETCH(int, start);
    QFETCH(int, how);
    QFETCH(int, value);
    QFETCH(int, expected);
    for (int offset : {0, 98, LevelHeader::Size - 1}) {
        LevelHeader header = filledHeader();
        const QByteArray before = header.copyOut();
        header.updateByte(offset, LevelHeader::Update::Replace, quint8(start));
        header.updateByte(offset, LevelHeader::Update(how), quint8(value));
        QCOMPARE(int(header.byteAt(offset)), expected);
        QByteArray after = header.copyOut();
        QCOMPARE(after.size(), LevelHeader::Size);
        after[offset] = before[offset];
        QCOMPARE(after, before);
    }
}

// clang-format off
void TstHeader::fillCopiesAtMostTheRecord_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("nothing") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("short") << 100;
    QTest::newRow("exact") << 616;
    QTest::newRow("longer") << 1000;
}
// clang-format on

void TstHeader::fillCopiesAtMostTheRecord()
{
    QFETCH(int, count);
    LevelHeader header;
    const QByteArray source = pattern(count, 3);
    header.fill(source.constData(), source.size());
    const QByteArray out = header.copyOut();
    QCOMPARE(out.size(), LevelHeader::Size);
    const int copied = qMin(count, LevelHeader::Size);
    QCOMPARE(out.left(copied), source.left(copied));
    QCOMPARE(out.mid(copied), QByteArray(LevelHeader::Size - copied, '\0'));

    header.clear();
    QCOMPARE(header.copyOut(), QByteArray(LevelHeader::Size, '\0'));
}

// clang-format off
void TstHeader::loadAndSaveBySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {0, 1, 100, 615, 616, 617, 1000, 1000000})
        QTest::addRow("%d bytes", size) << size;
}
// clang-format on

// Load reads the first 616 bytes; saving what was loaded gives a file of at least 616 bytes that
// keeps every byte past 616 as it was.
void TstHeader::loadAndSaveBySize()
{
    QFETCH(int, size);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    const QByteArray original = pattern(size);
    QVERIFY(writeFile(path, original));

    LevelHeader header = filledHeader();
    QVERIFY(HeaderFile::load(path, header));
    QByteArray expected = original.left(LevelHeader::Size);
    expected.append(QByteArray(LevelHeader::Size - expected.size(), '\0'));
    QCOMPARE(header.copyOut(), expected);

    header.updateByte(3, LevelHeader::Update::Replace, 0x5A);
    QVERIFY(HeaderFile::save(path, header));
    QByteArray saved = expected;
    saved[3] = 0x5A;
    if (size > LevelHeader::Size)
        saved.append(original.mid(LevelHeader::Size));
    QCOMPARE(readFile(path), saved);
}

void TstHeader::loadCreatesAMissingFileEmpty()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0099.HDR"));
    LevelHeader header = filledHeader();
    QVERIFY(HeaderFile::load(path, header));
    QCOMPARE(header.copyOut(), QByteArray(LevelHeader::Size, '\0'));
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
}

// clang-format off
void TstHeader::ifMissingFailCreatesNothing_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<bool>("exists");
    QTest::newRow("load of a missing file") << false << false;
    QTest::newRow("save of a missing file") << true << false;
    QTest::newRow("load of an existing file") << false << true;
    QTest::newRow("save of an existing file") << true << true;
}
// clang-format on

// IfMissing::Fail reports a missing file as ENOENT and makes nothing; an existing file is read
// and written as ever.
void TstHeader::ifMissingFailCreatesNothing()
{
    QFETCH(bool, saving);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0010.HDR"));
    if (exists)
        QVERIFY(writeFile(path, pattern(700)));

    LevelHeader header = filledHeader();
    const HeaderFile::Result result = saving ? HeaderFile::save(path, header, HeaderFile::IfMissing::Fail)
                                             : HeaderFile::load(path, header, HeaderFile::IfMissing::Fail);
    if (!exists) {
        QVERIFY(!result);
        QCOMPARE(result.error, ENOENT);
        QCOMPARE(result.reason(), QStringLiteral("No such file or directory"));
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(header.copyOut(), filledHeader().copyOut());
        return;
    }
    QVERIFY2(result, qPrintable(result.reason()));
    QCOMPARE(result.reason(), QString());
    if (saving)
        QCOMPARE(readFile(path), filledHeader().copyOut() + pattern(700).mid(LevelHeader::Size));
    else
        QCOMPARE(header.copyOut(), pattern(700).left(LevelHeader::Size));
}

void TstHeader::emptyPathFails()
{
    LevelHeader header = filledHeader();
    QCOMPARE(HeaderFile::load(QString(), header).error, ENOENT);
    QCOMPARE(HeaderFile::save(QString(), header).error, ENOENT);
    QCOMPARE(header.copyOut(), filledHeader().copyOut());
}

// A path is passed to the system as a C string: a NUL inside it would cut it short, and Load
// would create and read the file named by its first part.
void TstHeader::pathWithANulCharacterCreatesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL")) + QChar(0) + QStringLiteral("1.HDR");
    LevelHeader header = filledHeader();
    QCOMPARE(HeaderFile::load(path, header).error, EINVAL);
    QCOMPARE(HeaderFile::save(path, header).error, EINVAL);
    QCOMPARE(header.copyOut(), filledHeader().copyOut());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

// clang-format off
void TstHeader::notRegularFilesFailAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("error");
    QTest::newRow("fifo") << "fifo" << EINVAL;
    QTest::newRow("directory") << "directory" << EISDIR;
    QTest::newRow("/dev/zero") << "/dev/zero" << EINVAL;
    QTest::newRow("/dev/full") << "/dev/full" << EINVAL;
    QTest::newRow("socket") << "socket" << EINVAL;
    QTest::newRow("dangling symlink") << "dangling" << ENOENT;
    QTest::newRow("dangling symlink into an existing folder") << "ghost" << ENOENT;
}
// clang-format on

// None of these may block, be opened at all (opening a FIFO lets a program waiting at its other
// end go on), be read as a header or be written to, and no file is made through a link.
void TstHeader::notRegularFilesFailAtOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, error);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    QString target;
    int listener = -1;
    if (kind == u"fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    } else if (kind == u"directory") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("LEVL0001.HDR")));
    } else if (kind == u"socket") {
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        QVERIFY(size_t(name.size()) < sizeof(address.sun_path));
        qstrcpy(address.sun_path, name.constData());
        QCOMPARE(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    } else if (kind == u"dangling") {
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing/nowhere")), path));
    } else if (kind == u"ghost") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("levels")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("elsewhere")));
        path = dir.filePath(QStringLiteral("levels/LEVL0007.HDR"));
        target = dir.filePath(QStringLiteral("elsewhere/GHOST.HDR"));
        QCOMPARE(::symlink("../elsewhere/GHOST.HDR", QFile::encodeName(path).constData()), 0);
    } else {
        path = kind;
    }
    // Devices of the system are opened by other programs too; only our own paths are watched.
    std::optional<Watch> opens;
    if (path.startsWith(dir.path()) && QFileInfo::exists(path)) {
        opens.emplace(path, IN_OPEN);
        QVERIFY(opens->isWatching());
    }

    LevelHeader header = filledHeader();
    const HeaderFile::Result loaded = HeaderFile::load(path, header);
    QCOMPARE(loaded.error, error);
    QVERIFY(!loaded.reason().isEmpty());
    QCOMPARE(header.copyOut(), filledHeader().copyOut());
    QCOMPARE(HeaderFile::save(path, header).error, error);
    if (path.startsWith(dir.path())) {
        const int folder = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_PATH | O_CLOEXEC);
        QVERIFY(folder >= 0);
        const HeaderFile::LockedFile file(folder, QFile::encodeName(QFileInfo(path).fileName()).constData(),
                                          HeaderFile::Access::Read);
        ::close(folder);
        QCOMPARE(file.opened().error, error);
        struct stat st = {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            QCOMPARE(file.seen().identity.inode, quint64(st.st_ino));
        else
            QCOMPARE(file.seen().size, qint64(-1));
    }
    if (opens)
        QCOMPARE(opens->seen() & IN_OPEN, 0u);
    if (kind == u"fifo" || kind == u"directory" || kind == u"socket")
        QVERIFY(!QFileInfo(path).isFile());
    if (!target.isEmpty())
        QVERIFY(!QFileInfo::exists(target));
    if (listener >= 0)
        ::close(listener);
}

// clang-format off
void TstHeader::loadOnlyReads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("watched by another program") << "watched";
    QTest::newRow("running as a program") << "running";
    QTest::newRow("under a read lease") << "lease";
}
// clang-format on

// Load opens the file for reading only: a program watching it sees no write, a running program
// does not make it fail (opening it for writing would fail with ETXTBSY), and another program's
// read lease is left alone (opening it for writing would have to break the lease).
void TstHeader::loadOnlyReads()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
    const QByteArray name = QFile::encodeName(path);
    QByteArray bytes = pattern(700);
    std::optional<Watch> watch;
    QProcess running;
    int leased = -1;
    void (*previousIoHandler)(int) = SIG_DFL;
    if (kind == u"watched") {
        QVERIFY(writeFile(path, bytes));
        watch.emplace(path, IN_OPEN | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE);
        QVERIFY(watch->isWatching());
    } else if (kind == u"running") {
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        bytes = readFile(path);
        running.start(path, {QStringLiteral("60")});
        if (!running.waitForStarted())
            QSKIP("programs cannot run from the temporary folder here");
    } else {
        QVERIFY(writeFile(path, bytes));
        // A broken lease is announced with SIGIO, which would end the test instead of failing it.
        previousIoHandler = std::signal(SIGIO, SIG_IGN);
        leased = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(leased >= 0);
        if (::fcntl(leased, F_SETLEASE, F_RDLCK) != 0) {
            ::close(leased);
            std::signal(SIGIO, previousIoHandler);
            QSKIP("this file system or system gives no file leases");
        }
    }

    LevelHeader header = filledHeader();
    const HeaderFile::Result result = HeaderFile::load(path, header);
    if (running.state() != QProcess::NotRunning) {
        running.kill();
        running.waitForFinished();
    }
    const int lease = leased >= 0 ? ::fcntl(leased, F_GETLEASE) : -1;
    if (leased >= 0) {
        ::close(leased);
        std::signal(SIGIO, previousIoHandler);
    }

    QVERIFY2(result, qPrintable(result.reason()));
    QCOMPARE(header.copyOut(), bytes.left(LevelHeader::Size));
    if (watch) {
        const uint32_t seen = watch->seen();
        QCOMPARE(seen & (IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE), 0u);
        QVERIFY(seen & IN_CLOSE_NOWRITE);
    }
    if (kind == u"lease")
        QCOMPARE(lease, F_RDLCK);
}

// /proc/kmsg looks like a regular file, but a read waits until the kernel logs something: Load
// must fail at once instead of stalling the window.
void TstHeader::fileThatWouldMakeAReadWaitFailsToLoad()
{
    const int probe = ::open("/proc/kmsg", O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (probe < 0)
        QSKIP("/proc/kmsg cannot be read here; it needs the superuser's CAP_SYSLOG");
    pollfd ready{probe, POLLIN, 0};
    const int waiting = ::poll(&ready, 1, 0);
    ::close(probe);
    if (waiting != 0)
        QSKIP("kernel messages are waiting in /proc/kmsg; a load would read them, not wait");

    LevelHeader header = filledHeader();
    // A load that waits ends the test with SIGALRM rather than hanging it.
    ::alarm(10);
    const HeaderFile::Result result = HeaderFile::load(QStringLiteral("/proc/kmsg"), header);
    ::alarm(0);
    QCOMPARE(result.error, EAGAIN);
    QCOMPARE(header.copyOut(), filledHeader().copyOut());
}

void TstHeader::symlinkToARegularFileIsFollowed()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.hdr"));
    const QString link = dir.filePath(QStringLiteral("LEVL0002.HDR"));
    QVERIFY(writeFile(target, pattern(700)));
    QVERIFY(QFile::link(target, link));

    LevelHeader header;
    QVERIFY(HeaderFile::load(link, header));
    QCOMPARE(header.copyOut(), pattern(700).left(LevelHeader::Size));
    header.updateByte(0, LevelHeader::Update::Replace, 0xEE);
    QVERIFY(HeaderFile::save(link, header));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(quint8(readFile(target).at(0)), quint8(0xEE));
    QCOMPARE(readFile(target).size(), 700);
}

// clang-format off
void TstHeader::symlinkRefusedWhenAsked_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("dangling"); // the link leads to nothing
    QTest::newRow("by path, to a file") << "path" << false;
    QTest::newRow("by path, to nothing, creating") << "create" << true;
    QTest::newRow("in a folder, to a file") << "folder" << false;
}
// clang-format on

// Told not to follow links, an open of a symbolic link fails with IsLink whatever it leads to,
// creates nothing and leaves its target as it was; a plain file still opens.
void TstHeader::symlinkRefusedWhenAsked()
{
    QFETCH(QString, way);
    QFETCH(bool, dangling);
    using HeaderFile::Access;
    using HeaderFile::IfMissing;
    using HeaderFile::Links;
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.hdr"));
    const QString link = dir.filePath(QStringLiteral("LEVL0002.HDR"));
    const QString plain = dir.filePath(QStringLiteral("LEVL0003.HDR"));
    if (!dangling)
        QVERIFY(writeFile(target, pattern(700)));
    QVERIFY(writeFile(plain, pattern(616)));
    QVERIFY(QFile::link(target, link));
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    const auto open = [&](const QString &path) {
        if (way == u"folder")
            return std::make_unique<HeaderFile::LockedFile>(folder,
                                                            QFile::encodeName(QFileInfo(path).fileName()).constData(),
                                                            Access::ReadWrite, HeaderFile::Wait{}, Links::Refuse);
        return std::make_unique<HeaderFile::LockedFile>(path, Access::ReadWrite,
                                                        way == u"create" ? IfMissing::Create : IfMissing::Fail,
                                                        HeaderFile::Wait{}, Links::Refuse);
    };
    const auto refused = open(link);
    const auto opened = open(plain);
    ::close(folder);
    QCOMPARE(refused->opened().error, HeaderFile::IsLink);
    QVERIFY(!refused->opened().reason().isEmpty());
    QVERIFY(!refused->write(filledHeader()));
    QVERIFY(opened->opened());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo::exists(target), !dangling);
    if (!dangling)
        QCOMPARE(readFile(target), pattern(700));
}

// Save writes in place: the same inode, hard links see the change, the mode stays.
// A file opened by its name in a folder's descriptor is read as by its path, and the open tells
// what it saw of the file: the same as a stat of it.
void TstHeader::fileInAFolderOpensByName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0003.HDR"));
    QVERIFY(HeaderFile::save(path, filledHeader()));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    const int folder = ::open(QFile::encodeName(dir.path()).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(folder >= 0);
    HeaderFile::LockedFile file(folder, "LEVL0003.HDR", HeaderFile::Access::Read);
    HeaderFile::LockedFile missing(folder, "LEVL0004.HDR", HeaderFile::Access::Read);
    HeaderFile::LockedFile empty(folder, "", HeaderFile::Access::Read);
    ::close(folder);
    QVERIFY(file.opened());
    LevelHeader header;
    QVERIFY(file.read(header));
    QCOMPARE(header.copyOut(), filledHeader().copyOut());
    QCOMPARE(file.identity(), (HeaderFile::Identity{quint64(st.st_dev), quint64(st.st_ino)}));
    QCOMPARE(file.seen().identity, file.identity());
    QCOMPARE(file.seen().size, qint64(LevelHeader::Size));
    QCOMPARE(file.seen().modified, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
    QCOMPARE(file.seen().statusChanged, qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec);
    QCOMPARE(missing.opened().error, ENOENT);
    QCOMPARE(missing.seen().size, qint64(-1));
    QCOMPARE(empty.opened().error, ENOENT);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("LEVL0004.HDR"))));
}

void TstHeader::saveKeepsTheSameFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0003.HDR"));
    const QString other = dir.filePath(QStringLiteral("hardlink.hdr"));
    QVERIFY(writeFile(path, pattern(616)));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    struct stat before = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    LevelHeader header;
    QVERIFY(HeaderFile::load(path, header));
    header.updateByte(97, LevelHeader::Update::Replace, 6);
    QVERIFY(HeaderFile::save(path, header));

    struct stat after = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_nlink, nlink_t(2));
    QCOMPARE(readFile(other), header.copyOut());
}

void TstHeader::saveIntoAVanishedFolderFails()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("levels"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/LEVL0004.HDR");
    QVERIFY(writeFile(path, pattern(616)));
    LevelHeader header;
    QVERIFY(HeaderFile::load(path, header));
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(!HeaderFile::save(path, header));
    QVERIFY(!QFile::exists(path));
}

void TstHeader::saveRecreatesADeletedFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0005.HDR"));
    QVERIFY(writeFile(path, pattern(616)));
    LevelHeader header;
    QVERIFY(HeaderFile::load(path, header));
    QVERIFY(QFile::remove(path));
    QVERIFY(HeaderFile::save(path, header));
    QCOMPARE(readFile(path), pattern(616));
}

// A file-size limit below the record would stop the write part way: Save refuses before writing.
void TstHeader::saveRefusesAFileSizeLimitBelowTheRecord()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0006.HDR"));
    QVERIFY(writeFile(path, QByteArray()));
    LevelHeader header = filledHeader();

    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const HeaderFile::Result saved = HeaderFile::save(path, header);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    QCOMPARE(saved.error, EFBIG);
    QCOMPARE(readFile(path), QByteArray());
}

// clang-format off
void TstHeader::saveOnAFullDisk_data()
{
    QTest::addColumn<SmallDisk::Kind>("kind");
    QTest::addColumn<QByteArray>("data"); // the file's bytes that have blocks behind them
    QTest::addColumn<int>("size");        // the file's size; past data it is a hole, read as zeros
    QTest::addColumn<int>("error");

    const struct
    {
        const char *name;
        SmallDisk::Kind kind;
    } disks[] = {{"tmpfs (fallocate finds it full)", SmallDisk::Kind::Tmpfs},
                 {"ext2 (the write finds it full)", SmallDisk::Kind::Ext2}};
    for (const auto &disk : disks) {
        QTest::addRow("%s, empty file: ENOSPC, still empty", disk.name) << disk.kind << QByteArray() << 0 << ENOSPC;
        QTest::addRow("%s, 100-byte hole: ENOSPC, still 100 zeros", disk.name)
            << disk.kind << QByteArray() << 100 << ENOSPC;
        QTest::addRow("%s, 700 bytes on their own blocks: saved, tail kept", disk.name)
            << disk.kind << pattern(700) << 700 << 0;
    }
}
// clang-format on

// On a disk with no free block, a Save that needs one fails with the system's reason and leaves
// every byte and the size of the file as they were; one that writes over blocks the file already
// has still saves.
void TstHeader::saveOnAFullDisk()
{
    QFETCH(SmallDisk::Kind, kind);
    QFETCH(QByteArray, data);
    QFETCH(int, size);
    QFETCH(int, error);

    SmallDisk disk(kind);
    if (!disk.whyNot().isEmpty())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.filePath(QStringLiteral("LEVL0006.HDR"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.resize(size));
    }
    QByteArray before = data;
    before.resize(size, '\0');
    QVERIFY(disk.fill());

    const LevelHeader header = filledHeader();
    const HeaderFile::Result saved = HeaderFile::save(path, header);
    QCOMPARE(saved.error, error);
    QCOMPARE(readFile(path), error ? before : header.copyOut() + before.mid(LevelHeader::Size));
}

void TstHeader::readOnlyFileLoadsButDoesNotSave()
{
    if (::geteuid() == 0)
        QSKIP("file modes do not bind the superuser; run as an ordinary user to check read-only files");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0007.HDR"));
    QVERIFY(writeFile(path, pattern(616)));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);

    LevelHeader header;
    QVERIFY(HeaderFile::load(path, header));
    QCOMPARE(header.copyOut(), pattern(616));
    header.updateByte(0, LevelHeader::Update::Replace, 0x77);
    QVERIFY(!HeaderFile::save(path, header));
    QCOMPARE(readFile(path), pattern(616));
}

void TstHeader::unreadableFileFailsToLoad()
{
    if (::geteuid() == 0)
        QSKIP("file modes do not bind the superuser; run as an ordinary user to check unreadable files");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0008.HDR"));
    QVERIFY(writeFile(path, pattern(616)));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0200), 0);

    LevelHeader header = filledHeader();
    QVERIFY(!HeaderFile::load(path, header));
    QCOMPARE(header.copyOut(), filledHeader().copyOut());
}

// In a sticky folder open to all, such as /tmp, fs.protected_regular refuses O_CREAT on a file
// of another user even when that file is writable by all; Save must open it without O_CREAT.
void TstHeader::anotherUsersWritableFileInAStickyFolderSaves()
{
    if (::geteuid() != 0)
        QSKIP("only the superuser can give the file to another user; run as root to check sticky folders");
    if (sysctlValue("/proc/sys/fs/protected_regular") < 1)
        QSKIP("fs.protected_regular is off on this system, so nothing refuses O_CREAT here");
    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    const QString path = dir.filePath(QStringLiteral("LEVL0009.HDR"));
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(writeFile(path, pattern(700)));
    QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    QCOMPARE(::chmod(name.constData(), 0666), 0);

    LevelHeader header;
    HeaderFile::Result result = HeaderFile::load(path, header);
    QVERIFY2(result, qPrintable(result.reason()));
    header.updateByte(0, LevelHeader::Update::Replace, 0x42);
    result = HeaderFile::save(path, header);
    QVERIFY2(result, qPrintable(result.reason()));
    QCOMPARE(readFile(path), header.copyOut() + pattern(700).mid(LevelHeader::Size));
}

QTEST_GUILESS_MAIN(TstHeader)
#include "tst_header.moc"
