// SPDX-License-Identifier: MIT
// The record and its file I/O: sizes, tails, odd paths, and failures that must not lose data.

#include "headerfile.h"
#include "levelheader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray pattern(int size, int seed = 1)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed * 13 + i / 256) & 0xFF);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A record with recognisable contents, to see that a failed load leaves it alone.
LevelHeader filledHeader()
{
    LevelHeader header;
    const QByteArray bytes = pattern(LevelHeader::Size, 5);
    header.fill(bytes.constData(), bytes.size());
    return header;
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
    void emptyPathFails();
    void notRegularFilesFailAtOnce_data();
    void notRegularFilesFailAtOnce();
    void symlinkToARegularFileIsFollowed();
    void saveKeepsTheSameFile();
    void saveIntoAVanishedFolderFails();
    void saveRecreatesADeletedFile();
    void saveReportsAFullDisk();
    void readOnlyFileLoadsButDoesNotSave();
    void unreadableFileFailsToLoad();
};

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

void TstHeader::fillCopiesAtMostTheRecord_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("nothing") << 0;
    QTest::newRow("one byte") << 1;
    QTest::newRow("short") << 100;
    QTest::newRow("exact") << 616;
    QTest::newRow("longer") << 1000;
}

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

void TstHeader::loadAndSaveBySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {0, 1, 100, 615, 616, 617, 1000, 1000000})
        QTest::addRow("%d bytes", size) << size;
}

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

void TstHeader::emptyPathFails()
{
    LevelHeader header = filledHeader();
    QVERIFY(!HeaderFile::load(QString(), header));
    QVERIFY(!HeaderFile::save(QString(), header));
    QCOMPARE(header.copyOut(), filledHeader().copyOut());
}

void TstHeader::notRegularFilesFailAtOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("directory") << "directory";
    QTest::newRow("/dev/zero") << "/dev/zero";
    QTest::newRow("/dev/full") << "/dev/full";
    QTest::newRow("socket") << "socket";
    QTest::newRow("dangling symlink") << "dangling";
}

// None of these may block, be read as a header, or be written to.
void TstHeader::notRegularFilesFailAtOnce()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("LEVL0001.HDR"));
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
    } else {
        path = kind;
    }

    LevelHeader header = filledHeader();
    QVERIFY(!HeaderFile::load(path, header));
    QCOMPARE(header.copyOut(), filledHeader().copyOut());
    QVERIFY(!HeaderFile::save(path, header));
    if (kind == u"fifo" || kind == u"directory" || kind == u"socket")
        QVERIFY(!QFileInfo(path).isFile());
    if (listener >= 0)
        ::close(listener);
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

// Save writes in place: the same inode, hard links see the change, the mode stays.
void TstHeader::saveKeepsTheSameFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LEVL0003.HDR"));
    const QString other = dir.filePath(QStringLiteral("hardlink.hdr"));
    QVERIFY(writeFile(path, pattern(616)));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    LevelHeader header;
    QVERIFY(HeaderFile::load(path, header));
    header.updateByte(97, LevelHeader::Update::Replace, 6);
    QVERIFY(HeaderFile::save(path, header));

    struct stat after {};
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

// A file-size limit stands in for a full disk: Save must say so and leave the file as it was.
void TstHeader::saveReportsAFullDisk()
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
    const bool saved = HeaderFile::save(path, header);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(!saved);
    QCOMPARE(readFile(path), QByteArray());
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

QTEST_GUILESS_MAIN(TstHeader)
#include "tst_header.moc"
