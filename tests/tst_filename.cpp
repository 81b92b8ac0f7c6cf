// SPDX-License-Identifier: MIT
// File names as bytes: every byte string survives the trip into a QString and back, the readable
// form shows the bytes that are not UTF-8, relative names become absolute in folders named by any
// bytes, and the file layer opens the very bytes.

#include "filename.h"
#include "headerfile.h"
#include "levelheader.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A string of UTF-16 code units as written, lone surrogates included.
QString units(std::initializer_list<char16_t> codes)
{
    QString text;
    for (char16_t c : codes)
        text.append(QChar(c));
    return text;
}

// Restores the working folder when a test leaves, and removes the folder made there by its bytes,
// which QTemporaryDir could not name.
class WorkingFolder
{
public:
    WorkingFolder()
        : m_saved(QDir::currentPath())
    {
    }
    ~WorkingFolder()
    {
        QDir::setCurrent(m_saved);
        if (!made.isEmpty())
            ::rmdir(made.constData());
    }
    QByteArray made;

private:
    QString m_saved;
};

// The names in a folder, as bytes.
QList<QByteArray> namesIn(const QByteArray &folder)
{
    QList<QByteArray> names;
    if (DIR *d = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(d))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names.append(QByteArray(entry->d_name));
        ::closedir(d);
    }
    return names;
}

} // namespace

class TstFileName : public QObject
{
    Q_OBJECT

private slots:
    void bytesRoundTrip_data();
    void bytesRoundTrip();
    void readable_data();
    void readable();
    void absolute_data();
    void absolute();
    void argumentsKeepTheirBytes();
    void headerFileOpensTheBytes();
};

void TstFileName::bytesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("plain") << QByteArray("LEVL0001.HDR") << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("a Latin-1 byte") << QByteArray("LEVL\xff.HDR") << QStringView(u"LEVL\xdcff.HDR").toString();
    QTest::newRow("UTF-8 text") << QByteArray("lev\xc3\xa9ls/\xe2\x82\xac")
                                << QStringView(u"lev\u00e9ls/\u20ac").toString();
    QTest::newRow("a character beside a byte") << QByteArray("\xe2\x82\xac\x80") << units({0x20AC, 0xDC80});
    QTest::newRow("a lone continuation byte") << QByteArray("\x80x") << units({0xDC80, u'x'});
    QTest::newRow("a sequence cut short") << QByteArray("a\xc3") << units({u'a', 0xDCC3});
    QTest::newRow("a sequence cut by ASCII") << QByteArray("\xe2\x82x") << units({0xDCE2, 0xDC82, u'x'});
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << units({0xDCC0, 0xDCAF});
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\xbf") << units({0xDCED, 0xDCB3, 0xDCBF});
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << units({0xDCF4, 0xDC90, 0xDC80, 0xDC80});
    QTest::newRow("a pair whose second half looks like a byte")
        << QByteArray("\xf0\x90\x82\x80") << units({0xD800, 0xDC80});
    QTest::newRow("a pair, then a byte") << QByteArray("\xf0\x90\x82\x80\xff") << units({0xD800, 0xDC80, 0xDCFF});
}

void TstFileName::bytesRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QCOMPARE(FileName::fromNative(bytes), name);
    QCOMPARE(FileName::toNative(name), bytes);
}

void TstFileName::readable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QStringLiteral("LEVL0001.HDR") << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("a byte") << QStringView(u"LEVL\xdcff.HDR").toString() << QStringLiteral("LEVL\\xFF.HDR");
    QTest::newRow("bytes side by side") << units({0xDCC0, 0xDCAF, u'/'}) << QStringLiteral("\\xC0\\xAF/");
    QTest::newRow("characters stay") << QStringView(u"lev\u00e9ls").toString()
                                     << QStringView(u"lev\u00e9ls").toString();
    QTest::newRow("a pair stays") << units({0xD800, 0xDC80, 0xDC8A})
                                  << units({0xD800, 0xDC80}) + QStringLiteral("\\x8A");
}

void TstFileName::readable()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(FileName::readable(name), text);
}

void TstFileName::absolute_data()
{
    QTest::addColumn<QByteArray>("folder"); // made in a fresh folder and entered first; empty: none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "@" stands for the fresh folder

    QTest::newRow("a bare name") << QByteArray() << QStringLiteral("LEVL0001.HDR") << QStringLiteral("@/LEVL0001.HDR");
    QTest::newRow("dots cleaned") << QByteArray() << QStringLiteral("./a/../LEVL0001.HDR")
                                  << QStringLiteral("@/LEVL0001.HDR");
    QTest::newRow("already absolute") << QByteArray() << QStringLiteral("/levels//LEVL0001.HDR")
                                      << QStringLiteral("/levels/LEVL0001.HDR");
    QTest::newRow("empty") << QByteArray() << QString() << QString();
    QTest::newRow("a name with a byte") << QByteArray() << QStringView(u"LEVL\xdcff.HDR").toString()
                                        << QStringView(u"@/LEVL\xdcff.HDR").toString();
    QTest::newRow("a folder named by bytes") << QByteArray("lev\xe9ls") << QStringView(u"LEVL\xdcff.HDR").toString()
                                             << QStringView(u"@/lev\xdce9ls/LEVL\xdcff.HDR").toString();
}

void TstFileName::absolute()
{
    QFETCH(QByteArray, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    WorkingFolder restore;
    QVERIFY(QDir::setCurrent(root));
    if (!folder.isEmpty()) {
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        restore.made = QFile::encodeName(root) + '/' + folder;
        QCOMPARE(::chdir(folder.constData()), 0);
    }
    QCOMPARE(FileName::absolute(name), expected.replace(u'@', root));
}

void TstFileName::argumentsKeepTheirBytes()
{
    const char *argv[] = {"/usr/bin/glimmerdeck-hdr", "show", "LEVL\xff.HDR", "lev\xc3\xa9ls"};
    QCOMPARE(FileName::arguments(4, argv),
             (QStringList{"/usr/bin/glimmerdeck-hdr", "show", QStringView(u"LEVL\xdcff.HDR").toString(),
                          QStringView(u"lev\u00e9ls").toString()}));
}

// The file layer opens a name's own bytes: a file whose name is not UTF-8 loads and saves.
void TstFileName::headerFileOpensTheBytes()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.path()) + "/LEVL\xff.HDR";
    QByteArray bytes(LevelHeader::Size, '\0');
    bytes[88] = 3;
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        QCOMPARE(::close(fd), 0);
    }
    const QString name = dir.path() + QStringView(u"/LEVL\xdcff.HDR").toString();
    LevelHeader header;
    QVERIFY(HeaderFile::load(name, header, HeaderFile::IfMissing::Fail));
    QCOMPARE(header.byteAt(88), quint8(3));
    header.updateByte(88, LevelHeader::Update::Replace, 4);
    QVERIFY(HeaderFile::save(name, header, HeaderFile::IfMissing::Fail));
    const int fd = ::open(path.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    char byte = 0;
    QCOMPARE(::pread(fd, &byte, 1, 88), ssize_t(1));
    ::close(fd);
    QCOMPARE(byte, char(4));
    QCOMPARE(namesIn(QFile::encodeName(dir.path())), QList<QByteArray>{"LEVL\xff.HDR"});
    QCOMPARE(::unlink(path.constData()), 0);
}

QTEST_GUILESS_MAIN(TstFileName)
#include "tst_filename.moc"
