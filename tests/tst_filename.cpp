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
    // Appending a QChar per code unit keeps lone surrogates exactly as given, so a row can spell
    // out the escape units that stand for bytes.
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
    // Saves the working folder at construction, before the test changes it.
    WorkingFolder()
        : m_saved(QDir::currentPath())
    {
    }
    // Restores the working folder so later tests do not run in a folder QTemporaryDir is about to
    // delete. The byte-named folder is then removed; rmdir takes only an empty folder.
    ~WorkingFolder()
    {
        QDir::setCurrent(m_saved);
        if (!made.isEmpty())
            ::rmdir(made.constData());
    }
    // The absolute byte path of the folder to remove, so rmdir works whatever the working folder
    // is; empty means nothing was made.
    QByteArray made;

private:
    QString m_saved;
};

// The names in a folder, as bytes.
QList<QByteArray> namesIn(const QByteArray &folder)
{
    // Reads names with readdir so they stay raw bytes with no decoding, and skips "." and "..". A
    // folder that cannot be opened gives an empty list.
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
    void escapedMapsBackToOneName_data();
    void escapedMapsBackToOneName();
    void unescapedRefusesOtherSequences_data();
    void unescapedRefusesOtherSequences();
    void levelHeaderNames_data();
    void levelHeaderNames();
    void absolute_data();
    void absolute();
    void argumentsKeepTheirBytes();
    void headerFileOpensTheBytes();
    void headerFileOpensOnlyBeneathAFolder_data();
    void headerFileOpensOnlyBeneathAFolder();
};

// clang-format off
void TstFileName::bytesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");

    // fromNative decodes valid UTF-8 and maps each byte that is not part of it to U+DC00 plus the
    // byte, so \xFF becomes U+DCFF.
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("plain") << QByteArray("LEVL0001.HDR") << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("a Latin-1 byte") << QByteArray("LEVL\xff.HDR") << QStringView(u"LEVL\xdcff.HDR").toString();
    QTest::newRow("UTF-8 text") << QByteArray("lev\xc3\xa9ls/\xe2\x82\xac")
                                << QStringView(u"lev\u00e9ls/\u20ac").toString();
    // Decoding picks up again after a bad byte: the euro sign decodes and the 0x80 after it
    // becomes U+DC80.
    QTest::newRow("a character beside a byte") << QByteArray("\xe2\x82\xac\x80") << units({0x20AC, 0xDC80});
    QTest::newRow("a lone continuation byte") << QByteArray("\x80x") << units({0xDC80, u'x'});
    // A lead byte with no continuation at the end becomes an escape on its own.
    QTest::newRow("a sequence cut short") << QByteArray("a\xc3") << units({u'a', 0xDCC3});
    // A sequence broken by ASCII escapes each of its bytes one at a time.
    QTest::newRow("a sequence cut by ASCII") << QByteArray("\xe2\x82x") << units({0xDCE2, 0xDC82, u'x'});
    // Overlong forms are refused, so C0 AF cannot pass as a slash.
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << units({0xDCC0, 0xDCAF});
    // Decoding ED B3 BF would give U+DCFF, which is the escape for \xFF, so its three bytes are
    // escaped one by one to keep the trip back exact.
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\xbf") << units({0xDCED, 0xDCB3, 0xDCBF});
    // Four bytes that would decode past U+10FFFF are refused and escaped byte by byte.
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << units({0xDCF4, 0xDC90, 0xDC80, 0xDC80});
    // F0 90 82 80 is U+10080: high D800 plus (0x80 >> 10), low DC00 plus (0x80 & 0x3FF) = DC80.
    // That low half looks like the escape for 0x80, so toNative must tell it apart by the high
    // surrogate before it.
    QTest::newRow("a pair whose second half looks like a byte")
        << QByteArray("\xf0\x90\x82\x80") << units({0xD800, 0xDC80});
    QTest::newRow("a pair, then a byte") << QByteArray("\xf0\x90\x82\x80\xff") << units({0xD800, 0xDC80, 0xDCFF});
}
// clang-format on

void TstFileName::bytesRoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    // Each row checks both directions, so the mapping is exact each way for these bytes.
    QCOMPARE(FileName::fromNative(bytes), name);
    QCOMPARE(FileName::toNative(name), bytes);
}

