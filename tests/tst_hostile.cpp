// SPDX-License-Identifier: MIT
// Hostile files through the window: a huge sparse file, and files that change under the editor
// between Load and Save. Each row says what the user is told and what is on disk afterwards.

#include "filesizesignal.h"
#include "smalldisk.h"
#include "testwindow.h"

#include <QDir>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 GiB = qint64(1) << 30;
const QByteArray TailStart = QByteArrayLiteral("tail starts here");
const QByteArray TailEnd = QByteArrayLiteral("and ends here");

QString saveError(const QString &path)
{
    return QStringLiteral("Error saving ") + path
           + QStringLiteral(". Check that file properties are not set to read-only.");
}

// Bytes this process has read from files so far, or -1 where the system does not count them.
qint64 bytesRead()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

QByteArray readAt(const QString &path, qint64 offset, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return {};
    return file.read(size);
}

qint64 allocatedBytes(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qint64(st.st_blocks) * 512 : -1;
}

} // namespace

class TstHostile : public QObject
{
    Q_OBJECT

private slots:
    void sparseGiBLoadsOnlyItsHeader();
    void sparseGiBSavesKeepingItsSize();
    void fileChangedBetweenLoadAndSave_data();
    void fileChangedBetweenLoadAndSave();
    void fileSizeLimitFailsTheSave();
    void fullDiskFailsTheSave_data();
    void fullDiskFailsTheSave();

private:
    // A 1 GiB file with no blocks behind it but a header, a few bytes past it and a few at its end.
    QString makeSparseGiB(Editor &editor);
    const QByteArray m_header = headerBytes({{0, 0x04}, {3, 0x77}, {88, 2}, {96, 12}, {500, 0x5A}});
};

QString TstHostile::makeSparseGiB(Editor &editor)
{
    const QString path = editor.write(m_header + TailStart);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.resize(GiB) || !file.seek(GiB - TailEnd.size())
        || file.write(TailEnd) != TailEnd.size())
        qFatal("cannot make the sparse file %s", qPrintable(path));
    file.close();
    return path;
}

// Load reads the header and nothing more: a gibibyte file loads as fast as a small one.
void TstHostile::sparseGiBLoadsOnlyItsHeader()
{
    Editor editor;
    const QString path = makeSparseGiB(editor);
    const qint64 before = bytesRead();
    if (before < 0)
        QSKIP("this system does not count the bytes a process reads (/proc/self/io)");
    editor.load(path);
    const qint64 read = bytesRead() - before;

    QVERIFY(editor.prompts->messages.isEmpty());
    QCOMPARE(editor.window.header().copyOut(), m_header);
    QCOMPARE(editor.get<QLabel>("Label1")->text(), QStringLiteral("c"));
    // The header's 616 bytes and the reading of /proc/self/io itself: no buffer's worth, no GiB.
    QVERIFY2(read < 4096, qPrintable(QStringLiteral("Load read %1 bytes").arg(read)));
}

// Save writes the header in place: the file keeps its size, its tail and its holes.
void TstHostile::sparseGiBSavesKeepingItsSize()
{
    Editor editor;
    const QString path = makeSparseGiB(editor);
    if (allocatedBytes(path) >= GiB / 2)
        QSKIP("the temporary folder's file system does not keep sparse files");
    editor.load(path);
    editor.click("Image16");
    editor.trigger("Save1");

    QCOMPARE(editor.prompts->messages.size(), 1);
    QCOMPARE(editor.prompts->messages.constFirst().text, path + QStringLiteral(" saved"));
    QCOMPARE(QFileInfo(path).size(), GiB);
    QByteArray expected = m_header;
    expected[0] = 0;
    QCOMPARE(readAt(path, 0, 616), expected);
    QCOMPARE(readAt(path, 616, TailStart.size()), TailStart);
    QCOMPARE(readAt(path, GiB - TailEnd.size(), TailEnd.size()), TailEnd);
    QVERIFY2(allocatedBytes(path) < 16 * 1024 * 1024,
             qPrintable(QStringLiteral("%1 bytes allocated after Save").arg(allocatedBytes(path))));
}

// clang-format off
void TstHostile::fileChangedBetweenLoadAndSave_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("saved");     // the message: "<path> saved", or the save error
    QTest::addColumn<QString>("onDisk"); // "file", "unchanged", "fifo" or "nothing" at the path afterwards
    QTest::addColumn<int>("size");       // a file's size; it holds that much of the record
    QTest::addColumn<bool>("asked");     // whether Save asked first, answered with Overwrite

    QTest::newRow("replaced by a FIFO: error, the FIFO untouched") << "fifo" << false << "fifo" << 0 << false;
    QTest::newRow("deleted: saved, a new 616-byte file") << "delete file" << true << "file" << 616 << true;
    QTest::newRow("folder deleted: error, nothing") << "delete folder" << false << "nothing" << 0 << true;
    QTest::newRow("writes limited to 100 bytes of a 100-byte file: error, the file unchanged")
        << "size limit, short file" << false << "unchanged" << 100 << false;
    QTest::newRow("writes limited to 100 bytes of a longer file: error, the file unchanged")
        << "size limit" << false << "unchanged" << 100 << false;
}
// clang-format on