// clang-format off
void TstFileName::readable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // readable shows each byte escape as \x with two upper-case hex digits and leaves ordinary
    // characters as they are.
    QTest::newRow("plain") << QStringLiteral("LEVL0001.HDR") << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("a byte") << QStringView(u"LEVL\xdcff.HDR").toString() << QStringLiteral("LEVL\\xFF.HDR");
    QTest::newRow("bytes side by side") << units({0xDCC0, 0xDCAF, u'/'}) << QStringLiteral("\\xC0\\xAF/");
    QTest::newRow("characters stay") << QStringView(u"lev\u00e9ls").toString()
                                     << QStringView(u"lev\u00e9ls").toString();
    // A real surrogate pair stays as it is; only the escape after it is shown as \x8A.
    QTest::newRow("a pair stays") << units({0xD800, 0xDC80, 0xDC8A})
                                  << units({0xD800, 0xDC80}) + QStringLiteral("\\x8A");
    // readable does not double backslashes, so its text cannot always be read back; escaped is the
    // form that can.
    QTest::newRow("a backslash stays") << QStringLiteral("a\\xFF.HDR") << QStringLiteral("a\\xFF.HDR");
    // C0 controls are shown as \x and their byte, so a shown name cannot move the cursor or clear
    // the screen.
    QTest::newRow("C0 controls that move the cursor")
        << QStringLiteral("LEVL\r\x1b[4A\x1b[J\t\n.HDR") << QStringLiteral("LEVL\\x0D\\x1B[4A\\x1B[J\\x09\\x0A.HDR");
    QTest::newRow("NUL and DEL") << units({u'a', 0, 0x7F}) << QStringLiteral("a\\x00\\x7F");
    // C1 controls U+0080 to U+009F are shown as their two UTF-8 bytes, while U+00A0 just past them
    // stays.
    QTest::newRow("C1 controls by their UTF-8 bytes") << units({0x80, u'x', 0x85, 0x9F, 0xA0})
                                                      << QStringLiteral("\\xC2\\x80x\\xC2\\x85\\xC2\\x9F") + QChar(0xA0);
    // Bidirectional controls are shown as their three UTF-8 bytes; U+2010 beside them is no
    // control and stays.
    QTest::newRow("bidirectional controls") << units({0x200E, 0x200F, 0x202A, 0x202E, 0x2066, 0x2069, 0x2010})
                                            << QStringLiteral("\\xE2\\x80\\x8E\\xE2\\x80\\x8F\\xE2\\x80\\xAA\\xE2\\x80\\xAE"
                                                              "\\xE2\\x81\\xA6\\xE2\\x81\\xA9")
                                                   + QChar(0x2010);
}
// clang-format on

void TstFileName::readable()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(FileName::readable(name), text);
}

// clang-format off
void TstFileName::escapedMapsBackToOneName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QStringLiteral("LEVL0001.HDR") << QStringLiteral("LEVL0001.HDR");
    QTest::newRow("a byte") << QStringView(u"LEVL\xdcff.HDR").toString() << QStringLiteral("LEVL\\xFF.HDR");
    // escaped doubles each backslash, so a name that really holds "\xFF" does not collide with the
    // name holding byte 0xFF.
    QTest::newRow("a backslash and x, F, F") << QStringLiteral("LEVL\\xFF.HDR") << QStringLiteral("LEVL\\\\xFF.HDR");
    QTest::newRow("backslashes at the ends") << QStringLiteral("\\a\\") << QStringLiteral("\\\\a\\\\");
    QTest::newRow("a control character") << QStringLiteral("LEVL\x1b.HDR") << QStringLiteral("LEVL\\x1B.HDR");
    QTest::newRow("a C1 control") << units({u'L', 0x85}) << QStringLiteral("L\\xC2\\x85");
    QTest::newRow("a character stays") << QStringView(u"lev\u00e9ls").toString()
                                       << QStringView(u"lev\u00e9ls").toString();
    // left(1) keeps only the escape for C3, and it comes out as \xC3. Alone it cannot join another
    // byte into é.
    QTest::newRow("a byte that starts a character, alone") << QStringView(u"\xdcc3\xdca9").toString().left(1)
                                                 << QStringLiteral("\\xC3");
}
// clang-format on

// escaped writes the name so that unescaped gives it back, and a name made of the escapes' own
// characters stays apart from the name the escapes stand for.
void TstFileName::escapedMapsBackToOneName()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QCOMPARE(FileName::escaped(name), text);
    QString error;
    // unescaped must give back the exact name with no error. The two checks below run in every
    // row.
    QCOMPARE(FileName::unescaped(text, error), std::optional<QString>(name));
    QCOMPARE(error, QString());
    // A run of \x escapes is read as bytes and decoded together, so C3 A9 becomes é. Lower-case
    // hex is accepted, so \x2f gives "/".
    QCOMPARE(FileName::unescaped(QStringLiteral("\\xC3\\xA9"), error),
             std::optional<QString>(QStringLiteral("\u00e9")));
    QCOMPARE(FileName::unescaped(QStringLiteral("a\\x2fb\\x3D"), error),
             std::optional<QString>(QStringLiteral("a/b=")));
}

// clang-format off
void TstFileName::unescapedRefusesOtherSequences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");

    // The message quotes the backslash and up to three characters after it, fewer at the end of
    // the text.
    QTest::newRow("a lone backslash") << QStringLiteral("LEVL\\.HDR") << QStringLiteral("\"\\.HD\" is no escape");
    QTest::newRow("a backslash at the end") << QStringLiteral("LEVL\\") << QStringLiteral("\"\\\" is no escape");
    QTest::newRow("one hex digit") << QStringLiteral("a\\xF") << QStringLiteral("\"\\xF\" is no escape");
    QTest::newRow("not hex") << QStringLiteral("a\\xG1b") << QStringLiteral("\"\\xG1\" is no escape");
    QTest::newRow("a sign") << QStringLiteral("a\\x+1b") << QStringLiteral("\"\\x+1\" is no escape");
    QTest::newRow("another letter") << QStringLiteral("a\\n") << QStringLiteral("\"\\n\" is no escape");
    // The quoted text is itself shown escaped: the backslash doubled and the ESC as \x1B.
    QTest::newRow("an escape of a control character shown escaped")
        << QStringLiteral("a\\\x1b") << QStringLiteral("\"\\\\x1B\" is no escape");
}
// clang-format on

void TstFileName::unescapedRefusesOtherSequences()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    QString why;
    QCOMPARE(FileName::unescaped(text, why), std::nullopt);
    QVERIFY2(why.startsWith(error), qPrintable(why));
    // Each refusal ends with the rule for writing a backslash and a byte.
    QVERIFY(why.endsWith(QStringLiteral("a backslash is written \\\\, a byte \\xHH")));
}

// clang-format off
void TstFileName::levelHeaderNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("header");

    // Only the last part of the path counts: it must start with LEVL and end with .HDR, in any
    // case, with anything or nothing between.
    QTest::newRow("a header") << QStringLiteral("LEVL0001.HDR") << true;
    QTest::newRow("any case") << QStringLiteral("pack/levl0001.hdr") << true;
    QTest::newRow("nothing between") << QStringLiteral("LEVL.HDR") << true;
    QTest::newRow("anything between") << QStringLiteral("/a/LEVL\x1b[J.HdR") << true;
    QTest::newRow("a folder named as a header") << QStringLiteral("LEVL0001.HDR/notes.txt") << false;
    QTest::newRow("another name") << QStringLiteral("../../.bashrc") << false;
    QTest::newRow("another ending") << QStringLiteral("LEVL0001.HDR.bak") << false;
    // "LEVL.HD" is too short to hold both the start and the ending.
    QTest::newRow("too short to be both") << QStringLiteral("LEVL.HD") << false;
    // The comparison is by ASCII letters, so Ł does not count as L.
    QTest::newRow("a look-alike letter") << QStringView(u"LEV\u0141.HDR").toString() << false;
    QTest::newRow("empty") << QString() << false;
}
// clang-format on

void TstFileName::levelHeaderNames()
{
    QFETCH(QString, path);
    QFETCH(bool, header);
    QCOMPARE(FileName::isLevelHeader(path), header);
}