// The file or its folder changes after Load; Save must neither hang nor claim a save that did
// not happen, and the window keeps what the user edited.
void TstHostile::fileChangedBetweenLoadAndSave()
{
    QFETCH(QString, change);
    QFETCH(bool, saved);
    QFETCH(QString, onDisk);
    QFETCH(int, size);
    QFETCH(bool, asked);

    Editor editor;
    QVERIFY(QDir(editor.dir.path()).mkdir(QStringLiteral("levels")));
    const QString path = editor.dir.filePath(QStringLiteral("levels/LEVL0001.HDR"));
    const QByteArray original =
        change == u"size limit, short file" ? headerBytes({{88, 3}}, 100) : headerBytes({{88, 3}}, 700);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(original) == original.size());
    }
    editor.load(path);
    editor.click("Image2");
    editor.click("Command1");
    const QByteArray record = editor.window.header().copyOut();
    QCOMPARE(record, headerBytes({{2, 0x01}, {88, 3}, {98, 0x01}}));

    const QByteArray name = QFile::encodeName(path);
    int reader = -1;
    rlimit oldLimit{};
    void (*oldHandler)(int) = SIG_DFL;
    if (change == u"fifo") {
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        // A reader that never blocks: a save that wrongly opened the FIFO would neither hang
        // nor go unseen, as its bytes would wait in the pipe.
        reader = ::open(name.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
    } else if (change == u"delete file") {
        QVERIFY(QFile::remove(path));
    } else if (change == u"delete folder") {
        QVERIFY(QDir(editor.dir.filePath(QStringLiteral("levels"))).removeRecursively());
    } else if (change.startsWith(u"size limit")) {
        // Writes past size bytes fail with EFBIG instead of ending the test with SIGXFSZ.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
        rlimit small = oldLimit;
        small.rlim_cur = rlim_t(size);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }

    editor.prompts->replies.push_back(Prompts::Answer::Overwrite);
    editor.trigger("Save1");

    if (change.startsWith(u"size limit")) {
        ::setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }
    QCOMPARE(editor.prompts->messages.size(), 1);
    const ShownMessage shown = editor.prompts->messages.constFirst();
    QCOMPARE(shown.text, saved ? path + QStringLiteral(" saved") : saveError(path));
    QCOMPARE(shown.icon, saved ? QMessageBox::Information : QMessageBox::Warning);
    QCOMPARE(editor.prompts->questions.size(), asked ? 1 : 0);
    QCOMPARE(editor.window.header().copyOut(), record);
    QCOMPARE(editor.title(), saved ? QStringLiteral("LEVL0001.HDR") : QStringLiteral("LEVL0001.HDR*"));

    const QFileInfo info(path);
    if (onDisk == u"fifo") {
        struct stat st
        {
        };
        QCOMPARE(::lstat(name.constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
        char byte = 0;
        QCOMPARE(::read(reader, &byte, 1), ssize_t(0)); // no writer left, nothing written
        ::close(reader);
    } else if (onDisk == u"unchanged") {
        QCOMPARE(readFile(path), original);
    } else if (onDisk == u"nothing") {
        QVERIFY(!info.exists());
        QVERIFY(!QFileInfo::exists(info.absolutePath()));
    } else {
        QVERIFY(info.isFile());
        QCOMPARE(readFile(path), record.left(size));
    }
}

// Under a file-size limit (ulimit -f 0) a Save that must grow the file is refused and says so,
// with the file as it was. The system signals the write past the limit with SIGXFSZ, which ends
// a program by default; this sets the signal up as the program's main() does.
void TstHostile::fileSizeLimitFailsTheSave()
{
    ignoreFileSizeSignal();
    Editor editor;
    const QByteArray original = headerBytes({{88, 3}}, 100);
    const QString path = editor.write(original);
    editor.load(path);
    editor.click("Image2");

    rlimit oldLimit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
    rlimit none = oldLimit;
    none.rlim_cur = 0;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
    editor.trigger("Save1");
    ::setrlimit(RLIMIT_FSIZE, &oldLimit);

    QCOMPARE(editor.prompts->messages.size(), 1);
    QCOMPARE(editor.prompts->messages.constFirst().text, saveError(path));
    QCOMPARE(editor.prompts->messages.constFirst().icon, QMessageBox::Warning);
    QCOMPARE(readFile(path), original);
}

// clang-format off
void TstHostile::fullDiskFailsTheSave_data()
{
    QTest::addColumn<SmallDisk::Kind>("kind");
    QTest::newRow("tmpfs, where fallocate finds it full") << SmallDisk::Kind::Tmpfs;
    QTest::newRow("ext2, where the write finds it full") << SmallDisk::Kind::Ext2;
}
// clang-format on

// A header that Load created empty, on a disk that has filled up since: Save says it failed, the
// title keeps its mark of unsaved edits, and the file stays empty.
void TstHostile::fullDiskFailsTheSave()
{
    QFETCH(SmallDisk::Kind, kind);
    SmallDisk disk(kind);
    if (!disk.whyNot().isEmpty())
        QSKIP(qPrintable(disk.whyNot()));
    Editor editor;
    const QString path = disk.filePath(QStringLiteral("LEVL0001.HDR"));
    editor.load(path);
    QVERIFY(editor.prompts->messages.isEmpty());
    QCOMPARE(readFile(path), QByteArray());
    editor.click("Image2");
    QVERIFY(disk.fill());

    editor.trigger("Save1");

    QCOMPARE(editor.prompts->messages.size(), 1);
    QCOMPARE(editor.prompts->messages.constFirst().text, saveError(path));
    QCOMPARE(editor.prompts->messages.constFirst().icon, QMessageBox::Warning);
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR*"));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(readFile(path), QByteArray());
}

QTEST_MAIN(TstHostile)
#include "tst_hostile.moc"