// clang-format off
void TstFileName::absolute_data()
{
    QTest::addColumn<QByteArray>("folder"); // made in a fresh folder and entered first; empty: none
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "@" stands for the fresh folder

    // A relative name is joined to the working folder and its dots are cleaned; an empty name
    // gives an empty result.
    QTest::newRow("a bare name") << QByteArray() << QStringLiteral("LEVL0001.HDR") << QStringLiteral("@/LEVL0001.HDR");
    QTest::newRow("dots cleaned") << QByteArray() << QStringLiteral("./a/../LEVL0001.HDR")
                                  << QStringLiteral("@/LEVL0001.HDR");
    QTest::newRow("already absolute") << QByteArray() << QStringLiteral("/levels//LEVL0001.HDR")
                                      << QStringLiteral("/levels/LEVL0001.HDR");
    QTest::newRow("empty") << QByteArray() << QString() << QString();
    QTest::newRow("a name with a byte") << QByteArray() << QStringView(u"LEVL\xdcff.HDR").toString()
                                        << QStringView(u"@/LEVL\xdcff.HDR").toString();
    // "lev\xe9ls" is not UTF-8, because E9 is followed by l, so the folder shows as U+DCE9 within
    // the result; absolute must read the working folder's bytes.
    QTest::newRow("a folder named by bytes") << QByteArray("lev\xe9ls") << QStringView(u"LEVL\xdcff.HDR").toString()
                                             << QStringView(u"@/lev\xdce9ls/LEVL\xdcff.HDR").toString();
}
// clang-format on

void TstFileName::absolute()
{
    QFETCH(QByteArray, folder);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The canonical path is used so the expected names match when the temporary path passes
    // through a link.
    const QString root = QDir(dir.path()).canonicalPath();
    // Declared after dir, so it is destroyed first: the folder is restored and the byte-named
    // folder removed before QTemporaryDir deletes root.
    WorkingFolder restore;
    QVERIFY(QDir::setCurrent(root));
    if (!folder.isEmpty()) {
        // mkdir and chdir take the raw bytes, which QString paths could not pass through
        // unchanged.
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        restore.made = QFile::encodeName(root) + '/' + folder;
        QCOMPARE(::chdir(folder.constData()), 0);
    }
    QCOMPARE(FileName::absolute(name), expected.replace(u'@', root));
}

void TstFileName::argumentsKeepTheirBytes()
{
    // Every argument, the program path included, goes through the byte mapping, so \xFF becomes
    // U+DCFF while valid UTF-8 decodes.
    const char *argv[] = {"/usr/bin/glimmerdeck-hdr", "show", "LEVL\xff.HDR", "lev\xc3\xa9ls"};
    QCOMPARE(FileName::arguments(4, argv),
             (QStringList{"/usr/bin/glimmerdeck-hdr", "show", QStringView(u"LEVL\xdcff.HDR").toString(),
                          QStringView(u"lev\u00e9ls").toString()}));
}

// The file layer opens a name's own bytes: a file whose name is not UTF-8 loads and saves.
void TstFileName::headerFileOpensTheBytes()
{
    QTemporaryDir dir;
    // The file is made under its raw bytes, with O_EXCL, so it exists under exactly the name that
    // follows.
    const QByteArray path = QFile::encodeName(dir.path()) + "/LEVL\xff.HDR";
    QByteArray bytes(LevelHeader::Size, '\0');
    bytes[88] = 3;
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
        QCOMPARE(::close(fd), 0);
    }
    // The same name as a QString, with U+DCFF standing for the byte 0xFF.
    const QString name = dir.path() + QStringView(u"/LEVL\xdcff.HDR").toString();
    LevelHeader header;
    // IfMissing::Fail means the load succeeds only if the byte-named file itself is found.
    QVERIFY(HeaderFile::load(name, header, HeaderFile::IfMissing::Fail));
    QCOMPARE(header.byteAt(88), quint8(3));
    // The byte is changed to 4 so the check after saving shows that the save reached the disk.
    header.updateByte(88, LevelHeader::Update::Replace, 4);
    QVERIFY(HeaderFile::save(name, header, HeaderFile::IfMissing::Fail));
    const int fd = ::open(path.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    char byte = 0;
    // pread at offset 88 reads the saved byte straight from the file, without going through
    // HeaderFile.
    QCOMPARE(::pread(fd, &byte, 1, 88), ssize_t(1));
    ::close(fd);
    QCOMPARE(byte, char(4));
    // The folder holds one entry with the original bytes, so the save wrote that file and made no
    // second name.
    QCOMPARE(namesIn(QFile::encodeName(dir.path())), QList<QByteArray>{"LEVL\xff.HDR"});
    QCOMPARE(::unlink(path.constData()), 0);
}

// clang-format off
void TstFileName::headerFileOpensOnlyBeneathAFolder_data()
{
    QTest::addColumn<QString>("folder"); // relative to a fresh folder holding pack/ and outside/
    QTest::addColumn<QString>("name");   // "@" stands for the fresh folder's real path
    QTest::addColumn<int>("error");

    // 0 means the open and read succeed; EXDEV means the name leads out of the folder; ENOENT
    // means the file is not there.
    QTest::newRow("a name inside") << "pack" << "LEVL0001.HDR" << 0;
    QTest::newRow("a subfolder") << "pack" << "sub/LEVL0002.HDR" << 0;
    QTest::newRow("out and back in") << "pack" << "sub/../LEVL0001.HDR" << 0;
    // LEVL0003.HDR is a link to LEVL0001.HDR inside pack.
    QTest::newRow("a link inside") << "pack" << "LEVL0003.HDR" << 0;
    QTest::newRow("an absolute name inside") << "pack" << "@/pack/sub/LEVL0002.HDR" << 0;
    // "link" is a link to pack, so opening through it reaches the same real folder.
    QTest::newRow("an absolute name through a link to the folder") << "link" << "@/link/LEVL0001.HDR" << 0;
    QTest::newRow("a folder reached through a link") << "link" << "sub/LEVL0002.HDR" << 0;
    QTest::newRow("up and out") << "pack" << "../outside/LEVL0009.HDR" << EXDEV;
    QTest::newRow("an absolute name elsewhere") << "pack" << "@/outside/LEVL0009.HDR" << EXDEV;
    QTest::newRow("an absolute name with dots leading out") << "pack" << "@/pack/../outside/LEVL0009.HDR" << EXDEV;
    // pack/LEVL0009.HDR is a link to the file in outside, so it fails even though its name is
    // inside pack.
    QTest::newRow("a link leading out") << "pack" << "LEVL0009.HDR" << EXDEV;
    // pack/away is a link to ../outside, so any name beneath it leads out.
    QTest::newRow("a subfolder that is a link leading out") << "pack" << "away/LEVL0009.HDR" << EXDEV;
    QTest::newRow("a missing file") << "pack" << "LEVL0004.HDR" << ENOENT;
}
// clang-format on

// A file opened beneath a folder is found by relative and absolute names and through links that
// stay inside; every way out fails with EXDEV and opens nothing.
void TstFileName::headerFileOpensOnlyBeneathAFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString root = QDir(dir.path()).canonicalPath();
    QVERIFY(QDir(root).mkpath(QStringLiteral("pack/sub")) && QDir(root).mkpath(QStringLiteral("outside")));
    QByteArray bytes(LevelHeader::Size, '\0');
    bytes[88] = 3;
    // Three real files: two inside pack and one in outside for the ways out to aim at.
    for (const char *path : {"pack/LEVL0001.HDR", "pack/sub/LEVL0002.HDR", "outside/LEVL0009.HDR"}) {
        QFile file(root + u'/' + QLatin1StringView(path));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    // Makes a link at root/at that points to target; a relative target is resolved from the link's
    // own folder.
    const auto link = [&root](const char *target, const char *at) {
        return ::symlink(target, QFile::encodeName(root + u'/' + QLatin1StringView(at)).constData()) == 0;
    };
    QVERIFY(link("LEVL0001.HDR", "pack/LEVL0003.HDR") && link("../outside/LEVL0009.HDR", "pack/LEVL0009.HDR")
            && link("../outside", "pack/away") && link("pack", "link"));

    const HeaderFile::Folder beneath(root + u'/' + folder);
    QVERIFY(beneath.opened());
    // Both "pack" and "link" resolve to the real path of pack.
    QCOMPARE(beneath.realPath(), QFile::encodeName(root + QStringLiteral("/pack")));
    // '@' becomes root here, so absolute names point into the fresh folder.
    HeaderFile::LockedFile file(beneath, name.replace(u'@', root), HeaderFile::Access::ReadWrite);
    // opened().error and read().error hold errno values, with 0 for success, and read gives the
    // same error when the open failed.
    QCOMPARE(file.opened().error, error);
    LevelHeader header;
    QCOMPARE(file.read(header).error, error);
    if (error == 0)
        QCOMPARE(header.byteAt(88), quint8(3));
}

// Runs as a plain console test with no GUI application.
QTEST_GUILESS_MAIN(TstFileName)
#include "tst_filename.moc"
