// SPDX-License-Identifier: MIT
// glimmerdeck-hdr, the built program, run over small headers made here: each command and its
// output, every mistake leaving every file byte for byte as it was, good and bad files mixed, set
// writing what the editing model writes, and set never touching a bit it was not asked to.

#include "editormodel.h"
#include "expected.h"
#include "headerbytes.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <functional>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

using FileBytes = QHash<QString, QByteArray>;
using ModelAction = std::function<void(EditorModel &)>;

// How long a run may take before it counts as blocked.
constexpr int RunTimeout = 30000;

// What one run of the program left: how it ended and both outputs as text. The tests compare these
// fields against each row's expectations, and no row expects a status of -1.
struct Finished
{
    int status = -1; // the exit status, or -1 when the program did not end by itself
    // Standard output decoded as UTF-8. A stream that is not valid UTF-8 still yields text, but it
    // clears utf8.
    QString out;
    QString err;
    bool utf8 = true; // whether both outputs were valid UTF-8
};

// Whether the character stands for a byte of a file name that is not UTF-8.
bool isNameByte(QChar c)
{
    // U+DC80 to U+DCFF are lone low surrogates, which valid UTF-8 never decodes to. The tests use
    // one of them to carry a single raw byte of a name, U+DCFF for byte 0xFF as in Latin, so that
    // a QString can name a file whose name is not UTF-8.
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

// Text decoded from UTF-8; valid is cleared when the bytes were not UTF-8.
QString fromUtf8(const QByteArray &bytes, bool &valid)
{
    // Stateless makes each call decode its bytes alone, so a sequence cut off at the end counts as
    // an error rather than being held back for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    // valid is only ever cleared here. Calling this for standard output and then for standard
    // error therefore leaves it false if either stream was bad.
    valid = valid && !decoder.hasError();
    return text;
}

// Runs glimmerdeck-hdr in folder with these arguments, as a script would, with input on its
// standard input, and collects what it printed. A child setup runs in the child before the
// program starts. Arguments that name bytes which are not UTF-8 reach the program as those bytes:
// QProcess would encode them as text.
Finished run(const QString &folder, const QStringList &arguments, const std::function<void()> &childSetup = {},
             const QByteArray &input = {})
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // GLIMMERDECK_HDR is the built program's path, given to the test at compile time. The working
    // folder makes the relative file names in the arguments resolve inside folder.
    process.setProgram(QStringLiteral(GLIMMERDECK_HDR));
    process.setArguments(arguments);
    // True when any argument holds a character from the name-byte range. Only then does the test
    // start the program with its own execv, since QProcess would pass such a character as text
    // rather than as the byte it stands for.
    const bool asBytes = std::any_of(arguments.begin(), arguments.end(),
                                     [](const QString &a) { return std::any_of(a.begin(), a.end(), isNameByte); });
    // The list starts with the program path, then holds each argument as nativeName renders it.
    // argv below only points into these arrays, so native must stay alive until the child has
    // started.
    QList<QByteArray> native{QByteArray(GLIMMERDECK_HDR)};
    for (const QString &argument : arguments)
        native.append(nativeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : native)
        argv.push_back(argument.data());
    // execv needs the argument list ended by a null pointer.
    argv.push_back(nullptr);
    // The modifier runs in the forked child just before QProcess would exec. execv replaces the
    // child there, so QProcess's own exec, with its text arguments, never happens; if execv fails,
    // the child ends at once with 127. The child setup runs first, so a limit or filter it
    // installs carries into the program.
    if (asBytes)
        process.setChildProcessModifier([&] {
            // The reference captures still hold here: the child is a copy of this process made
            // during process.start(), while run's locals are alive.
            if (childSetup)
                childSetup();
            ::execv(GLIMMERDECK_HDR, argv.data());
            ::_exit(127);
        });
    else if (childSetup)
        process.setChildProcessModifier(childSetup);
    // The program starts with its standard input open. The input is written and the channel
    // closed, so a program that reads standard input sees end of file after input, or at once when
    // input is empty.
    process.start();
    process.write(input);
    process.closeWriteChannel();
    Finished finished;
    // A run that outlasts RunTimeout is killed and waited for, and its status stays -1. A crash
    // also leaves -1, because only a normal exit copies its exit code.
    if (!process.waitForFinished(RunTimeout)) {
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        finished.status = process.exitCode();
    }
    // Both streams are read only after the process has ended, so each holds everything the program
    // wrote to it.
    finished.out = fromUtf8(process.readAllStandardOutput(), finished.utf8);
    finished.err = fromUtf8(process.readAllStandardError(), finished.utf8);
    return finished;
}

// Returns a copy of bytes with the byte at offset replaced by value. The parameter is taken by
// value, so the caller's array keeps its bytes; offset must lie inside the array.
QByteArray withByte(QByteArray bytes, int offset, quint8 value)
{
    bytes[offset] = char(value);
    return bytes;
}

// A header that loads without any repair: Blast and Lightning, fog, Blue + Red allied with both
// bits, three tribes, scripts 42 and 7, landscape 12 ("c"), tree style 3, and bits that no field
// owns set in field bytes (0, 92, 98) and elsewhere (3, 100, 615).
QByteArray plainHeader()
{
    // headerBytes builds the record from offset/value pairs. Traced against the rows below: byte 0
    // = 0x0D is blast 0x04 and lightning 0x08 with an owner-less 0x01. Byte 98 = 0x81 is fog 0x01
    // with an owner-less 0x80. Bytes 92 = 0x03 and 93 = 0x01 are the two bits of blue-red, plus an
    // owner-less 0x01 in byte 92.
    return headerBytes({{0, 0x0D},
                        {3, 0xAA},
                        {88, 3},
                        {89, 42},
                        {90, 7},
                        {92, 0x03},
                        {93, 0x01},
                        {96, 12},
                        {97, 3},
                        {98, 0x81},
                        {100, 0x55},
                        {615, 0x99}});
}

// The plain header with everything the window would show differently or repair: seven tribes,
// landscape 40, tree style 9, Red + Green with only its first bit and Blue + Yellow with only its
// second.
QByteArray oddHeader()
{
    // Five changes on the plain header, innermost first: tribes 7 at byte 88, landscape 40 at byte
    // 96 and tree style 9 at byte 97. Byte 93 goes from 0x01 to 0x09, adding red-green's first bit
    // 0x08 beside blue-red's second. Byte 94 becomes 0x01, blue-yellow's second bit alone.
    return withByte(withByte(withByte(withByte(withByte(plainHeader(), 88, 7), 96, 40), 97, 9), 93, 0x09), 94, 0x01);
}

// The regular files every command line runs against. Beside them the folder holds a folder
// "folder" and a FIFO "fifo"; "missing.hdr" does not exist.
FileBytes fixtures()
{
    // long.hdr is the plain record followed by 384 more bytes, 1000 in all. char(i * 11 + 5) wraps
    // past 255, giving a varied, known tail that the set rows check is kept.
    QByteArray longer = plainHeader();
    for (int i = 0; i < 384; ++i)
        longer += char(i * 11 + 5);
    // Keys are file names relative to the fixture folder; in a QHash they are written in no set
    // order. short.hdr keeps offsets 0 to 89, empty.hdr has no bytes, and the name with U+DCFF
    // stands for a name whose byte is not UTF-8.
    return {
        {QStringLiteral("plain.hdr"), plainHeader()},
        {QStringLiteral("copy.hdr"), plainHeader()},
        {QStringLiteral("-dash.hdr"), plainHeader()},
        {QStringView(u"LEVL\xdcff.HDR").toString(), plainHeader()},
        {QStringLiteral("odd.hdr"), oddHeader()},
        {QStringLiteral("short.hdr"), plainHeader().left(90)},
        {QStringLiteral("empty.hdr"), QByteArray()},
        {QStringLiteral("long.hdr"), longer},
        // Blast off, and outside the fields: bit 0x01 of byte 0 and of byte 92, bytes 3 and 200.
        {QStringLiteral("other.hdr"),
         withByte(withByte(withByte(withByte(plainHeader(), 0, 0x08), 3, 0xAB), 92, 0x02), 200, 0x01)},
    };
}

// A fresh folder that removes the fixtures named by bytes that are not UTF-8 before it goes,
// which QTemporaryDir could not name.
class FixtureFolder : public QTemporaryDir
{
public:
    // QTemporaryDir removes its folder in its own destructor, which runs after this body. The
    // fixtures named with a name byte are unlinked here first, through their native bytes, so that
    // removal only meets files it can name.
    ~FixtureFolder()
    {
        const FileBytes files = fixtures();
        for (auto it = files.begin(); it != files.end(); ++it)
            if (std::any_of(it.key().begin(), it.key().end(), isNameByte))
                ::unlink(nativeName(filePath(it.key())).constData());
    }
};

// Writes every fixture, then the folder "folder" and the FIFO "fifo" with mode 0644. It returns
// false at the first step that fails, so the caller's QVERIFY stops before the program runs in a
// half-made folder.
bool makeFixtures(const QString &folder)
{
    const FileBytes files = fixtures();
    for (auto it = files.begin(); it != files.end(); ++it)
        if (!writeFile(folder + u'/' + it.key(), it.value()))
            return false;
    return QDir(folder).mkdir(QStringLiteral("folder"))
           && ::mkfifo(QFile::encodeName(folder + QStringLiteral("/fifo")).constData(), 0644) == 0;
}

// Every fixture is as written, except those given with their new bytes; the folder, the FIFO and
// the missing file are as they were.
void checkFiles(const QString &folder, const FileBytes &written)
{
    // written.value falls back to the fixture's own bytes. Any file a row does not list must
    // therefore read back byte for byte as made, and a failure names the file.
    const FileBytes files = fixtures();
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY2(readFile(folder + u'/' + it.key()) == written.value(it.key(), it.value()), qPrintable(it.key()));
    // The check uses stat rather than QFileInfo so that it sees fifo is still a FIFO and was not
    // replaced by a regular file of that name.
    struct stat st = {};
    QVERIFY(::stat(QFile::encodeName(folder + QStringLiteral("/fifo")).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    QVERIFY(QFileInfo(folder + QStringLiteral("/folder")).isDir());
    // missing.hdr is never created, so a run that wrote to it fails here.
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/missing.hdr")));
}

// The system's text for an error number. Rows append it to a file name to form the exact message
// they expect on standard error.
QString reason(int error)
{
    return qt_error_string(error);
}

// A key as the design names it, with the bits it is stored in and the values it takes.
struct DesignKey
{
    // The key as show, set and fields spell it.
    QString key;
    // True for a key stored as a whole byte with a number range; false for an on/off key stored in
    // one bit, or two for an alliance.
    bool wholeByte;
    // low and high bound the values set accepts: 0 and 1 for an on/off key, otherwise the
    // picker's, tribes' or scripts' own range.
    int low;
    int high;
    // Each (offset, mask) pair the key is stored in. Most keys have one pair and an alliance has
    // two, of which show reports the first; a whole-byte key uses mask 0xFF.
    QList<std::pair<int, quint8>> bits;
};

// Every key of the design in the order the program lists them: spells, huts, fog and god,
// landscape, tree style, tribes, alliances, scripts.
QList<DesignKey> designKeys()
{
    // The order of these appends is the order in which show, fields and the CSV header list the
    // keys. fieldsListsEveryKeyWithItsValues compares line by line against it, so reordering the
    // loops changes what those tests expect.
    QList<DesignKey> keys;
    // Spell and hut icons, then the switches fog and god, are on/off keys of one bit each.
    for (const Expected::IconRow &icon : Expected::Icons)
        keys.append({QString::fromLatin1(icon.key), false, 0, 1, {{icon.offset, icon.mask}}});
    for (const Expected::SwitchRow &s : Expected::Switches)
        keys.append({QString::fromLatin1(s.key), false, 0, 1, {{s.offset, s.mask}}});
    // Pickers take their own range from the design and fill a whole byte; the rows show landscape
    // as 0 to 35 and tree style as 0 to 6.
    for (const Expected::PickerRow &p : Expected::Pickers)
        keys.append({QString::fromLatin1(p.key), true, p.low, p.high, {{p.offset, 0xFF}}});
    // tribes is a whole-byte key of its own. Its range of 1 to 4 is what set writes, narrower than
    // what a file may hold, such as odd.hdr's 7.
    keys.append({QString::fromLatin1(Expected::Tribes.key),
                 true,
                 Expected::Tribes.low,
                 Expected::Tribes.high,
                 {{Expected::Tribes.offset, 0xFF}}});
    // An alliance carries two bits, first then second. set writes both together, and storedValue
    // reads only the first.
    for (const Expected::AllianceRow &a : Expected::Alliances)
        keys.append({QString::fromLatin1(a.key), false, 0, 1, {{a.first, a.firstBit}, {a.second, a.secondBit}}});
    // Scripts range from 0 to ScriptMaximum, which the rows give as 0 to 255.
    for (const Expected::ScriptRow &s : Expected::ScriptBoxes)
        keys.append({QString::fromLatin1(s.key), true, 0, Expected::ScriptMaximum, {{s.offset, 0xFF}}});
    return keys;
}

// The value a key has in a record as show reports it: its byte, or its first bit.
int storedValue(const QByteArray &record, const DesignKey &key)
{
    // Only the first (offset, mask) pair counts, so an alliance reads as its first bit. For
    // example, odd.hdr's byte 93 = 0x09 with red-green's mask 0x08 gives 1, although its second
    // bit is clear.
    const auto [offset, mask] = key.bits.first();
    const quint8 byte = quint8(record[offset]);
    // A whole-byte key returns the byte itself, 0 to 255. A bit key returns 0 or 1, not the masked
    // value.
    return key.wholeByte ? byte : int((byte & mask) != 0);
}

// The record as the program sees a file: its first 616 bytes, zero where the file is shorter.
QByteArray padded(const QByteArray &bytes)
{
    // left(616) keeps at most the record, so long.hdr's 384-byte tail is dropped. The append then
    // adds 616 - size zeros: 526 for short.hdr's 90 bytes, and 616 for an empty file.
    QByteArray record = bytes.left(616);
    record.append(616 - record.size(), '\0');
    return record;
}

// Names of fixtures used by many rows, so that the rows and checkFiles refer to the same files.
const QString Plain = QStringLiteral("plain.hdr");
const QString Odd = QStringLiteral("odd.hdr");
const QString Short = QStringLiteral("short.hdr");
// A header named as a system in a Latin-1 locale names files: "LEVL\xff.HDR", which is not UTF-8.
const QString Latin = QStringView(u"LEVL\xdcff.HDR").toString();

// The show text of plainHeader, typed from the design.
const char PlainShown[] = R"(plain.hdr:
spell.blast = on
spell.lightning = on
spell.tornado = off
spell.swarm = off
spell.invisibility = off
spell.hypnotise = off
spell.firestorm = off
spell.ghost-army = off
spell.erode = off
spell.swamp = off
spell.landbridge = off
spell.angle-of-death = off
spell.earthquake = off
spell.flatten = off
spell.volcano = off
spell.convert = off
spell.magical-shield = off
hut.hut = off
hut.guard-tower = off
hut.temple = off
hut.spy-training-hut = off
hut.warrior-hut = off
hut.firewarrior-hut = off
hut.boat-hut = off
hut.balloon-hut = off
fog = on
god = off
landscape = 12 (c)
tree-style = 3
tribes = 3
alliance.blue-red = on
alliance.blue-yellow = off
alliance.blue-green = off
alliance.red-yellow = off
alliance.red-green = off
alliance.yellow-green = off
script.viriri = 42
script.rezezuv = 7
script.vuziv = 0
)";

// A header named with a comma, quotes and a line break, which a CSV cell must quote.
const QString Awkward = QStringLiteral("LEVL,\"b\"\nc.HDR");
// A header whose name holds the characters of the escape of the byte in Latin.
const QString EscapeLike = QStringLiteral("LEVL\\xFF.HDR");

// The headers of the round trips, named as a pack names them, and with awkward names: one that is
// not UTF-8, one with a comma, quotes and a line break, one made of an escape's characters, and
// some in folders whose names a spreadsheet would take for a formula.
FileBytes roundTripPack()
{
    // Every header except the short, empty and long ones is the plain record, so any field a round
    // trip changes is measured against a known value.
    const QByteArray plain = plainHeader();
    // Keys with a slash make makeFiles create that subfolder first. The QStringView names with
    // U+DCFF stand for a byte that is not UTF-8, as in Latin.
    return {{QStringLiteral("LEVL0001.HDR"), plain},
            {QStringLiteral("LEVL0002.HDR"), oddHeader()},
            {QStringLiteral("LEVL0003.HDR"), plain.left(90)},
            {QStringLiteral("LEVL0004.HDR"), QByteArray()},
            {QStringLiteral("LEVL0005.HDR"), fixtures().value(QStringLiteral("long.hdr"))},
            {Latin, plain},
            {EscapeLike, plain},
            {Awkward, plain},
            {QStringLiteral("=sum/LEVL0006.HDR"), plain},
            {QStringLiteral("+plus/LEVL0007.HDR"), plain},
            {QStringLiteral("-minus/LEVL0008.HDR"), plain},
            {QStringLiteral("@at/LEVL0009.HDR"), plain}};
}

// Writes each file, in its subfolder where it names one.
bool makeFiles(const QString &folder, const FileBytes &files)
{
    // Files are written in hash order, so each file that needs a subfolder makes it as it comes.
    for (auto it = files.begin(); it != files.end(); ++it) {
        // lastIndexOf gives -1 for a name without a folder part, and slash > 0 then skips the
        // mkpath.
        const qsizetype slash = it.key().lastIndexOf(u'/');
        // mkpath makes every missing folder on the way and succeeds when they already exist, so
        // two files in one subfolder work. A failure of either step returns false.
        if ((slash > 0 && !QDir(folder).mkpath(it.key().left(slash)))
            || !writeFile(folder + u'/' + it.key(), it.value()))
            return false;
    }
    return true;
}

// Every file is as written, except those given with their new bytes.
void checkPack(const QString &folder, const FileBytes &files, const FileBytes &written)
{
    // Like checkFiles, but over the given files only, with no folder, FIFO or missing-file checks.
    // Names absent from written must be unchanged.
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY2(readFile(folder + u'/' + it.key()) == written.value(it.key(), it.value()), qPrintable(it.key()));
}

// Changes one cell of a table that show wrote: in the row that starts with rowStart, the value of
// key from before to after. False when the row or the cell is not there as expected.
bool editCell(QString &table, const QString &format, const QString &rowStart, const QString &key, const QString &before,
              const QString &after)
{
    // A JSON table puts each file's object on its own line, as show --json writes it. A row is
    // therefore found as a line break followed by rowStart, and it ends at the next line break.
    if (format == u"json") {
        const qsizetype row = table.indexOf(u'\n' + rowStart);
        const qsizetype end = table.indexOf(u'\n', row + 1);
        // The key and old value are matched exactly as show writes them, with one space after the
        // colon.
        const QString from = u'"' + key + QStringLiteral("\": ") + before;
        const qsizetype at = table.indexOf(from, row);
        // row < 0 fails when the file has no row, and at > end rejects a match found only in a
        // later row. The character after the value must be a comma or a closing brace, so before
        // "12" does not match a stored 120.
        if (row < 0 || at < 0 || at > end || (table[at + from.size()] != u',' && table[at + from.size()] != u'}'))
            return false;
        // Only the value text changes: with after "a", "landscape": 12 becomes "landscape": "a",
        // and every other cell stays as show wrote it.
        table.replace(at, from.size(), u'"' + key + QStringLiteral("\": ") + after);
        return true;
    }
    // CSV rows end in CRLF. Searching for CRLF followed by rowStart skips the header line and
    // finds the start of the named file's row.
    const qsizetype row = table.indexOf(QStringLiteral("\r\n") + rowStart);
    if (row < 0)
        return false;
    // start lies just past the CRLF and rowStart, and rowStart already holds the file cell and its
    // comma, so the cells split below begin at the first key column.
    const qsizetype start = row + 2 + rowStart.size();
    const qsizetype end = table.indexOf(QStringLiteral("\r\n"), start);
    // The header line is everything before the first CRLF. Its cells give the column of key, with
    // file as column 0.
    const qsizetype column = table.left(table.indexOf(QStringLiteral("\r\n"))).split(u',').indexOf(key);
    QStringList cells = table.mid(start, end - start).split(u',');
    // Cells after the file cell are shifted by one, hence column - 1. For spell.tornado, header
    // column 3 is cell 2 here. A column below 1 means the key was not found (-1) or is the file
    // column. The plain comma split relies on the value cells needing no quotes.
    if (column < 1 || cells.value(column - 1) != before)
        return false;
    cells[column - 1] = after;
    // The row is rebuilt from its cells with the one value replaced; other rows and the line ends
    // stay as they were.
    table.replace(start, end - start, cells.join(u','));
    return true;
}

// Whether the text holds a character that a terminal or a window takes for a control: C0, DEL,
// C1 or a bidirectional control.
bool holdsControl(const QString &text)
{
    // Values below 0x20 include line breaks and tabs, so callers first remove the line ends they
    // expect.
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        // 0x7F to 0x9F is DEL and the C1 block. 0x200E and 0x200F are the directional marks,
        // 0x202A to 0x202E the embeddings and overrides, and 0x2066 to 0x2069 the isolates.
        return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
               || (u >= 0x2066 && u <= 0x2069);
    });
}

#if defined(__x86_64__)
// seccomp reports each call with the architecture of the calling ABI. The call number of openat2
// only means openat2 for the matching ABI, so the filter checks both.
constexpr quint32 AuditArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr quint32 AuditArch = AUDIT_ARCH_AARCH64;
#else
// On any other architecture the filter below would allow every call, so the rows that need it are
// skipped.
constexpr quint32 AuditArch = 0;
#endif

// Run in the child: openat2 fails with ENOSYS from here on, as on a kernel without it, in the
// program started too; any other call goes on. The child ends with 126 when the filter cannot be set.
void withoutOpenat2()
{
    // A classic BPF program over seccomp_data. It loads the architecture and allows anything from
    // another ABI, then loads the call number and answers openat2 with ENOSYS, allowing every
    // other call. Each jump counts the statements it skips, so the order of these statements is
    // part of the logic.
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AuditArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    // The length is counted from the array: seven statements.
    const sock_fprog program{sizeof filter / sizeof *filter, filter};
    // An unprivileged process may install a filter only after setting no_new_privs. Both settings
    // survive execv, so the program itself runs under the filter. A failure ends the child with
    // 126, which no row expects as a status.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        ::_exit(126);
}

// The modification time of a file in seconds.
qint64 modified(const QString &path)
{
    // Gives -1 when the file cannot be stat'ed, a value no time set by the tests equals. Only
    // whole seconds are kept, which is all the tests set.
    struct stat st = {};
    return ::stat(nativeName(path).constData(), &st) == 0 ? qint64(st.st_mtim.tv_sec) : -1;
}

} // namespace

// Lets std::function values sit in a QTest data column, as setWritesWhatTheEditingModelWrites_data
// needs.
Q_DECLARE_METATYPE(ModelAction)

class TstHdr : public QObject
{
    Q_OBJECT

private slots:
    // Each slot ending in _data fills rows. QTest runs the slot of the same name without the
    // suffix once per row, and that slot reads the row through QFETCH.
    void commandLines_data();
    void commandLines();
    void showJsonHoldsEveryField();
    void showPrintsExactlyThis_data();
    void showPrintsExactlyThis();
    void fieldsListsEveryKeyWithItsValues();
    void unchangedFilesAreNotWritten();
    void filesClosedToTheUser_data();
    void filesClosedToTheUser();
    void setReportsAFileSizeLimit();
    void setReportsFilesThatDidNotReachTheDisk();
    void fullStandardOutputIsTrouble_data();
    void fullStandardOutputIsTrouble();
    void setWritesWhatTheEditingModelWrites_data();
    void setWritesWhatTheEditingModelWrites();
    void setChangesOnlyTheFieldsItIsGiven();
    void tablesRoundTrip_data();
    void tablesRoundTrip();
    void aTableWithAMistakeTouchesNoFile_data();
    void aTableWithAMistakeTouchesNoFile();
    void applyGoesOnPastAFileThatFails();
    void applyWritesOnlyHeadersInsideItsFolder_data();
    void applyWritesOnlyHeadersInsideItsFolder();
    void controlCharactersNeverReachTheTerminal_data();
    void controlCharactersNeverReachTheTerminal();
    void notesSayWhatTheWindowDoes();
};

// clang-format off
void TstHdr::commandLines_data()
{
    // The columns of one row: the command line, the exit status, then what standard output and
    // error must show and which fixtures must change.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");         // the whole of standard output, unless null
    QTest::addColumn<QStringList>("outHas");  // texts standard output must hold
    QTest::addColumn<QStringList>("errHas");  // texts standard error must hold; none: it is empty
    QTest::addColumn<FileBytes>("written");   // the files that change, with their new bytes

    // none as outHas asks for no pieces, and as errHas requires standard error to be empty. anyOut
    // is a null string, so the whole output is not compared.
    const QStringList none;
    const QString anyOut;
    const QByteArray plain = plainHeader();
    const QByteArray odd = oddHeader();
    // The messages expected for the three names that are not readable headers: no such file, a
    // folder and a FIFO, each given by name with the system's reason.
    const QString missing = QStringLiteral("missing.hdr: ") + reason(ENOENT);
    const QString folder = QStringLiteral("folder: ") + reason(EISDIR);
    const QString fifo = QStringLiteral("fifo: ") + reason(EINVAL);
    // Splits on single spaces. A row that needs a space or a name byte inside an argument builds
    // its QStringList by hand instead.
    auto args = [](const char *line) { return QString::fromLatin1(line).split(u' '); };

    // The whole text must match PlainShown byte for byte.
    QTest::newRow("show: every setting after the file's name")
        << args("show plain.hdr") << 0 << QString::fromLatin1(PlainShown) << none << none << FileBytes{};
    // short.hdr keeps offsets 0 to 89. tribes at 88 and script.viriri at 89 therefore keep 3 and
    // 42, while script.rezezuv at 90, blue-red's bits at 92 and 93, landscape at 96 and fog at 98
    // read as zero.
    QTest::newRow("show: a short file reads as zeros past its end")
        << args("show short.hdr") << 0 << anyOut
        << QStringList{"short.hdr:\n", "\ntribes = 3\n", "\nscript.viriri = 42\n", "\nscript.rezezuv = 0\n",
                       "\nlandscape = 0 (0)\n", "\nfog = off\n", "\nalliance.blue-red = off\n"}
        << none << FileBytes{};
    // odd.hdr's out-of-range numbers appear as stored. red-green shows on by its first bit,
    // blue-yellow shows off despite its second bit, and a note follows for each of these.
    QTest::newRow("show: values as stored, with notes where the window differs")
        << args("show odd.hdr") << 0 << anyOut
        << QStringList{"\ntribes = 7\n", "\nlandscape = 40 (40)\n", "\ntree-style = 9\n",
                       "\nalliance.red-green = on\n", "\nalliance.blue-yellow = off\n", "\nnote: tribes is 7",
                       "\nnote: landscape is 40", "\nnote: tree-style is 9", "\nnote: alliance.red-green:",
                       "\nnote: alliance.blue-yellow:"}
        << none << FileBytes{};
    // The U+DCFF character in Latin reaches the program as one raw byte, and text output writes
    // that byte as the four characters \xFF.
    QTest::newRow("show: a name that is not UTF-8, readable")
        << QStringList{"show", Latin} << 0 << anyOut << QStringList{"LEVL\\xFF.HDR:\nspell.blast = on\n"} << none
        << FileBytes{};
    QTest::newRow("show --json: a byte of a name that is not UTF-8 as \\udcXX")
        << QStringList{"show", "--json", Plain, Latin} << 0 << anyOut
        << QStringList{"{\"file\": \"plain.hdr\", \"fields\": {\"spell.blast\": true",
                       "{\"file\": \"LEVL\\udcff.HDR\", \"fields\": {\"spell.blast\": true"}
        << none << FileBytes{};
    // status 1 with an empty but non-null out, so standard output must be exactly empty. The
    // missing name is escaped in the error just as show would escape it.
    QTest::newRow("show: a missing name that is not UTF-8, readable")
        << QStringList{"show", QStringView(u"LEVL\xdcfe.HDR").toString()} << 1 << QStringLiteral("") << none
        << QStringList{QStringLiteral("LEVL\\xFE.HDR: ") + reason(ENOENT)} << FileBytes{};
    // The files that fail are reported on standard error and make the status 1, while plain.hdr
    // and odd.hdr are still shown.
    QTest::newRow("show: good and bad files mixed")
        << args("show plain.hdr missing.hdr folder fifo odd.hdr") << 1 << anyOut
        << QStringList{"plain.hdr:\n", "\nodd.hdr:\n"} << QStringList{missing, folder, fifo} << FileBytes{};

    // spell.tornado is bit 0x10 of byte 0; no other byte of plain.hdr may change.
    QTest::newRow("set: a spell's one bit")
        << args("set -s spell.tornado=on plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withBit(plain, 0, 0x10, true)}};
    // Keys and words are matched in any case; hut.boat-hut is bit 0x20 of byte 5.
    QTest::newRow("set: keys and words in any case")
        << args("set -s Spell.TORNADO=On -s HUT.boat-HUT=ON plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withBit(withBit(plain, 0, 0x10, true), 5, 0x20, true)}};
    QTest::newRow("set: a spell off")
        << args("set --set spell.lightning=off plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withBit(plain, 0, 0x08, false)}};
    // red-green's pair is bit 0x08 of byte 93 and bit 0x02 of byte 95, and one change sets both.
    QTest::newRow("set: an alliance writes both bits of its pair")
        << args("set -s alliance.red-green=on plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withBit(withBit(plain, 93, 0x08, true), 95, 0x02, true)}};
    // On plain.hdr, blue-red clears 0x02 of byte 92 and 0x01 of byte 93, leaving byte 92's
    // owner-less 0x01. On odd.hdr, blue-yellow's lone second bit, 0x01 of byte 94, goes too.
    QTest::newRow("set: an alliance off clears both bits")
        << args("set -s alliance.blue-red=off -s alliance.blue-yellow=off plain.hdr odd.hdr") << 0 << QString()
        << none << none
        << FileBytes{{Plain, withBit(withBit(plain, 92, 0x02, false), 93, 0x01, false)},
                     {Odd, withBit(withBit(withBit(odd, 92, 0x02, false), 93, 0x01, false), 94, 0x01, false)}};
    // fog is bit 0x01 and god bit 0x02 of byte 98. Starting from 0x81, fog=off gives 0x80 and
    // god=on then gives 0x82, keeping the owner-less 0x80.
    QTest::newRow("set: fog and god one bit each")
        << args("set -s fog=off -s god=on plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withByte(plain, 98, 0x82)}};
    // The short and long options glued to their values give the same byte as the separate forms
    // above.
    QTest::newRow("set: -sKEY=VALUE and --set=KEY=VALUE")
        << args("set -sgod=on --set=fog=off plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withByte(plain, 98, 0x82)}};
    // Each end of a range is accepted: landscape 35 at byte 96, tree style 0 at 97, tribes 4 at
    // 88, script.vuziv 255 at 91 and script.viriri 0 at 89.
    QTest::newRow("set: the numbers, at the ends of their ranges")
        << args("set -s landscape=35 -s tree-style=0 -s tribes=4 -s script.vuziv=255 -s script.viriri=0 plain.hdr")
        << 0 << QString() << none << none
        << FileBytes{{Plain,
                      withByte(withByte(withByte(withByte(withByte(plain, 96, 35), 97, 0), 88, 4), 91, 255), 89, 0)}};
    // Leading zeros do not count against the range: 0000000035 is 35, and the long run of zeros
    // before 7 is 7.
    QTest::newRow("set: a number judged by its value, not its digits")
        << args("set -s landscape=0000000035 -s script.viriri=000000000000000000007 plain.hdr") << 0 << QString()
        << none << none << FileBytes{{Plain, withByte(withByte(plain, 96, 35), 89, 7)}};
    // tribes is given twice, and byte 88 holds the second value, 1.
    QTest::newRow("set: the last value given for a key wins")
        << args("set -s tribes=2 -s tribes=1 plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withByte(plain, 88, 1)}};
    // odd.hdr keeps tribes 7, landscape 40, tree style 9 and its lone alliance bits; only
    // spell.swarm's bit 0x20 of byte 0 changes.
    QTest::newRow("set: nothing repaired that was not asked for")
        << args("set -s spell.swarm=on odd.hdr") << 0 << QString() << none << none
        << FileBytes{{Odd, withBit(odd, 0, 0x20, true)}};
    // The 90 bytes are padded with zeros to the 616-byte record, and hut.hut's bit 0x02 of byte 4
    // is set.
    QTest::newRow("set: a short file grows to 616 bytes")
        << args("set -s hut.hut=on short.hdr") << 0 << QString() << none << none
        << FileBytes{{Short, withBit(padded(plain.left(90)), 4, 0x02, true)}};
    // long.hdr stays 1000 bytes long, and only bit 0x02 of byte 4 differs.
    QTest::newRow("set: a longer file keeps its tail")
        << args("set -s hut.hut=on long.hdr") << 0 << QString() << none << none
        << FileBytes{{QStringLiteral("long.hdr"),
                      withBit(fixtures().value(QStringLiteral("long.hdr")), 4, 0x02, true)}};
    // -- ends the options, so -dash.hdr is taken as a file.
    QTest::newRow("set: a file named like an option, after --")
        << args("set -s god=on -- -dash.hdr") << 0 << QString() << none << none
        << FileBytes{{QStringLiteral("-dash.hdr"), withBit(plain, 98, 0x02, true)}};
    // A file named with a byte that is not UTF-8 is opened under that byte and written like any
    // other.
    QTest::newRow("set: a file whose name is not UTF-8")
        << QStringList{"set", "-s", "god=on", Latin} << 0 << QString() << none << none
        << FileBytes{{Latin, withBit(plain, 98, 0x02, true)}};
    // missing.hdr, folder and fifo are each reported and make the status 1, while plain.hdr and
    // odd.hdr are still written.
    QTest::newRow("set: good and bad files mixed")
        << args("set -s spell.swarm=on missing.hdr plain.hdr folder fifo odd.hdr") << 1 << QString() << none
        << QStringList{missing, folder, fifo}
        << FileBytes{{Plain, withBit(plain, 0, 0x20, true)}, {Odd, withBit(odd, 0, 0x20, true)}};
    // Traced: plain.hdr already has red-green off and fog on, so only tornado is listed for it.
    // odd.hdr lists tornado and red-green, whose first bit is on and second off. missing.hdr makes
    // the status 1 and reports its error, and nothing reaches the disk.
    QTest::newRow("set --dry-run: each change, file by file, and nothing written")
        << args("set --dry-run -s spell.tornado=on -s alliance.red-green=off -s fog=on plain.hdr odd.hdr missing.hdr")
        << 1
        << QStringLiteral("plain.hdr:\n"
                          "spell.tornado: off -> on\n"
                          "odd.hdr:\n"
                          "spell.tornado: off -> on\n"
                          "alliance.red-green: on (second bit off) -> off\n")
        << none << QStringList{missing} << FileBytes{};
    // --dry-run names a file with the same escape as show.
    QTest::newRow("set --dry-run: a name that is not UTF-8, readable")
        << QStringList{"set", "--dry-run", "-s", "god=on", Latin} << 0
        << QStringLiteral("LEVL\\xFF.HDR:\ngod: off -> on\n") << none << none << FileBytes{};
    // Both values already hold, so the file is named with "no change" and nothing is written.
    QTest::newRow("set --dry-run: a file that would not change")
        << args("set --dry-run -s fog=on -s spell.blast=on plain.hdr") << 0 << QStringLiteral("plain.hdr: no change\n")
        << none << none << FileBytes{};

    // An unknown key refuses the whole command with status 2 before any file is written, including
    // the valid spell.blast change given first. The message suggests the nearest key.
    QTest::newRow("set: an unknown key after good ones names the nearest and touches nothing")
        << args("set -s spell.blast=off -s spell.tornad=on plain.hdr odd.hdr") << 2 << QString() << none
        << QStringList{"glimmerdeck-hdr: no key \"spell.tornad\"; did you mean spell.tornado?\n"} << FileBytes{};
    // 36 is one above landscape's top of 35. The message names the key, the range and the value in
    // quotes, and the fog=off given first is not written.
    QTest::newRow("set: landscape above its range")
        << args("set -s fog=off -s landscape=36 plain.hdr") << 2 << QString() << none
        << QStringList{"landscape", "0 to 35", "\"36\""} << FileBytes{};
    QTest::newRow("set: tree style above its range")
        << args("set -s tree-style=7 plain.hdr") << 2 << QString() << none << QStringList{"tree-style", "0 to 6"}
        << FileBytes{};
    // tribes accepts 1 to 4, so 0 here and 5 below are both refused.
    QTest::newRow("set: no tribes") << args("set -s tribes=0 plain.hdr") << 2 << QString() << none
                                    << QStringList{"tribes", "1 to 4"} << FileBytes{};
    QTest::newRow("set: five tribes") << args("set -s tribes=5 plain.hdr") << 2 << QString() << none
                                      << QStringList{"tribes", "1 to 4"} << FileBytes{};
    // script.rezezuv takes one byte, 0 to 255; 256 is refused rather than wrapped.
    QTest::newRow("set: a script beyond a byte")
        << args("set -s script.rezezuv=256 plain.hdr") << 2 << QString() << none
        << QStringList{"script.rezezuv", "0 to 255"} << FileBytes{};
    // This row and the following five refuse -1, +3, 0x1, " 3", ten and a fourteen-digit number
    // alike: only plain decimal digits form a number.
    QTest::newRow("set: a negative number") << args("set -s landscape=-1 plain.hdr") << 2 << QString() << none
                                            << QStringList{"0 to 35"} << FileBytes{};
    QTest::newRow("set: a number with a sign") << args("set -s landscape=+3 plain.hdr") << 2 << QString() << none
                                               << QStringList{"0 to 35"} << FileBytes{};
    QTest::newRow("set: a hex number") << args("set -s landscape=0x1 plain.hdr") << 2 << QString() << none
                                       << QStringList{"0 to 35"} << FileBytes{};
    QTest::newRow("set: a number with a space") << QStringList{"set", "-s", "landscape= 3", Plain} << 2 << QString()
                                                << none << QStringList{"0 to 35"} << FileBytes{};
    QTest::newRow("set: a word for a number") << args("set -s script.viriri=ten plain.hdr") << 2 << QString()
                                              << none << QStringList{"0 to 255"} << FileBytes{};
    QTest::newRow("set: a huge number") << args("set -s script.viriri=99999999999999 plain.hdr") << 2 << QString()
                                        << none << QStringList{"0 to 255"} << FileBytes{};
    // An on/off key refuses 1, and below it refuses an empty value the same way.
    QTest::newRow("set: a number for on or off") << args("set -s fog=1 plain.hdr") << 2 << QString() << none
                                                 << QStringList{"fog", "on or off"} << FileBytes{};
    QTest::newRow("set: no value") << args("set -s god= plain.hdr") << 2 << QString() << none
                                   << QStringList{"god", "on or off"} << FileBytes{};
    // A missing equals sign, a missing key, no -s at all and no file are each usage errors with
    // status 2.
    QTest::newRow("set: no equals sign") << args("set -s fog plain.hdr") << 2 << QString() << none
                                         << QStringList{"KEY=VALUE"} << FileBytes{};
    QTest::newRow("set: no key") << args("set -s =on plain.hdr") << 2 << QString() << none
                                 << QStringList{"no key \"\"; \"glimmerdeck-hdr fields\" lists the keys"}
                                 << FileBytes{};
    QTest::newRow("set: nothing to set") << args("set plain.hdr") << 2 << QString() << none
                                         << QStringList{"-s KEY=VALUE"} << FileBytes{};
    QTest::newRow("set: no file") << args("set -s fog=on") << 2 << QString() << none << QStringList{"FILE"}
                                  << FileBytes{};

    // true and false, in any case, stand for on and off: tornado's 0x10 is set and blast's 0x04
    // cleared in byte 0.
    QTest::newRow("set: true and false beside on and off")
        << args("set -s spell.tornado=true -s spell.blast=FALSE plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withBit(withBit(plain, 0, 0x10, true), 0, 0x04, false)}};
    // A landscape label maps to its number: Z writes 35 to byte 96, just as 12 is shown as c.
    QTest::newRow("set: landscape by its label")
        << args("set -s landscape=Z plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withByte(plain, 96, 35)}};
    // Every spell key is turned off. Of byte 0 only the owner-less 0x01 remains, and the spells
    // stored in other bytes were already off.
    QTest::newRow("set: a pattern sets every key it matches")
        << args("set -s spell.*=off plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withByte(plain, 0, 0x01)}};
    // BLUE-[gy]* matches blue-green and blue-yellow, each writing two bits in bytes 92, 94 and 95.
    // hut.?ut matches only hut.hut, bit 0x02 of byte 4.
    QTest::newRow("set: patterns in any case, with ? and a set")
        << args("set -s ALLIANCE.BLUE-[gy]*=on -s hut.?ut=on plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withBit(withBit(withBit(withBit(withBit(plain, 92, 0x04, true), 94, 0x01, true), 92,
                                                     0x08, true),
                                             95, 0x01, true),
                                     4, 0x02, true)}};
    // A pattern that matches no key refuses the whole command, just as an unknown key does.
    QTest::newRow("set: a pattern that matches no key")
        << args("set -s spell.blast=off -s spel.*=off plain.hdr") << 2 << QString() << none
        << QStringList{"glimmerdeck-hdr: no key matches \"spel.*\"; \"glimmerdeck-hdr fields\" lists the keys\n"}
        << FileBytes{};
    // * also reaches the number keys, and the first of them that cannot take "off" refuses the
    // command.
    QTest::newRow("set: a pattern over keys that take other values")
        << args("set -s *=off plain.hdr") << 2 << QString() << none
        << QStringList{"landscape takes a number from 0 to 35, not \"off\""} << FileBytes{};
    // When two keys are equally near, both are offered.
    QTest::newRow("set: two keys as near, both named")
        << args("set -s spell.swam=on plain.hdr") << 2 << QString() << none
        << QStringList{"no key \"spell.swam\"; did you mean spell.swarm or spell.swamp?\n"} << FileBytes{};
    // A group's name alone is no key; the message points to the group's pattern.
    QTest::newRow("set: a group's name names its pattern")
        << args("set -s alliance=on plain.hdr") << 2 << QString() << none
        << QStringList{"no key \"alliance\"; the pattern \"alliance.*\" matches every key of the group\n"}
        << FileBytes{};

    // other.hdr has byte 0 = 0x08: blast off, lightning on, the owner-less 0x01 clear. Copying
    // spell.* takes only the field bits, so byte 0 of plain.hdr and copy.hdr goes from 0x0D to
    // 0x09 and keeps its 0x01.
    QTest::newRow("set --from: exactly the matched fields, none of the other bits")
        << args("set --from other.hdr -k spell.* plain.hdr copy.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withBit(plain, 0, 0x04, false)},
                     {QStringLiteral("copy.hdr"), withBit(plain, 0, 0x04, false)}};
    // odd.hdr's red-green is on by its first bit, so both of plain.hdr's red-green bits are set,
    // as set -s would do. blue-yellow, off by its first bit in odd.hdr, changes nothing.
    QTest::newRow("set --from: an alliance copied by its first bit, as set writes it")
        << args("set --from odd.hdr -kalliance.* plain.hdr") << 0 << QString() << none << none
        << FileBytes{{Plain, withBit(withBit(plain, 93, 0x08, true), 95, 0x02, true)}};
    // short.hdr gives fog off, landscape 0 and script.rezezuv 0, while its script.viriri at byte
    // 89 equals plain.hdr's 42. The -s fog=on given after the copy wins, so only bytes 96 and 90
    // change.
    QTest::newRow("set --from: patterns listed with commas and repeated, -s last")
        << args("set --from short.hdr -k fog,landscape --keys script.r* -s fog=on plain.hdr") << 0 << QString()
        << none << none << FileBytes{{Plain, withByte(withByte(plain, 96, 0), 90, 0)}};
    // Of the three scripts, only rezezuv differs between short.hdr and plain.hdr.
    QTest::newRow("set --from --dry-run")
        << args("set --dry-run --from short.hdr -k script.* plain.hdr") << 0
        << QStringLiteral("plain.hdr:\nscript.rezezuv: 7 -> 0\n") << none << none << FileBytes{};
    // A copied value must also be one set writes. odd.hdr's tribes 7 is not, so nothing is
    // written.
    QTest::newRow("set --from: a value set does not write")
        << args("set --from odd.hdr -k hut.*,tribes plain.hdr") << 2 << QString() << none
        << QStringList{"odd.hdr: tribes is 7, which set does not write (1 to 4)"} << FileBytes{};
    // The source level must be readable; otherwise the status is 2 and no file is written.
    QTest::newRow("set --from: a level that cannot be read")
        << args("set --from missing.hdr -k fog plain.hdr") << 2 << QString() << none << QStringList{missing}
        << FileBytes{};
    QTest::newRow("set --from: a pattern that matches no key")
        << args("set --from odd.hdr -k fog,spells.* plain.hdr") << 2 << QString() << none
        << QStringList{"no key matches \"spells.*\""} << FileBytes{};
    QTest::newRow("set --from: no pattern") << args("set --from odd.hdr plain.hdr") << 2 << QString() << none
                                            << QStringList{"-k PATTERN"} << FileBytes{};
    QTest::newRow("set: -k without --from") << args("set -k fog plain.hdr") << 2 << QString() << none
                                            << QStringList{"--from LEVEL.HDR"} << FileBytes{};
    QTest::newRow("show: --from is set's") << args("show --from odd.hdr -k fog plain.hdr") << 2 << QString()
                                           << none << QStringList{"--from"} << FileBytes{};

    // The CSV has a header line of file and every key in design order, then one CRLF-ended row per
    // readable file. missing.hdr gets no row and makes the status 1. odd.hdr's row shows 40, 9 and
    // 7 as stored, and red-green on by its first bit.
    QTest::newRow("show --csv: a header line, then a line per file with values as set takes them")
        << QStringList{"show", "--csv", Plain, Latin, QStringLiteral("missing.hdr"), Odd} << 1
        << QStringLiteral("file,spell.blast,spell.lightning,spell.tornado,spell.swarm,spell.invisibility,"
                          "spell.hypnotise,spell.firestorm,spell.ghost-army,spell.erode,spell.swamp,spell.landbridge,"
                          "spell.angle-of-death,spell.earthquake,spell.flatten,spell.volcano,spell.convert,"
                          "spell.magical-shield,hut.hut,hut.guard-tower,hut.temple,hut.spy-training-hut,"
                          "hut.warrior-hut,hut.firewarrior-hut,hut.boat-hut,hut.balloon-hut,fog,god,landscape,"
                          "tree-style,tribes,alliance.blue-red,alliance.blue-yellow,alliance.blue-green,"
                          "alliance.red-yellow,alliance.red-green,alliance.yellow-green,script.viriri,"
                          "script.rezezuv,script.vuziv\r\n"
                          "plain.hdr,on,on,off,off,off,off,off,off,off,off,off,off,off,off,off,off,off,"
                          "off,off,off,off,off,off,off,off,on,off,12,3,3,on,off,off,off,off,off,42,7,0\r\n"
                          "LEVL\\xFF.HDR,on,on,off,off,off,off,off,off,off,off,off,off,off,off,off,off,off,"
                          "off,off,off,off,off,off,off,off,on,off,12,3,3,on,off,off,off,off,off,42,7,0\r\n"
                          "odd.hdr,on,on,off,off,off,off,off,off,off,off,off,off,off,off,off,off,off,"
                          "off,off,off,off,off,off,off,off,on,off,40,9,7,on,off,off,off,on,off,42,7,0\r\n")
        << none << QStringList{missing} << FileBytes{};
    // The two table formats exclude each other. --csv and --json belong to show and apply, so set
    // refuses them.
    QTest::newRow("show --csv and --json together") << args("show --csv --json plain.hdr") << 2 << QString()
                                                    << none << QStringList{"--json and --csv"} << FileBytes{};
    QTest::newRow("--csv with set") << args("set --csv -s fog=on plain.hdr") << 2 << QString() << none
                                    << QStringList{"--csv"} << FileBytes{};
    // A short file's note gives its length and the zero-read range 90 to 615.
    QTest::newRow("show: a short file's note")
        << args("show short.hdr") << 0 << anyOut
        << QStringList{"\nnote: 90 bytes long: bytes 90-615 read as zero; a write makes it 616 bytes long\n"} << none
        << FileBytes{};
    QTest::newRow("show: an empty file's note")
        << args("show empty.hdr") << 0 << anyOut
        << QStringList{"\nnote: empty: every byte reads as zero; a write makes it 616 bytes long\n"} << none
        << FileBytes{};
    QTest::newRow("show --json: the notes of a short file")
        << args("show --json short.hdr") << 0 << anyOut
        << QStringList{"\"notes\": [\"90 bytes long: bytes 90-615 read as zero; a write makes it 616 bytes long\"]"}
        << none << FileBytes{};
    // apply takes exactly one table, reports a table it cannot read with the system's reason, and
    // refuses set's -s.
    QTest::newRow("apply: a missing table") << args("apply missing.csv") << 2 << QString() << none
                                            << QStringList{"missing.csv: " + reason(ENOENT)} << FileBytes{};
    QTest::newRow("apply: one table only") << args("apply plain.hdr odd.hdr") << 2 << QString() << none
                                           << QStringList{"one TABLE"} << FileBytes{};
    QTest::newRow("apply: -s is set's") << args("apply -s fog=on plain.hdr") << 2 << QString() << none
                                        << QStringList{"-s"} << FileBytes{};

    // With the same bytes, only the count of differing bytes outside the fields is printed, and
    // the status is 0.
    QTest::newRow("diff: the same bytes") << args("diff plain.hdr copy.hdr") << 0
                                          << QStringLiteral("outside the fields: 0 bytes differ\n") << none << none
                                          << FileBytes{};
    // long.hdr's 384-byte tail beyond the record is not compared.
    QTest::newRow("diff: only the first 616 bytes count")
        << args("diff plain.hdr long.hdr") << 0 << QStringLiteral("outside the fields: 0 bytes differ\n") << none
        << none << FileBytes{};
    // Changed fields are listed with both values and make the status 1. An alliance whose second
    // bit differs is noted even when the value read from its first bit does not change.
    QTest::newRow("diff: fields, and an alliance's second bit")
        << args("diff plain.hdr odd.hdr") << 1
        << QStringLiteral("landscape: 12 -> 40\n"
                          "tree-style: 3 -> 9\n"
                          "tribes: 3 -> 7\n"
                          "alliance.blue-yellow: off -> off (second bit on)\n"
                          "alliance.red-green: off -> on (second bit off)\n"
                          "outside the fields: 0 bytes differ\n")
        << none << none << FileBytes{};
    // Blast is the only field that differs. The 4 bytes outside the fields are byte 0 by its 0x01,
    // byte 3, byte 92 by its 0x01, and byte 200.
    QTest::newRow("diff: bits no field owns, in field bytes and elsewhere")
        << args("diff plain.hdr other.hdr") << 1
        << QStringLiteral("spell.blast: on -> off\n"
                          "outside the fields: 4 bytes differ\n")
        << none << none << FileBytes{};
    // Past short.hdr's 90 bytes, the zeros differ from plain.hdr in five fields and in the four
    // bytes holding owner-less bits: 92, 98, 100 and 615. The two lengths are listed as well.
    QTest::newRow("diff: a short file")
        << args("diff plain.hdr short.hdr") << 1
        << QStringLiteral("fog: on -> off\n"
                          "landscape: 12 -> 0\n"
                          "tree-style: 3 -> 0\n"
                          "alliance.blue-red: on -> off\n"
                          "script.rezezuv: 7 -> 0\n"
                          "length: 616 -> 90\n"
                          "outside the fields: 4 bytes differ\n")
        << none << none << FileBytes{};
    QTest::newRow("diff: a file whose name is not UTF-8")
        << QStringList{"diff", Plain, Latin} << 0 << QStringLiteral("outside the fields: 0 bytes differ\n") << none
        << none << FileBytes{};
    // diff uses status 1 for files that differ, so a file it cannot read gives status 2.
    QTest::newRow("diff: a missing file is trouble") << args("diff plain.hdr missing.hdr") << 2 << QString() << none
                                                     << QStringList{missing} << FileBytes{};
    QTest::newRow("diff: a FIFO is trouble") << args("diff fifo plain.hdr") << 2 << QString() << none
                                             << QStringList{fifo} << FileBytes{};
    QTest::newRow("diff: one file") << args("diff plain.hdr") << 2 << QString() << none << QStringList{"diff A B"}
                                    << FileBytes{};
    QTest::newRow("diff: three files") << args("diff plain.hdr odd.hdr copy.hdr") << 2 << QString() << none
                                       << QStringList{"diff A B"} << FileBytes{};

    // GLIMMERDECK_VERSION is given to the test at compile time, like the program's path.
    QTest::newRow("--version") << args("--version") << 0
                               << QStringLiteral("glimmerdeck-hdr " GLIMMERDECK_VERSION "\n") << none << none
                               << FileBytes{};
    // The help is checked piece by piece rather than whole, so its wording between these pieces
    // may change.
    QTest::newRow("--help") << args("--help") << 0 << anyOut
                            << QStringList{"Usage: glimmerdeck-hdr", "show [--json|--csv] FILE...",
                                           "set -s KEY=VALUE", "set --from LEVEL.HDR -k PATTERN...",
                                           "apply [--json|--csv] [--dry-run] [--any-file] TABLE", "diff A B", "fields",
                                           "--dry-run", "-h, --help, -?", "Shows this help.", "-v, --version",
                                           "Shows the program's version."}
                            << none << FileBytes{};
    QTest::newRow("no command") << QStringList{} << 2 << QString() << none << QStringList{"no command"}
                                << FileBytes{};
    QTest::newRow("an unknown command") << args("frob plain.hdr") << 2 << QString() << none
                                        << QStringList{"frob", "show, set, apply, diff and fields"} << FileBytes{};
    QTest::newRow("an unknown option") << args("show --frob plain.hdr") << 2 << QString() << none
                                       << QStringList{"frob"} << FileBytes{};
    // --help-all is not among the help options the help text lists, so it is refused as unknown
    // with status 2.
    QTest::newRow("--help-all is no option")
        << args("--help-all") << 2 << QString() << none << QStringList{"Unknown option '--help-all'."} << FileBytes{};
    // Without --, a name starting with - is read as an option, and the message says how to name
    // such a file.
    QTest::newRow("a file named like an option, without --")
        << args("show -LEVL0001.HDR") << 2 << QString() << none
        << QStringList{"Unknown option '-LEVL0001.HDR'. Put -- before a file name that starts with -."} << FileBytes{};
    QTest::newRow("show without a file") << args("show --json") << 2 << QString() << none << QStringList{"FILE"}
                                         << FileBytes{};
    QTest::newRow("--json with set") << args("set --json -s fog=on plain.hdr") << 2 << QString() << none
                                     << QStringList{"--json"} << FileBytes{};
    // Options that belong to another command are refused with status 2.
    QTest::newRow("-s with show") << args("show -s fog=on plain.hdr") << 2 << QString() << none
                                  << QStringList{"-s and --from go with set only"} << FileBytes{};
    QTest::newRow("--dry-run with diff") << args("diff --dry-run plain.hdr odd.hdr") << 2 << QString() << none
                                         << QStringList{"--dry-run"} << FileBytes{};
    QTest::newRow("fields with a file") << args("fields plain.hdr") << 2 << QString() << none
                                        << QStringList{"fields"} << FileBytes{};
}
// clang-format on

void TstHdr::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QStringList, outHas);
    QFETCH(QStringList, errHas);
    QFETCH(FileBytes, written);

    // Each row gets a fresh folder, so a row that writes cannot change what the next row reads.
    FixtureFolder dir;
    QVERIFY(makeFixtures(dir.path()));
    // Rows whose arguments hold a name byte are started through run's own execv.
    const Finished finished = run(dir.path(), arguments);

    QCOMPARE(finished.status, status);
    // Both outputs must be valid UTF-8, whatever bytes the names hold.
    QVERIFY(finished.utf8);
    // A null out means only the pieces in outHas are checked.
    if (!out.isNull())
        QCOMPARE(finished.out, out);
    for (const QString &text : outHas)
        QVERIFY2(finished.out.contains(text), qPrintable(text + QStringLiteral(" in:\n") + finished.out));
    // When no error text is expected, standard error must be empty.
    if (errHas.isEmpty())
        QCOMPARE(finished.err, QString());
    for (const QString &text : errHas)
        QVERIFY2(finished.err.contains(text), qPrintable(text + QStringLiteral(" in:\n") + finished.err));
    // A usage or table mistake is reported as a single line on standard error.
    if (status == 2)
        QCOMPARE(finished.err.count(u'\n'), 1);
    // Files not listed in written must be untouched, and the folder, the FIFO and the missing name
    // must be as they were.
    checkFiles(dir.path(), written);
}

// One array of one object per file read, in the order given; every key with a boolean or a
// number, as the bytes hold it; notes where the window would differ.
void TstHdr::showJsonHoldsEveryField()
{
    FixtureFolder dir;
    QVERIFY(makeFixtures(dir.path()));
    // files maps each name to the bytes written, so the expected values are computed from the
    // bytes rather than taken from the program.
    FileBytes files = fixtures();
    QStringList names{Plain, Odd, Short, QStringLiteral("missing.hdr"), Latin};
    // A name with a quote, a backslash, a tab and a non-ASCII letter, each of which JSON must
    // escape or carry.
    const QString awkward = QStringLiteral("quote\" back\\slash\ttab é.hdr");
    QVERIFY(writeFile(dir.filePath(awkward), plainHeader()));
    files.insert(awkward, plainHeader());
    names << awkward;
    // The fixed seed gives the same six random records on every run, so a failure repeats.
    QRandomGenerator random(616);
    for (int i = 0; i < 6; ++i) {
        QByteArray bytes(616, '\0');
        for (char &c : bytes)
            c = char(random.bounded(256));
        const QString name = QStringLiteral("random%1.hdr").arg(i);
        QVERIFY(writeFile(dir.filePath(name), bytes));
        files.insert(name, bytes);
        names << name;
    }

    // missing.hdr makes the status 1, while the other files still produce objects.
    const Finished finished = run(dir.path(), QStringList{QStringLiteral("show"), QStringLiteral("--json")} + names);
    QCOMPARE(finished.status, 1);
    QVERIFY(finished.utf8);
    QVERIFY(finished.err.contains(QStringLiteral("missing.hdr: ") + reason(ENOENT)));
    QJsonParseError error{};
    // The output is parsed as JSON, so the escaping is checked by a parser rather than by
    // comparing text.
    const QJsonDocument document = QJsonDocument::fromJson(finished.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY(document.isArray());
    const QJsonArray array = document.array();
    // The program writes no object for the missing file; once it is removed, the array must follow
    // names in order.
    names.removeAll(QStringLiteral("missing.hdr"));
    QCOMPARE(array.size(), names.size());

    const QList<DesignKey> keys = designKeys();
    QSet<QString> keySet;
    for (const DesignKey &key : keys)
        keySet << key.key;
    for (int n = 0; n < array.size(); ++n) {
        const QJsonObject object = array.at(n).toObject();
        QCOMPARE(object.value(u"file").toString(), names.at(n));
        const QJsonObject fields = object.value(u"fields").toObject();
        const QStringList fieldKeys = fields.keys();
        // Each object holds exactly the design's keys, with none added and none missing.
        QCOMPARE(QSet<QString>(fieldKeys.begin(), fieldKeys.end()), keySet);
        // Values are computed from the bytes padded to the record, so the short file's absent
        // bytes count as zero.
        const QByteArray record = padded(files.value(names.at(n)));
        for (const DesignKey &key : keys) {
            const QJsonValue value = fields.value(key.key);
            const QString where = names.at(n) + u' ' + key.key;
            // Number keys must be JSON numbers and on/off keys JSON booleans, with the values
            // storedValue reads.
            if (key.wholeByte) {
                QVERIFY2(value.isDouble(), qPrintable(where));
                QCOMPARE(value.toInt(), storedValue(record, key));
            } else {
                QVERIFY2(value.isBool(), qPrintable(where));
                QCOMPARE(value.toBool(), storedValue(record, key) != 0);
            }
        }
        QVERIFY(object.value(u"notes").isArray());
    }

    // names runs plain, odd, short, and so on: plain.hdr has no notes, and short.hdr has one note,
    // on its length.
    QCOMPARE(array.at(0).toObject().value(u"notes").toArray().size(), 0);
    QCOMPARE(array.at(2).toObject().value(u"notes").toArray(),
             QJsonArray{"90 bytes long: bytes 90-615 read as zero; a write makes it 616 bytes long"});
    const QJsonArray oddNotes = array.at(1).toObject().value(u"notes").toArray();
    // odd.hdr's five notes must come in design order, each starting with its key.
    const QStringList noted{QStringLiteral("landscape"), QStringLiteral("tree-style"), QStringLiteral("tribes"),
                            QStringLiteral("alliance.blue-yellow"), QStringLiteral("alliance.red-green")};
    QCOMPARE(oddNotes.size(), noted.size());
    for (int i = 0; i < noted.size(); ++i)
        QVERIFY2(oddNotes.at(i).toString().startsWith(noted.at(i)), qPrintable(oddNotes.at(i).toString()));
}

// The whole output of show, as JSON and as text, for headers with notes and awkward names, byte
// for byte: the program writes it piece by piece for speed, and a reader may rely on every byte.
// clang-format off
void TstHdr::showPrintsExactlyThis_data()
{
    // options is empty for the text form and --json for JSON; expected is the whole of standard
    // output as UTF-8 bytes.
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("json") << QStringList{QStringLiteral("--json")} << QByteArray(
        "[\n"
        "{\"file\": \"plain.hdr\", \"fields\": {\"spell.blast\": true, \"spell.lightning\": true, "
        "\"spell.tornado\": false, \"spell.swarm\": false, \"spell.invisibility\": false, \"spell.hypnotise\": false, "
        "\"spell.firestorm\": false, \"spell.ghost-army\": false, \"spell.erode\": false, \"spell.swamp\": false, "
        "\"spell.landbridge\": false, \"spell.angle-of-death\": false, \"spell.earthquake\": false, "
        "\"spell.flatten\": false, \"spell.volcano\": false, \"spell.convert\": false, \"spell.magical-shield\": false, "
        "\"hut.hut\": false, \"hut.guard-tower\": false, \"hut.temple\": false, \"hut.spy-training-hut\": false, "
        "\"hut.warrior-hut\": false, \"hut.firewarrior-hut\": false, \"hut.boat-hut\": false, "
        "\"hut.balloon-hut\": false, \"fog\": true, \"god\": false, \"landscape\": 12, \"tree-style\": 3, "
        "\"tribes\": 3, \"alliance.blue-red\": true, \"alliance.blue-yellow\": false, \"alliance.blue-green\": false, "
        "\"alliance.red-yellow\": false, \"alliance.red-green\": false, \"alliance.yellow-green\": false, "
        "\"script.viriri\": 42, \"script.rezezuv\": 7, \"script.vuziv\": 0}, \"notes\": []},\n"
        "{\"file\": \"quote\\\" back\\\\slash\\u0009tab é.hdr\", \"fields\": {\"spell.blast\": true, "
        "\"spell.lightning\": true, \"spell.tornado\": false, \"spell.swarm\": false, \"spell.invisibility\": false, "
        "\"spell.hypnotise\": false, \"spell.firestorm\": false, \"spell.ghost-army\": false, "
        "\"spell.erode\": false, \"spell.swamp\": false, \"spell.landbridge\": false, \"spell.angle-of-death\": false, "
        "\"spell.earthquake\": false, \"spell.flatten\": false, \"spell.volcano\": false, \"spell.convert\": false, "
        "\"spell.magical-shield\": false, \"hut.hut\": false, \"hut.guard-tower\": false, \"hut.temple\": false, "
        "\"hut.spy-training-hut\": false, \"hut.warrior-hut\": false, \"hut.firewarrior-hut\": false, "
        "\"hut.boat-hut\": false, \"hut.balloon-hut\": false, \"fog\": true, \"god\": false, "
        "\"landscape\": 100, \"tree-style\": 9, \"tribes\": 7, \"alliance.blue-red\": true, "
        "\"alliance.blue-yellow\": false, \"alliance.blue-green\": false, \"alliance.red-yellow\": false, "
        "\"alliance.red-green\": false, \"alliance.yellow-green\": false, \"script.viriri\": 42, "
        "\"script.rezezuv\": 7, \"script.vuziv\": 0}, \"notes\": [\"landscape is 100, above 35: the window shows it as \\\"»\\\" with the picture of scheme 0\", "
        "\"tree-style is 9, above 6: the window shows the picture of style 0\", \"tribes is 7, outside 1 to 4: the window shows one tribe and stores 1 when it loads the file\"]},\n"
        "{\"file\": \"LEVL\\udcff.HDR\", \"fields\": {\"spell.blast\": true, \"spell.lightning\": true, "
        "\"spell.tornado\": false, \"spell.swarm\": false, \"spell.invisibility\": false, \"spell.hypnotise\": false, "
        "\"spell.firestorm\": false, \"spell.ghost-army\": false, \"spell.erode\": false, \"spell.swamp\": false, "
        "\"spell.landbridge\": false, \"spell.angle-of-death\": false, \"spell.earthquake\": false, "
        "\"spell.flatten\": false, \"spell.volcano\": false, \"spell.convert\": false, \"spell.magical-shield\": false, "
        "\"hut.hut\": true, \"hut.guard-tower\": true, \"hut.temple\": false, \"hut.spy-training-hut\": false, "
        "\"hut.warrior-hut\": false, \"hut.firewarrior-hut\": false, \"hut.boat-hut\": false, "
        "\"hut.balloon-hut\": false, \"fog\": false, \"god\": true, \"landscape\": 50, \"tree-style\": 3, "
        "\"tribes\": 0, \"alliance.blue-red\": true, \"alliance.blue-yellow\": false, \"alliance.blue-green\": false, "
        "\"alliance.red-yellow\": false, \"alliance.red-green\": false, \"alliance.yellow-green\": false, "
        "\"script.viriri\": 42, \"script.rezezuv\": 7, \"script.vuziv\": 0}, \"notes\": [\"landscape is 50, above 35: the window shows it as \\\"‰\\\" with the picture of scheme 0\", "
        "\"tribes is 0, outside 1 to 4: the window shows one tribe and stores 1 when it loads the file\"]}\n"
        "]\n");
    // The text form separates files with an empty line. The awkward name's tab is written as an
    // escape and its backslash doubled, while its quote and é stay as they are.
    QTest::newRow("text") << QStringList{} << QByteArray(
        "plain.hdr:\n"
        "spell.blast = on\n"
        "spell.lightning = on\n"
        "spell.tornado = off\n"
        "spell.swarm = off\n"
        "spell.invisibility = off\n"
        "spell.hypnotise = off\n"
        "spell.firestorm = off\n"
        "spell.ghost-army = off\n"
        "spell.erode = off\n"
        "spell.swamp = off\n"
        "spell.landbridge = off\n"
        "spell.angle-of-death = off\n"
        "spell.earthquake = off\n"
        "spell.flatten = off\n"
        "spell.volcano = off\n"
        "spell.convert = off\n"
        "spell.magical-shield = off\n"
        "hut.hut = off\n"
        "hut.guard-tower = off\n"
        "hut.temple = off\n"
        "hut.spy-training-hut = off\n"
        "hut.warrior-hut = off\n"
        "hut.firewarrior-hut = off\n"
        "hut.boat-hut = off\n"
        "hut.balloon-hut = off\n"
        "fog = on\n"
        "god = off\n"
        "landscape = 12 (c)\n"
        "tree-style = 3\n"
        "tribes = 3\n"
        "alliance.blue-red = on\n"
        "alliance.blue-yellow = off\n"
        "alliance.blue-green = off\n"
        "alliance.red-yellow = off\n"
        "alliance.red-green = off\n"
        "alliance.yellow-green = off\n"
        "script.viriri = 42\n"
        "script.rezezuv = 7\n"
        "script.vuziv = 0\n"
        "\n"
        "quote\" back\\\\slash\\x09tab é.hdr:\n"
        "spell.blast = on\n"
        "spell.lightning = on\n"
        "spell.tornado = off\n"
        "spell.swarm = off\n"
        "spell.invisibility = off\n"
        "spell.hypnotise = off\n"
        "spell.firestorm = off\n"
        "spell.ghost-army = off\n"
        "spell.erode = off\n"
        "spell.swamp = off\n"
        "spell.landbridge = off\n"
        "spell.angle-of-death = off\n"
        "spell.earthquake = off\n"
        "spell.flatten = off\n"
        "spell.volcano = off\n"
        "spell.convert = off\n"
        "spell.magical-shield = off\n"
        "hut.hut = off\n"
        "hut.guard-tower = off\n"
        "hut.temple = off\n"
        "hut.spy-training-hut = off\n"
        "hut.warrior-hut = off\n"
        "hut.firewarrior-hut = off\n"
        "hut.boat-hut = off\n"
        "hut.balloon-hut = off\n"
        "fog = on\n"
        "god = off\n"
        "landscape = 100 (»)\n"
        "tree-style = 9\n"
        "tribes = 7\n"
        "alliance.blue-red = on\n"
        "alliance.blue-yellow = off\n"
        "alliance.blue-green = off\n"
        "alliance.red-yellow = off\n"
        "alliance.red-green = off\n"
        "alliance.yellow-green = off\n"
        "script.viriri = 42\n"
        "script.rezezuv = 7\n"
        "script.vuziv = 0\n"
        "note: landscape is 100, above 35: the window shows it as \"»\" with the picture of scheme 0\n"
        "note: tree-style is 9, above 6: the window shows the picture of style 0\n"
        "note: tribes is 7, outside 1 to 4: the window shows one tribe and stores 1 when it loads the file\n"
        "\n"
        "LEVL\\xFF.HDR:\n"
        "spell.blast = on\n"
        "spell.lightning = on\n"
        "spell.tornado = off\n"
        "spell.swarm = off\n"
        "spell.invisibility = off\n"
        "spell.hypnotise = off\n"
        "spell.firestorm = off\n"
        "spell.ghost-army = off\n"
        "spell.erode = off\n"
        "spell.swamp = off\n"
        "spell.landbridge = off\n"
        "spell.angle-of-death = off\n"
        "spell.earthquake = off\n"
        "spell.flatten = off\n"
        "spell.volcano = off\n"
        "spell.convert = off\n"
        "spell.magical-shield = off\n"
        "hut.hut = on\n"
        "hut.guard-tower = on\n"
        "hut.temple = off\n"
        "hut.spy-training-hut = off\n"
        "hut.warrior-hut = off\n"
        "hut.firewarrior-hut = off\n"
        "hut.boat-hut = off\n"
        "hut.balloon-hut = off\n"
        "fog = off\n"
        "god = on\n"
        "landscape = 50 (‰)\n"
        "tree-style = 3\n"
        "tribes = 0\n"
        "alliance.blue-red = on\n"
        "alliance.blue-yellow = off\n"
        "alliance.blue-green = off\n"
        "alliance.red-yellow = off\n"
        "alliance.red-green = off\n"
        "alliance.yellow-green = off\n"
        "script.viriri = 42\n"
        "script.rezezuv = 7\n"
        "script.vuziv = 0\n"
        "note: landscape is 50, above 35: the window shows it as \"‰\" with the picture of scheme 0\n"
        "note: tribes is 0, outside 1 to 4: the window shows one tribe and stores 1 when it loads the file\n");
}
// clang-format on

void TstHdr::showPrintsExactlyThis()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    // The same awkward name as in showJsonHoldsEveryField, with é written as an escape.
    const QString awkward = QStringLiteral("quote\" back\\slash\ttab \u00e9.hdr");
    QVERIFY(writeFile(dir.filePath(Plain), plainHeader()));
    // The awkward file gets tribes 7, landscape 100 and tree style 9, each of which draws a note.
    QVERIFY(writeFile(dir.filePath(awkward), withByte(withByte(withByte(plainHeader(), 88, 7), 96, 100), 97, 9)));
    // Latin gets tribes 0 and landscape 50. Its byte 4 = 0x12 turns on hut.hut and
    // hut.guard-tower, as the expected text shows, and its byte 98 = 0x02 gives fog off and god
    // on.
    QVERIFY(writeFile(dir.filePath(Latin),
                      withByte(withByte(withByte(withByte(plainHeader(), 88, 0), 96, 50), 4, 0x12), 98, 0x02)));
    // After the run, Latin is unlinked by its native bytes before the QTemporaryDir goes, which
    // could not name it.
    const Finished finished =
        run(dir.path(), QStringList{QStringLiteral("show")} + options + QStringList{Plain, awkward, Latin});
    ::unlink(nativeName(dir.filePath(Latin)).constData());
    QCOMPARE(finished.status, 0);
    QCOMPARE(finished.err, QString());
    // The comparison is on UTF-8 bytes, so é and the notes' other characters must be exactly as
    // expected.
    QCOMPARE(finished.out.toUtf8(), expected);
}

void TstHdr::fieldsListsEveryKeyWithItsValues()
{
    // fields reads no file, so an empty folder is enough.
    QTemporaryDir dir;
    const Finished finished = run(dir.path(), {QStringLiteral("fields")});
    QCOMPARE(finished.status, 0);
    QStringList lines = finished.out.split(u'\n');
    // The output ends with a line break, which leaves an empty last piece after the split.
    QCOMPARE(lines.takeLast(), QString());

    const QList<DesignKey> keys = designKeys();
    QCOMPARE(lines.size(), keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        // Each line holds the key, its values, then at least one more word.
        const QStringList words = lines.at(i).split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(words.size() > 2, qPrintable(lines.at(i)));
        QCOMPARE(words.at(0), keys.at(i).key);
        // A number key's values are written low-high, for example 0-35 for landscape; an on/off
        // key's are written as on|off.
        const QString values = keys.at(i).wholeByte ? QStringLiteral("%1-%2").arg(keys.at(i).low).arg(keys.at(i).high)
                                                    : QStringLiteral("on|off");
        QCOMPARE(words.at(1), values);
    }
}

// A file whose record the changes leave as it is keeps its time stamps and its size, and a
// read-only one is no error.
void TstHdr::unchangedFilesAreNotWritten()
{
    FixtureFolder dir;
    QVERIFY(makeFixtures(dir.path()));
    // Both access and modification times are set to one second count in the past, so any write
    // would move the modification time off it.
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    for (const QString &name : {Plain, Short})
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(dir.filePath(name)).constData(), past, 0), 0);
    // plain.hdr is made read-only, so an attempt to write it would fail and be reported, which the
    // empty standard error rules out.
    QCOMPARE(::chmod(QFile::encodeName(dir.filePath(Plain)).constData(), 0444), 0);

    // spell.blast is already on and tribes already 3 in both files. short.hdr would grow to 616
    // bytes if written, so checkFiles also catches a write by its size.
    const Finished finished =
        run(dir.path(), {QStringLiteral("set"), QStringLiteral("-s"), QStringLiteral("spell.blast=on"),
                         QStringLiteral("-s"), QStringLiteral("tribes=3"), Plain, Short});
    QCOMPARE(finished.status, 0);
    QCOMPARE(finished.err, QString());
    for (const QString &name : {Plain, Short}) {
        struct stat st = {};
        QCOMPARE(::stat(QFile::encodeName(dir.filePath(name)).constData(), &st), 0);
        // The modification time is unchanged, so neither file was rewritten, not even with the
        // same bytes.
        QCOMPARE(qint64(st.st_mtim.tv_sec), qint64(past[1].tv_sec));
    }
    ::chmod(QFile::encodeName(dir.filePath(Plain)).constData(), 0644);
    // The mode is given back first; then every fixture must read as made.
    checkFiles(dir.path(), {});
}

// clang-format off
void TstHdr::filesClosedToTheUser_data()
{
    // mode applies to plain.hdr only, while odd.hdr stays readable and writable.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("outHas");
    QTest::addColumn<FileBytes>("written");

    // 0444: plain.hdr can be read but not written, so set reports it and still writes odd.hdr.
    QTest::newRow("set on a read-only file")
        << 0444 << QStringList{"set", "-s", "spell.swarm=on", Plain, Odd} << QString()
        << FileBytes{{Odd, withBit(oddHeader(), 0, 0x20, true)}};
    // 0000: show cannot read plain.hdr, but still shows odd.hdr.
    QTest::newRow("show of an unreadable file") << 0000 << QStringList{"show", Plain, Odd}
                                                << QStringLiteral("odd.hdr:\n") << FileBytes{};
    // 0200: plain.hdr can be written but not read. set has to read it first, so it is reported and
    // left alone.
    QTest::newRow("set on an unreadable file")
        << 0200 << QStringList{"set", "-s", "spell.swarm=on", Plain, Odd} << QString()
        << FileBytes{{Odd, withBit(oddHeader(), 0, 0x20, true)}};
}
// clang-format on

// The plain header's mode shuts the user out; the run reports it by name and goes on.
void TstHdr::filesClosedToTheUser()
{
    // The superuser is not bound by file modes, so these rows would not fail where they expect to.
    if (::geteuid() == 0)
        QSKIP("file modes do not bind the superuser; run as an ordinary user (scripts/test-unprivileged)");
    QFETCH(int, mode);
    QFETCH(QStringList, arguments);
    QFETCH(QString, outHas);
    QFETCH(FileBytes, written);

    FixtureFolder dir;
    QVERIFY(makeFixtures(dir.path()));
    const QByteArray path = QFile::encodeName(dir.filePath(Plain));
    // The mode is set only for the run and given back before the checks, so checkFiles and the
    // folder's removal are unaffected by it.
    QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    const Finished finished = run(dir.path(), arguments);
    ::chmod(path.constData(), 0644);

    // One failing file makes the status 1, not 2: it is no usage mistake, and the run went on.
    QCOMPARE(finished.status, 1);
    QVERIFY2(finished.err.contains(QStringLiteral("plain.hdr: ") + reason(EACCES)), qPrintable(finished.err));
    QVERIFY(finished.out.contains(outHas));
    checkFiles(dir.path(), written);
}

// A file-size limit below the record fails the write with the system's reason and leaves the file
// as it was.
void TstHdr::setReportsAFileSizeLimit()
{
    FixtureFolder dir;
    QVERIFY(makeFixtures(dir.path()));
    const QStringList arguments{QStringLiteral("set"), QStringLiteral("-s"), QStringLiteral("hut.hut=on"), Short};
    // The child setup runs in the child before the program starts, so the limit and the signal
    // setting carry into the program.
    const Finished finished = run(dir.path(), arguments, [] {
        // With SIGXFSZ ignored, a write past the limit does not end the program; the write fails
        // with EFBIG instead, which the program can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // 100 bytes lies between short.hdr's 90 and the 616 a write must reach.
        rlimit small{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &small);
    });
    QCOMPARE(finished.status, 1);
    QVERIFY2(finished.err.contains(QStringLiteral("short.hdr: ") + reason(EFBIG)), qPrintable(finished.err));
    // short.hdr must still be its 90 bytes, neither cut nor padded partway.
    checkFiles(dir.path(), {});
}

// The file system's sync fails: each file is then synced alone, the one whose sync fails is
// named with the reason and makes the status 1, and the others, written and synced, are not named.
void TstHdr::setReportsFilesThatDidNotReachTheDisk()
{
    QTemporaryDir dir;
    const QStringList names{QStringLiteral("good.hdr"), QStringLiteral("bad.hdr"), QStringLiteral("also-good.hdr")};
    for (const QString &name : names)
        QVERIFY(writeFile(dir.filePath(name), plainHeader()));
    // LD_PRELOAD is set in the child before the program starts, so the program loads the library
    // GLIMMERDECK_FAILSYNC names. In this test that library makes the sync of bad.hdr fail with
    // EIO.
    const Finished finished =
        run(dir.path(), QStringList{QStringLiteral("set"), QStringLiteral("-s"), QStringLiteral("fog=off")} + names,
            [] { ::setenv("LD_PRELOAD", GLIMMERDECK_FAILSYNC, 1); });
    QCOMPARE(finished.status, 1);
    // Only bad.hdr is named, after the program's name, and standard error holds nothing else.
    QCOMPARE(finished.err, QStringLiteral("glimmerdeck-hdr: bad.hdr: ") + reason(EIO) + u'\n');
    // All three files hold the new bytes: byte 98 goes from 0x81 to 0x80, fog off with the
    // owner-less bit kept.
    for (const QString &name : names)
        QCOMPARE(readFile(dir.filePath(name)), withByte(plainHeader(), 98, 0x80));
}

// clang-format off
void TstHdr::fullStandardOutputIsTrouble_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::newRow("show --json") << QStringList{"show", "--json", Plain} << 1;
    QTest::newRow("--help") << QStringList{"--help"} << 1;
    QTest::newRow("--version") << QStringList{"--version"} << 1;
    // diff keeps status 1 for files that differ, so a failed write gives 2 there.
    QTest::newRow("diff, where 1 would mean they differ") << QStringList{"diff", Plain, Plain} << 2;
}
// clang-format on

// Output that cannot be written is an error too, named, and not mistaken for success.
void TstHdr::fullStandardOutputIsTrouble()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("there is no /dev/full here");
    FixtureFolder dir;
    QVERIFY(makeFixtures(dir.path()));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // Standard output goes to /dev/full, where every write fails with ENOSPC, and the run must
    // report that.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(GLIMMERDECK_HDR), arguments);
    QVERIFY(process.waitForFinished(RunTimeout));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The message names standard output and the system's reason for a full device.
    QVERIFY2(err.contains(QStringLiteral("standard output: ") + reason(ENOSPC)), qPrintable(err));
}

// clang-format off
void TstHdr::setWritesWhatTheEditingModelWrites_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<ModelAction>("action");

    // The helpers return actions on the model. key points to a string literal, which outlives
    // every call of the action.
    auto toggle = [](const char *key) { return [key](EditorModel &m) { m.toggle(indexOf(key)); }; };
    auto tick = [](const char *key, bool on) { return [key, on](EditorModel &m) { m.setTicked(indexOf(key), on); }; };
    // steps calls the model's step count times in one direction.
    auto steps = [](const char *key, Rules::Step step, int count) {
        return [key, step, count](EditorModel &m) {
            for (int i = 0; i < count; ++i)
                m.step(indexOf(key), step);
        };
    };

    QTest::newRow("a spell on") << QStringList{"spell.magical-shield=on"}
                                << ModelAction(toggle("spell.magical-shield"));
    QTest::newRow("a spell off") << QStringList{"spell.blast=off"} << ModelAction(toggle("spell.blast"));
    QTest::newRow("a hut on") << QStringList{"hut.balloon-hut=on"} << ModelAction(toggle("hut.balloon-hut"));
    QTest::newRow("fog off") << QStringList{"fog=off"} << ModelAction(toggle("fog"));
    QTest::newRow("god on") << QStringList{"god=on"} << ModelAction(toggle("god"));
    QTest::newRow("an alliance on") << QStringList{"alliance.yellow-green=on"}
                                    << ModelAction(tick("alliance.yellow-green", true));
    QTest::newRow("an alliance off") << QStringList{"alliance.blue-red=off"}
                                     << ModelAction(tick("alliance.blue-red", false));
    // landscape starts at 12 in plain.hdr: two Next steps reach 14, and twelve Previous steps
    // reach 0.
    QTest::newRow("landscape up") << QStringList{"landscape=14"}
                                  << ModelAction(steps("landscape", Rules::Step::Next, 2));
    QTest::newRow("landscape down to 0") << QStringList{"landscape=0"}
                                         << ModelAction(steps("landscape", Rules::Step::Previous, 12));
    // tree style starts at 3, and two Next steps give 5.
    QTest::newRow("tree style") << QStringList{"tree-style=5"}
                                << ModelAction(steps("tree-style", Rules::Step::Next, 2));
    // selectTribes takes a list index: the rows pair index 3 with tribes=4 and index 0 with
    // tribes=1.
    QTest::newRow("four tribes") << QStringList{"tribes=4"} << ModelAction([](EditorModel &m) { m.selectTribes(3); });
    QTest::newRow("one tribe") << QStringList{"tribes=1"} << ModelAction([](EditorModel &m) { m.selectTribes(0); });
    QTest::newRow("a script") << QStringList{"script.rezezuv=200"}
                              << ModelAction([](EditorModel &m) { m.setScript(indexOf("script.rezezuv"), 200); });
    // Several changes made through the model match several -s options given to one set.
    QTest::newRow("several at once")
        << QStringList{"spell.swarm=on", "alliance.red-yellow=on", "script.vuziv=9", "god=on"}
        << ModelAction([](EditorModel &m) {
               m.toggle(indexOf("spell.swarm"));
               m.setTicked(indexOf("alliance.red-yellow"), true);
               m.setScript(indexOf("script.vuziv"), 9);
               m.toggle(indexOf("god"));
           });
}
// clang-format on

// On a header the window loads without repairs, set gives the bytes the window's own action does.
void TstHdr::setWritesWhatTheEditingModelWrites()
{
    QFETCH(QStringList, changes);
    QFETCH(ModelAction, action);

    EditorModel model;
    // headerOf turns the plain bytes into the model's header type.
    const LevelHeader loaded = headerOf(plainHeader());
    model.showLoaded(loaded);
    // The comparison only means something if loading plain.hdr repairs nothing; otherwise the
    // model would start from bytes other than the file's.
    QVERIFY2(model.header() == loaded, "the fixture needs no repair on load");
    action(model);

    FixtureFolder dir;
    QVERIFY(makeFixtures(dir.path()));
    QStringList arguments{QStringLiteral("set")};
    for (const QString &change : changes)
        arguments << QStringLiteral("-s") << change;
    arguments << Plain;
    const Finished finished = run(dir.path(), arguments);
    QCOMPARE(finished.status, 0);
    // The file set wrote must equal, byte for byte, the model's header as copyOut gives it.
    QCOMPARE(readFile(dir.filePath(Plain)), model.header().copyOut());
}

// Seeded random headers of random lengths and random sets of changes: every bit outside the
// fields given stays, the fields hold the last value given for them, a longer file keeps its
// tail, and a file the changes leave alone is not written at all.
void TstHdr::setChangesOnlyTheFieldsItIsGiven()
{
    const QList<DesignKey> keys = designKeys();
    // The fixed seed makes every round repeat exactly.
    QRandomGenerator random(20261213);
    QTemporaryDir dir;

    // All rounds share one folder. File names carry the round number, so no round reads another's
    // files.
    for (int round = 0; round < 200; ++round) {
        QStringList arguments{QStringLiteral("set")};
        // asked marks every bit a change of this round may touch. Any bit outside it that differs
        // after the run is reported below.
        QByteArray asked(616, '\0');
        QList<std::pair<const DesignKey *, int>> changes;
        // One to five changes are drawn, and the same key may be drawn more than once, which
        // exercises the rule that the last value wins.
        const int changeCount = 1 + random.bounded(5);
        for (int c = 0; c < changeCount; ++c) {
            const DesignKey &key = keys.at(random.bounded(int(keys.size())));
            // value lies in low to high inclusive, which is 0 or 1 for bit keys.
            const int value = key.low + random.bounded(key.high - key.low + 1);
            QString name = key.key;
            // Each letter of the key is upper-cased with one chance in two, since keys are read in
            // any case.
            for (QChar &ch : name)
                if (random.bounded(2))
                    ch = ch.toUpper();
            // On/off keys are written as on or off, number keys in decimal, and the word may also
            // come in upper case.
            QString word = key.wholeByte ? QString::number(value) : QLatin1StringView(value ? "on" : "off");
            if (random.bounded(2))
                word = word.toUpper();
            arguments << QStringLiteral("-s") << name + u'=' + word;
            changes.append({&key, value});
            // For an alliance, both of its bits are marked.
            for (const auto &[offset, mask] : key.bits)
                asked[offset] = char(quint8(asked[offset]) | mask);
        }

        FileBytes before;
        const int fileCount = 1 + random.bounded(3);
        for (int f = 0; f < fileCount; ++f) {
            // kind 0 gives a file shorter than the record, 0 to 615 bytes; kind 1 gives 617 to
            // 1016 bytes; kinds 2 and 3 give exactly 616, so half the files are whole records.
            const int kind = random.bounded(4);
            const int size = kind == 0 ? random.bounded(616) : kind == 1 ? 616 + 1 + random.bounded(400) : 616;
            QByteArray bytes(size, '\0');
            for (char &b : bytes)
                b = char(random.bounded(256));
            const QString name = QStringLiteral("LEVL%1-%2.HDR").arg(round).arg(f);
            QVERIFY(writeFile(dir.filePath(name), bytes));
            before.insert(name, bytes);
            arguments << name;
        }

        const Finished finished = run(dir.path(), arguments);
        const QString context = QStringLiteral("round %1: %2").arg(round).arg(arguments.join(u' '));
        // Every round's command line is valid, so any status but 0 fails the round, shown with its
        // arguments.
        QVERIFY2(finished.status == 0, qPrintable(context + u'\n' + finished.err));

        for (auto it = before.begin(); it != before.end(); ++it) {
            const QByteArray old = it.value();
            const QByteArray now = readFile(dir.filePath(it.key()));
            const QByteArray oldRecord = padded(old);
            QByteArray expected = oldRecord;
            // The changes are replayed in the order given, so a later value for the same key
            // overwrites an earlier one, as set must.
            for (const auto &[key, value] : changes)
                for (const auto &[offset, mask] : key->bits)
                    expected[offset] = char(key->wholeByte ? value
                                            : value        ? quint8(expected[offset]) | mask
                                                           : quint8(expected[offset]) & ~mask);
            // When no field value changes, the file must be exactly as it was, its length too, so
            // a short file is not padded.
            if (expected == oldRecord) {
                QVERIFY2(now == old, qPrintable(context + QStringLiteral(": an unchanged file was written")));
                continue;
            }
            // A written file is 616 bytes long, or its old length when that was longer.
            QVERIFY2(now.size() == qMax<qsizetype>(616, old.size()), qPrintable(context));
            QVERIFY2(now.mid(616) == old.mid(616), qPrintable(context + QStringLiteral(": the tail changed")));
            // changed has a 1 for each bit that differs from the old record, and any such bit
            // outside asked fails the round, naming the offset.
            for (int offset = 0; offset < 616; ++offset) {
                const quint8 changed = quint8(now[offset]) ^ quint8(oldRecord[offset]);
                const QString where = QStringLiteral(": byte %1 changed outside the fields given").arg(offset);
                QVERIFY2(!(changed & ~quint8(asked[offset])), qPrintable(context + where));
            }
            // The record must also equal the one computed from the changes.
            QVERIFY2(now.left(616) == expected, qPrintable(context));
        }
    }
}

// clang-format off
void TstHdr::tablesRoundTrip_data()
{
    // format is csv or json. rowStart is how the file's row begins in show's table, including any
    // escaping or quoting of its name.
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("fromStandardInput"); // else the table lies beside the files, run from elsewhere
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("rowStart"); // how the file's row starts in the table
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // shown and change are the lines apply --dry-run prints for the edited file, and bytes are the
    // file's bytes after apply.
    QTest::addColumn<QString>("shown");  // how apply --dry-run names the file
    QTest::addColumn<QString>("change"); // what apply --dry-run says of it
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray plain = plainHeader();
    const QByteArray odd = oddHeader();
    const QString csv = QStringLiteral("csv");
    const QString json = QStringLiteral("json");
    const QString first = QStringLiteral("LEVL0001.HDR");

    // tornado goes from off to on: bit 0x10 of byte 0.
    QTest::newRow("csv: a spell") << csv << false << first << "LEVL0001.HDR," << "spell.tornado" << "off" << "on"
                                  << first << "spell.tornado: off -> on" << withBit(plain, 0, 0x10, true);
    // LEVL0002.HDR is the odd header. Only its landscape goes back to 12, and its other
    // out-of-range cells, given back as show wrote them, change nothing.
    QTest::newRow("csv: a file the window would repair keeps every other cell")
        << csv << true << "LEVL0002.HDR" << "LEVL0002.HDR," << "landscape" << "40" << "12" << "LEVL0002.HDR"
        << "landscape: 40 -> 12" << withByte(odd, 96, 12);
    // A label in a cell: z writes 35.
    QTest::newRow("csv: landscape by its label") << csv << false << first << "LEVL0001.HDR," << "landscape" << "12"
                                                 << "z" << first << "landscape: 12 -> 35" << withByte(plain, 96, 35);
    // In CSV, Latin's name is written with the \xFF escape, and apply turns it back into the byte.
    QTest::newRow("csv: a name that is not UTF-8")
        << csv << false << Latin << "LEVL\\xFF.HDR," << "fog" << "on" << "off" << "LEVL\\xFF.HDR" << "fog: on -> off"
        << withBit(plain, 98, 0x01, false);
    // A name whose characters are a backslash, x, F and F has its backslash doubled in the table,
    // so it is not read as the byte.
    QTest::newRow("csv: a name holding a backslash, x, F and F, beside the byte it looks like")
        << csv << true << EscapeLike << "LEVL\\\\xFF.HDR," << "fog" << "on" << "off" << "LEVL\\\\xFF.HDR"
        << "fog: on -> off" << withBit(plain, 98, 0x01, false);
    // A name with a comma, quotes and a line break is quoted in CSV, with its quotes doubled and
    // its line break escaped.
    QTest::newRow("csv: a name with a comma, quotes and a line break")
        << csv << true << Awkward << "\"LEVL,\"\"b\"\"\\x0Ac.HDR\"," << "tribes" << "3" << "4"
        << "LEVL,\"b\"\\x0Ac.HDR" << "tribes: 3 -> 4" << withByte(plain, 88, 4);
    // A name whose first character could start a spreadsheet formula is written with that
    // character escaped, while --dry-run names the file plainly.
    QTest::newRow("csv: a name a spreadsheet would take for a formula")
        << csv << false << "=sum/LEVL0006.HDR" << "\\x3Dsum/LEVL0006.HDR," << "god" << "off" << "on"
        << "=sum/LEVL0006.HDR" << "god: off -> on" << withBit(plain, 98, 0x02, true);
    QTest::newRow("csv: a name starting with a minus")
        << csv << true << "-minus/LEVL0008.HDR" << "\\x2Dminus/LEVL0008.HDR," << "god" << "off" << "on"
        << "-minus/LEVL0008.HDR" << "god: off -> on" << withBit(plain, 98, 0x02, true);
    // LEVL0003.HDR, 90 bytes like short.hdr, grows to the 616-byte record when written.
    QTest::newRow("csv: a short file grows to the record")
        << csv << false << "LEVL0003.HDR" << "LEVL0003.HDR," << "hut.hut" << "off" << "on" << "LEVL0003.HDR"
        << "hut.hut: off -> on" << withBit(padded(plain.left(90)), 4, 0x02, true);
    // The empty file reads as all zeros, so tribes is 0 before. Writing 2 gives a 616-byte record
    // with only byte 88 set.
    QTest::newRow("csv: an empty file") << csv << true << "LEVL0004.HDR" << "LEVL0004.HDR," << "tribes" << "0" << "2"
                                        << "LEVL0004.HDR" << "tribes: 0 -> 2" << withByte(QByteArray(616, '\0'), 88, 2);
    // In JSON, on/off values are true and false.
    QTest::newRow("json: a spell") << json << false << first << "{\"file\": \"LEVL0001.HDR\"," << "spell.tornado"
                                   << "false" << "true" << first << "spell.tornado: off -> on"
                                   << withBit(plain, 0, 0x10, true);
    // odd's red-green is on by its first bit. Turning it off clears bit 0x08 of byte 93, its
    // second bit being clear already.
    QTest::newRow("json: an alliance whose bits disagree, off")
        << json << true << "LEVL0002.HDR" << "{\"file\": \"LEVL0002.HDR\"," << "alliance.red-green" << "true"
        << "false" << "LEVL0002.HDR" << "alliance.red-green: on (second bit off) -> off"
        << withBit(odd, 93, 0x08, false);
    QTest::newRow("json: a name that is not UTF-8")
        << json << false << Latin << "{\"file\": \"LEVL\\udcff.HDR\"," << "script.vuziv" << "0" << "255"
        << "LEVL\\xFF.HDR" << "script.vuziv: 0 -> 255" << withByte(plain, 91, 255);
    QTest::newRow("json: a name holding a backslash, x, F and F")
        << json << false << EscapeLike << "{\"file\": \"LEVL\\\\xFF.HDR\"," << "script.vuziv" << "0" << "255"
        << "LEVL\\\\xFF.HDR" << "script.vuziv: 0 -> 255" << withByte(plain, 91, 255);
    // A JSON cell may also hold the word as set takes it, here "on".
    QTest::newRow("json: a name with quotes and a line break, a value as set takes it")
        << json << true << Awkward << "{\"file\": \"LEVL,\\\"b\\\"\\u000ac.HDR\"," << "spell.swarm" << "false"
        << "\"on\"" << "LEVL,\"b\"\\x0Ac.HDR" << "spell.swarm: off -> on" << withBit(plain, 0, 0x20, true);
    // The label a in a JSON string writes 10, and LEVL0005.HDR keeps its tail past 616.
    QTest::newRow("json: a longer file keeps its tail")
        << json << false << "LEVL0005.HDR" << "{\"file\": \"LEVL0005.HDR\"," << "landscape" << "12" << "\"a\""
        << "LEVL0005.HDR" << "landscape: 12 -> 10" << withByte(fixtures().value(QStringLiteral("long.hdr")), 96, 10);
}
// clang-format on

// show writes a table of a pack, one cell of it is edited, and apply changes that field of that
// file and nothing else; the cells left as show wrote them change nothing, even where the window
// would repair the file, and every name, however awkward, maps back to its own file. --dry-run
// first says so and writes nothing.
void TstHdr::tablesRoundTrip()
{
    QFETCH(QString, format);
    QFETCH(bool, fromStandardInput);
    QFETCH(QString, file);
    QFETCH(QString, rowStart);
    QFETCH(QString, key);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, shown);
    QFETCH(QString, change);
    QFETCH(QByteArray, bytes);

    FixtureFolder dir;
    const FileBytes pack = roundTripPack();
    QVERIFY(makeFiles(dir.path(), pack));
    // QHash keys come in no fixed order, so the names are sorted to give show a stable list.
    QStringList names = pack.keys();
    std::sort(names.begin(), names.end());
    // -- comes before the names, since -minus/LEVL0008.HDR starts with a minus.
    const Finished listed = run(
        dir.path(), QStringList{QStringLiteral("show"), QStringLiteral("--") + format, QStringLiteral("--")} + names);
    QCOMPARE(listed.status, 0);
    QString table = listed.out;
    // Fails here when show did not write the row or the cell as the row expects.
    QVERIFY2(editCell(table, format, rowStart, key, before, after), qPrintable(table));

    // elsewhere is another working folder, so a table read from a path must resolve its names from
    // its own folder, not the working one.
    QTemporaryDir elsewhere;
    const QString tablePath = dir.filePath(QStringLiteral("table.") + format);
    QVERIFY(writeFile(tablePath, table.toUtf8()));
    // A table on standard input is run from the pack's folder, whose names it holds; a table file
    // is run from elsewhere and given by its path.
    const QString folder = fromStandardInput ? dir.path() : elsewhere.path();
    const QString argument = fromStandardInput ? QStringLiteral("-") : tablePath;
    const QByteArray input = fromStandardInput ? table.toUtf8() : QByteArray();

    const Finished dry = run(folder, {QStringLiteral("apply"), QStringLiteral("--dry-run"), argument}, {}, input);
    QCOMPARE(dry.err, QString());
    QCOMPARE(dry.status, 0);
    // A table read from a path names each file with its folder in front; one read from standard
    // input names it as written.
    const QString named = (fromStandardInput ? QString() : dir.path() + u'/') + shown;
    QVERIFY2(dry.out.contains(named + QStringLiteral(":\n") + change + u'\n'), qPrintable(dry.out));
    // Every other file of the pack must read "no change", the odd and short ones included.
    QCOMPARE(dry.out.count(QStringLiteral(": no change\n")), names.size() - 1);
    // --dry-run writes nothing.
    checkPack(dir.path(), pack, {});

    const Finished applied = run(folder, {QStringLiteral("apply"), argument}, {}, input);
    QCOMPARE(applied.err, QString());
    // A real apply prints nothing on success.
    QCOMPARE(applied.out, QString());
    QCOMPARE(applied.status, 0);
    checkPack(dir.path(), pack, {{file, bytes}});
}

// clang-format off
void TstHdr::aTableWithAMistakeTouchesNoFile_data()
{
    QTest::addColumn<QByteArray>("table");
    // error is what standard error must start with after "glimmerdeck-hdr: ".
    QTest::addColumn<QString>("error"); // how standard error starts, after the program's name

    // Adds one row: the case's name, the table bytes and the start of the expected error.
    auto row = [](const char *name, const char *table, const char *error) {
        QTest::newRow(name) << QByteArray(table) << QString::fromUtf8(error);
    };
    // Row numbers count the header line as row 1, so the second data row is row 3.
    row("csv: a value its key does not take, in the last row", "file,fog,spell.blast\r\nLEVL0001.HDR,off,on\r\nLEVL0002.HDR,off,maybe\r\n",
        "table: row 3, column spell.blast: spell.blast takes on or off, not \"maybe\"\n");
    // Bare LF line ends are read as well as CRLF, and 300 is beyond tribes' range.
    row("csv: a number beyond a byte, lines ending in LF", "file,tribes\nLEVL0001.HDR,4\nLEVL0002.HDR,300\n",
        "table: row 3, column tribes: tribes takes a number from 1 to 4, not \"300\"\n");
    // A mistake in the header line is in row 1, with columns counted from 1 for file.
    row("csv: a column no key has", "file,fog,spell.volcanoo\r\nLEVL0001.HDR,off,on\r\n",
        "table: row 1, column 3: no key \"spell.volcanoo\"; did you mean spell.volcano?\n");
    row("csv: a pattern is no column", "file,spell.*\r\nLEVL0001.HDR,off\r\n",
        "table: row 1, column 2: no key \"spell.*\"; \"glimmerdeck-hdr fields\" lists the keys\n");
    row("csv: no file column", "fog\r\non\r\n", "table: row 1: no column \"file\"\n");
    // Column names are matched in any case, so FOG repeats column 2.
    row("csv: a column twice", "file,fog,FOG\r\nLEVL0001.HDR,off,on\r\n", "table: row 1, column 3: \"FOG\" is column 2 already\n");
    row("csv: a row short of a cell", "file,fog,god\r\nLEVL0001.HDR,off,on\r\nLEVL0002.HDR,off\r\n",
        "table: row 3: 2 cells, but the header line has 3\n");
    // An open quote runs to the end of the input.
    row("csv: a quoted cell never closed", "file,fog\r\nLEVL0001.HDR,off\r\n\"LEVL0002.HDR,on\r\n",
        "table: row 3: a quoted cell is not closed\n");
    row("csv: text after a closing quote", "file,fog\r\n\"LEVL0002\".HDR,on\r\n",
        "table: row 2, column 1: text after the closing quote\n");
    row("csv: a row without a file name", "file,fog\r\nLEVL0001.HDR,off\r\n,on\r\n", "table: row 3, column file: no file name\n");
    row("csv: a file named twice", "file,fog\r\nLEVL0001.HDR,off\r\nLEVL0002.HDR,off\r\nLEVL0001.HDR,on\r\n",
        "table: row 4, column file: \"LEVL0001.HDR\" is in row 2 already\n");
    // A name holding % and digits must reach the message unchanged.
    row("csv: a name holding %1 named twice", "file,fog\r\nLEVL%3%1.HDR,off\r\nLEVL%3%1.HDR,on\r\n",
        "table: row 3, column file: \"LEVL%3%1.HDR\" is in row 2 already\n");
    // ./LEVL0001.HDR and LEVL0001.HDR name one file, which is recognised by the file rather than
    // by its spelling.
    row("csv: a file named twice, spelt two ways", "file,fog\r\nLEVL0001.HDR,off\r\nLEVL0002.HDR,off\r\n./LEVL0001.HDR,on\r\n",
        "table: row 4: \"./LEVL0001.HDR\" is the same file as \"LEVL0001.HDR\" of row 2; name each file once\n");
    // A line break inside quotes belongs to the cell, so the next data row is row 3, not row 4.
    row("csv: a quoted line break stays in its row", "file,fog\r\n\"LEVL\r\n.HDR\",off\r\nLEVL0002.HDR,maybe\r\n",
        "table: row 3, column fog: fog takes on or off, not \"maybe\"\n");
    // An empty table has no header line.
    row("csv: nothing at all", "", "table: row 1: no header line (file, then the keys)\n");
    // Without --any-file, apply writes only names of the form LEVL*.HDR.
    row("csv: a file that is no level header", "file,fog\r\nLEVL0001.HDR,off\r\n.bashrc,on\r\n",
        "table: row 3, column file: \".bashrc\" is no level header (LEVL*.HDR); apply writes only those, unless "
        "given --any-file\n");
    // The control characters in the name are shown as escapes; only the start of the message is
    // compared.
    row("csv: a name whose control characters would move the cursor, escaped in the message",
        "file,fog\r\nLEVL0001.HDR,off\r\n\"\r\x1b[1A\x1b[Jnotes\x9b.txt\",on\r\n",
        "table: row 3, column file: \"\\x0D\\x1B[1A\\x1B[Jnotes\\x9B.txt\" is no level header (LEVL*.HDR); ");
    // In a CSV cell, \x00 is the escape of a NUL byte, which a file name cannot hold.
    row("csv: a NUL byte in a name", "file,fog\r\nLEVL0001.HDR,off\r\nLEVL\\x00.HDR,on\r\n",
        "table: row 3, column file: \"LEVL\\x00.HDR\" holds a NUL byte, which no file name can\n");
    // Only a doubled backslash and \xHH are escapes, and any other backslash sequence is refused.
    row("csv: a backslash that is no escape", "file,fog\r\nLEVL0001.HDR,off\r\nLEVL\\0001.HDR,on\r\n",
        "table: row 3, column file: \"\\000\" is no escape: a backslash is written \\\\, a byte \\xHH\n");
    // LEVL0002.HDR holds tribes 7. The table's 6 is outside 1 to 4 and differs from what is
    // stored, so nothing is written, not even LEVL0001.HDR from the row before.
    row("csv: a value set does not write, asked of a file that holds another, after a row that writes",
        "file,fog,tribes\r\nLEVL0001.HDR,off,3\r\nLEVL0002.HDR,on,6\r\n",
        "LEVL0002.HDR: tribes is 7 here, and the table's 6 is outside 1 to 4; nothing written\n");
    row("csv: a value out of range in row 3, after a row that writes",
        "file,fog,landscape\r\nLEVL0001.HDR,off,12\r\nLEVL0002.HDR,on,41\r\n",
        "LEVL0002.HDR: landscape is 40 here, and the table's 41 is outside 0 to 35; nothing written\n");
    // The label { stands for 36 here, as the message shows, one above landscape's range.
    row("csv: a landscape by the label a pack cell shows, outside set's range", "file,landscape\r\nLEVL0002.HDR,{\r\n",
        "LEVL0002.HDR: landscape is 40 here, and the table's 36 is outside 0 to 35; nothing written\n");
    // JSON rows count from 1 at the first object. fog must be a boolean or a word, and 1 is
    // neither.
    row("json: a number for true or false",
        "[{\"file\": \"LEVL0001.HDR\", \"fields\": {\"fog\": false}}, {\"file\": \"LEVL0002.HDR\", \"fields\": {\"fog\": 1}}]",
        "table: row 2, key fog: fog takes true or false, not 1\n");
    row("json: a key not there", "[{\"file\": \"LEVL0001.HDR\", \"fields\": {\"spell.volcanoo\": true}}]",
        "table: row 1, key spell.volcanoo: no key \"spell.volcanoo\"; did you mean spell.volcano?\n");
    row("json: true for a number", "[{\"file\": \"LEVL0001.HDR\", \"fields\": {\"landscape\": true}}]",
        "table: row 1, key landscape: landscape takes a number from 0 to 35, not true\n");
    row("json: a fraction", "[{\"file\": \"LEVL0001.HDR\", \"fields\": {\"landscape\": 1.5}}]",
        "table: row 1, key landscape: landscape takes a number from 0 to 35, not 1.5\n");
    row("json: a number beyond a byte", "[{\"file\": \"LEVL0001.HDR\", \"fields\": {\"script.vuziv\": 256}}]",
        "table: row 1, key script.vuziv: script.vuziv takes a number from 0 to 255, not 256\n");
    // A single object outside an array is still read, as row 1.
    row("json: a word a key does not take", "  {\"file\": \"LEVL0001.HDR\", \"fields\": {\"god\": \"maybe\"}}",
        "table: row 1, key god: god takes on or off, not \"maybe\"\n");
    row("json: no file", "[{\"file\": \"LEVL0001.HDR\"}, {\"fields\": {}}]", "table: row 2: not an object with a \"file\" name\n");
    row("json: fields that are no object", "[{\"file\": \"LEVL0001.HDR\", \"fields\": [1]}]",
        "table: row 1, key fields: not an object of keys and values\n");
    row("json: a file named twice", "[{\"file\": \"LEVL0002.HDR\"}, {\"file\": \"LEVL0002.HDR\"}]",
        "table: row 2, key file: \"LEVL0002.HDR\" is in row 1 already\n");
    // Qt's own JSON objects would merge the two fog entries into one; the program must see both
    // and refuse.
    row("json: a key given twice, as Qt would merge it",
        "[{\"file\": \"LEVL0001.HDR\", \"fields\": {\"fog\": false}},\n"
        " {\"file\": \"LEVL0002.HDR\", \"fields\": {\"fog\": true, \"god\": true, \"fog\": false}}]",
        "table: row 2, key fog: given twice in one object\n");
    row("json: a key given twice, spelt with an escape",
        "{\"file\": \"LEVL0001.HDR\", \"fields\": {\"fog\": true, \"f\\u006fg\": false}}",
        "table: row 1, key fog: given twice in one object\n");
    row("json: the file given twice", "[{\"file\": \"LEVL0001.HDR\", \"file\": \"LEVL0002.HDR\"}]",
        "table: row 1, key file: given twice in one object\n");
    // Keys that differ only in case are one key.
    row("json: a key given twice in two cases",
        "[{\"file\": \"LEVL0001.HDR\", \"fields\": {\"fog\": false, \"FOG\": true}}]",
        "table: row 1, key fog: the same key as \"FOG\", given already\n");
    row("json: a surrogate that stands for no byte", "[{\"file\": \"LEVL\\udc41.HDR\", \"fields\": {\"fog\": false}}]",
        "table: row 1, key file: \\udc41 stands for no byte of a name (\\udc80 to \\udcff do)\n");
    row("json: a NUL byte in a name", "[{\"file\": \"LEVL0001.HDR\"}, {\"file\": \"LEVL\\u0000.HDR\"}]",
        "table: row 2, key file: \"LEVL\\x00.HDR\" holds a NUL byte, which no file name can\n");
    row("json: a file that is no level header, named by its control characters",
        "[{\"file\": \"LEVL0001.HDR\"}, {\"file\": \"\\u001b]0;title\\u0007\\u202e.txt\"}]",
        "table: row 2, key file: \"\\x1B]0;title\\x07\\xE2\\x80\\xAE.txt\" is no level header (LEVL*.HDR); ");
    // For broken JSON, only the start of the message is fixed.
    row("json: broken", "[{\"file\": \"LEVL0001.HDR\",", "table: not JSON: ");
}
// clang-format on

// Every row, key, value and file name is checked, against the file it names too, before any file
// is opened to write: a mistake anywhere names its row and column, exits 2 and leaves every file as
// it was, time stamps too. Names and values from the table are shown with control characters
// escaped.
void TstHdr::aTableWithAMistakeTouchesNoFile()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, error);

    FixtureFolder dir;
    QVERIFY(makeFixtures(dir.path()));
    const FileBytes headers{{QStringLiteral("LEVL0001.HDR"), plainHeader()},
                            {QStringLiteral("LEVL0002.HDR"), oddHeader()}};
    QVERIFY(makeFiles(dir.path(), headers));
    // The times are set far in the past, so any write, even of the same bytes, would move them.
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    for (auto it = headers.begin(); it != headers.end(); ++it)
        QCOMPARE(::utimensat(AT_FDCWD, nativeName(dir.filePath(it.key())).constData(), past, 0), 0);
    QVERIFY(writeFile(dir.filePath(QStringLiteral("table")), table));

    // The same table is tried for real and with --dry-run, and both must refuse in the same way.
    for (const QStringList &options : {QStringList{}, QStringList{QStringLiteral("--dry-run")}}) {
        const Finished finished =
            run(dir.path(), QStringList{QStringLiteral("apply")} + options + QStringList{QStringLiteral("table")});
        QCOMPARE(finished.status, 2);
        QCOMPARE(finished.out, QString());
        QVERIFY2(finished.err.startsWith(QStringLiteral("glimmerdeck-hdr: ") + error), qPrintable(finished.err));
        QCOMPARE(finished.err.count(u'\n'), 1);
        // The final line break is chopped before the check, since holdsControl counts it as a
        // control.
        QVERIFY2(!holdsControl(finished.err.chopped(1)), qPrintable(finished.err));
    }
    // The fixtures, the two headers and the headers' times must all be as made.
    checkFiles(dir.path(), {});
    checkPack(dir.path(), headers, {});
    for (auto it = headers.begin(); it != headers.end(); ++it)
        QCOMPARE(modified(dir.filePath(it.key())), qint64(past[1].tv_sec));
}

// A file that cannot be read is reported with the system's reason, after every row was checked;
// the files after it are still written, and the exit status is 1.
void TstHdr::applyGoesOnPastAFileThatFails()
{
    FixtureFolder dir;
    // LEVL0002.HDR is not created, so the second data row names a file that cannot be read.
    const FileBytes headers{{QStringLiteral("LEVL0001.HDR"), plainHeader()},
                            {QStringLiteral("LEVL0003.HDR"), plainHeader()},
                            {QStringLiteral("LEVL0004.HDR"), oddHeader()}};
    QVERIFY(makeFiles(dir.path(), headers));
    // LEVL0004.HDR is the odd header, and the table gives back its stored tribes 7 and fog on.
    // Since 7 is what the file holds, the out-of-range value is no mistake, and the file stays as
    // it is.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("table.csv")),
                      "file,tribes,fog\r\nLEVL0001.HDR,3,off\r\nLEVL0002.HDR,3,"
                      "on\r\nLEVL0003.HDR,3,off\r\nLEVL0004.HDR,7,on\r\n"));

    const Finished finished =
        run(dir.path(), {QStringLiteral("apply"), QStringLiteral("--csv"), QStringLiteral("table.csv")});
    QCOMPARE(finished.status, 1);
    // The missing file is the only line on standard error.
    QCOMPARE(finished.err, QStringLiteral("glimmerdeck-hdr: LEVL0002.HDR: ") + reason(ENOENT) + u'\n');
    // fog off turns byte 98 from 0x81 to 0x80 in LEVL0001.HDR and LEVL0003.HDR; the latter is
    // written although the row before it failed.
    const QByteArray fogOff = withBit(plainHeader(), 98, 0x01, false);
    checkPack(dir.path(), headers,
              {{QStringLiteral("LEVL0001.HDR"), fogOff}, {QStringLiteral("LEVL0003.HDR"), fogOff}});
    // The failed file is not created by the attempt.
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("LEVL0002.HDR"))));
}

// clang-format off
void TstHdr::applyWritesOnlyHeadersInsideItsFolder_data()
{
    QTest::addColumn<QString>("tableAt"); // beside pack/ and outside/, run from there; "-": standard input, run from pack/
    QTest::addColumn<QString>("table");   // "@" stands for the real path of the folder holding pack/
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("noOpenat2"); // run as on a kernel without openat2
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errHas"); // empty: standard error is empty
    QTest::addColumn<FileBytes>("written");

    // Most rows keep the table in pack/, so pack/ is the folder that bounds the writes.
    const QString inPack = QStringLiteral("pack/table.csv");
    const QString input = QStringLiteral("-");
    const QStringList none;
    const QStringList anyFile{QStringLiteral("--any-file")};
    const QByteArray fogOff = withBit(plainHeader(), 98, 0x01, false);
    const QByteArray fogOn = withBit(plainHeader(), 98, 0x01, true);
    // The tail shared by the messages for names that lead out of pack/.
    const QString outside = QStringLiteral("\" lies outside \"pack/\", the table's folder; apply writes only inside it, "
                                           "unless given --any-file");
    // Each table has the header line file,fog followed by the rows given.
    auto csv = [](const char *rows) { return QStringLiteral("file,fog\r\n") + QString::fromUtf8(rows); };

    // ../outside/ climbs out of pack/, and the run is refused before the valid row 2 is written.
    QTest::newRow("up and out of the folder")
        << inPack << csv("LEVL0001.HDR,off\r\n../outside/LEVL0009.HDR,off\r\n") << none << false << 2
        << QStringLiteral("pack/table.csv: row 3: \"../outside/LEVL0009.HDR") + outside << FileBytes{};
    // A name that fails both checks is reported as no header.
    QTest::newRow("a file that is no header, out of the folder")
        << inPack << csv("LEVL0001.HDR,off\r\n../../outside/.bashrc,on\r\n") << none << false << 2
        << QStringLiteral("row 3, column file: \"../../outside/.bashrc\" is no level header") << FileBytes{};
    // An absolute path into outside/ is refused, even with --dry-run.
    QTest::newRow("an absolute path elsewhere, with --dry-run")
        << inPack << csv("LEVL0001.HDR,off\r\n@/outside/LEVL0009.HDR,off\r\n") << QStringList{"--dry-run"} << false
        << 2 << QStringLiteral("/outside/LEVL0009.HDR") + outside << FileBytes{};
    // pack/LEVL0009.HDR is a link to ../outside/LEVL0009.HDR: its name lies inside pack/ but its
    // file does not, and it is refused.
    QTest::newRow("a link that leads out")
        << inPack << csv("LEVL0001.HDR,off\r\nLEVL0009.HDR,off\r\n") << none << false << 2
        << QStringLiteral("row 3: \"LEVL0009.HDR") + outside << FileBytes{};
    // The same row, with openat2 failing with ENOSYS, must still be refused.
    QTest::newRow("a link that leads out, without openat2")
        << inPack << csv("LEVL0001.HDR,off\r\nLEVL0009.HDR,off\r\n") << none << true << 2
        << QStringLiteral("row 3: \"LEVL0009.HDR") + outside << FileBytes{};
    // sub/../../ climbs from pack/ to the folder above it and into outside/, and is refused
    // without openat2 too.
    QTest::newRow("up and out, without openat2")
        << inPack << csv("LEVL0001.HDR,off\r\nsub/../../outside/LEVL0009.HDR,off\r\n") << none << true << 2
        << QStringLiteral("row 3: \"sub/../../outside/LEVL0009.HDR") + outside << FileBytes{};
    QTest::newRow("a file that is no header")
        << inPack << csv("LEVL0001.HDR,off\r\nnotes.txt,on\r\n") << none << false << 2
        << QStringLiteral("pack/table.csv: row 3, column file: \"notes.txt\" is no level header (LEVL*.HDR); apply "
                          "writes only those, unless given --any-file")
        << FileBytes{};
    // An absolute name inside pack/ and a name in a subfolder are accepted. LEVL0002.HDR already
    // has fog on and stays as it was.
    QTest::newRow("an absolute name inside, and a subfolder")
        << inPack << csv("@/pack/LEVL0001.HDR,off\r\nsub/LEVL0003.HDR,off\r\nLEVL0002.HDR,on\r\n") << none << false
        << 0 << QString() << FileBytes{{"pack/LEVL0001.HDR", fogOff}, {"pack/sub/LEVL0003.HDR", fogOff}};
    QTest::newRow("an absolute name inside, and a subfolder, without openat2")
        << inPack << csv("@/pack/LEVL0001.HDR,off\r\nsub/LEVL0003.HDR,off\r\nLEVL0002.HDR,on\r\n") << none << true
        << 0 << QString() << FileBytes{{"pack/LEVL0001.HDR", fogOff}, {"pack/sub/LEVL0003.HDR", fogOff}};
    // The table lies in link/, a link to pack/, and names through link/ reach pack/'s files, which
    // are written.
    QTest::newRow("a table in a folder reached through a link")
        << "link/table.csv" << csv("@/link/LEVL0001.HDR,off\r\nLEVL0002.HDR,off\r\n") << none << false << 0
        << QString() << FileBytes{{"pack/LEVL0001.HDR", fogOff}, {"pack/LEVL0002.HDR", fogOff}};
    // --any-file lifts both rules: a file outside and two files that are no headers are written,
    // each padded to 616 bytes with fog's bit 0x01 of byte 98 set.
    QTest::newRow("--any-file: a file elsewhere and files that are no headers")
        << inPack << csv("../outside/LEVL0009.HDR,off\r\nnotes.txt,on\r\n../outside/.bashrc,on\r\n") << anyFile
        << false << 0 << QString()
        << FileBytes{{"outside/LEVL0009.HDR", fogOff},
                     {"pack/notes.txt", withBit(padded("a note\n"), 98, 0x01, true)},
                     {"outside/.bashrc", withBit(padded("alias ls=rm\n"), 98, 0x01, true)}};
    // From standard input, names resolve from the working folder, here pack/.
    QTest::newRow("standard input: names from the working folder")
        << input << csv("LEVL0001.HDR,off\r\nsub/LEVL0003.HDR,off\r\n") << none << false << 0 << QString()
        << FileBytes{{"pack/LEVL0001.HDR", fogOff}, {"pack/sub/LEVL0003.HDR", fogOff}};
    // With standard input, the bound is the current folder, and the message says so.
    QTest::newRow("standard input: only inside the working folder")
        << input << csv("LEVL0001.HDR,off\r\n../outside/LEVL0009.HDR,off\r\n") << none << false << 2
        << QStringLiteral("-: row 3: \"../outside/LEVL0009.HDR\" lies outside the current folder, the table's folder")
        << FileBytes{};
    QTest::newRow("standard input: only headers")
        << input << csv("LEVL0001.HDR,off\r\nnotes.txt,on\r\n") << none << false << 2
        << QStringLiteral("-: row 3, column file: \"notes.txt\" is no level header") << FileBytes{};
    QTest::newRow("standard input: --any-file")
        << input << csv("../outside/LEVL0009.HDR,off\r\n") << anyFile << false << 0 << QString()
        << FileBytes{{"outside/LEVL0009.HDR", fogOff}};
    // pack/LEVL0008.HDR is a link to LEVL0001.HDR beside it, so both rows name one file.
    QTest::newRow("a file named again through a link")
        << inPack << csv("LEVL0001.HDR,on\r\nLEVL0008.HDR,off\r\n") << none << false << 2
        << QStringLiteral("row 3: \"LEVL0008.HDR\" is the same file as \"LEVL0001.HDR\" of row 2") << FileBytes{};
    QTest::newRow("a file named again by its absolute path")
        << inPack << csv("LEVL0001.HDR,off\r\nLEVL0002.HDR,off\r\n@/pack/LEVL0001.HDR,on\r\n") << none << false
        << 2 << QStringLiteral("/pack/LEVL0001.HDR\" is the same file as \"LEVL0001.HDR\" of row 2") << FileBytes{};
    QTest::newRow("a file named again, with --any-file")
        << inPack << csv("LEVL0001.HDR,on\r\n./LEVL0001.HDR,off\r\n") << anyFile << false << 2
        << QStringLiteral("row 3: \"./LEVL0001.HDR\" is the same file as \"LEVL0001.HDR\" of row 2") << FileBytes{};
    // pack/pack/LEVL0001.HDR exists, so these names would resolve; the run is still refused
    // because every name repeats the table's folder.
    QTest::newRow("every name starting with the table's own folder")
        << inPack << csv("pack/LEVL0001.HDR,off\r\npack/LEVL0002.HDR,off\r\n") << none << false << 2
        << QStringLiteral("pack/table.csv: every file name starts with \"pack/\", the table's own folder, but names "
                          "are taken from that folder already; write them as from there (LEVL0001.HDR)")
        << FileBytes{};
    // The same refusal holds with --any-file.
    QTest::newRow("every name starting with the table's own folder, with --any-file")
        << inPack << csv("pack/LEVL0001.HDR,off\r\n") << anyFile << false << 2
        << QStringLiteral("every file name starts with \"pack/\"") << FileBytes{};
}
// clang-format on

// A table writes only level headers inside its own folder, whichever way a name tries to lead out,
// and refuses before any write; --any-file lifts that for a table of one's own. A file named twice
// in other spellings is refused either way.
void TstHdr::applyWritesOnlyHeadersInsideItsFolder()
{
    QFETCH(QString, tableAt);
    QFETCH(QString, table);
    QFETCH(QStringList, options);
    QFETCH(bool, noOpenat2);
    QFETCH(int, status);
    QFETCH(QString, errHas);
    QFETCH(FileBytes, written);
    // With AuditArch 0 the filter would let openat2 through, so these rows could not run as
    // described.
    if (noOpenat2 && AuditArch == 0)
        QSKIP("no system call filter for this architecture here");

    QTemporaryDir dir;
    // canonicalPath resolves any links in the temporary folder's path, so "@" becomes the real
    // path the rows' messages expect.
    const QString root = QDir(dir.path()).canonicalPath();
    // notes.txt and .bashrc are short texts, not headers; pack/pack/LEVL0001.HDR serves the rows
    // whose names repeat pack/.
    const FileBytes files{{QStringLiteral("pack/LEVL0001.HDR"), plainHeader()},
                          {QStringLiteral("pack/LEVL0002.HDR"), plainHeader()},
                          {QStringLiteral("pack/sub/LEVL0003.HDR"), plainHeader()},
                          {QStringLiteral("pack/notes.txt"), "a note\n"},
                          {QStringLiteral("pack/pack/LEVL0001.HDR"), plainHeader()},
                          {QStringLiteral("outside/LEVL0009.HDR"), plainHeader()},
                          {QStringLiteral("outside/.bashrc"), "alias ls=rm\n"}};
    QVERIFY(makeFiles(root, files));
    // Three links: pack/LEVL0008.HDR to LEVL0001.HDR beside it, pack/LEVL0009.HDR out to
    // outside/LEVL0009.HDR, and link to pack.
    for (const auto &[target, at] :
         {std::pair{"LEVL0001.HDR", "pack/LEVL0008.HDR"}, std::pair{"../outside/LEVL0009.HDR", "pack/LEVL0009.HDR"},
          std::pair{"pack", "link"}})
        QCOMPARE(::symlink(target, QFile::encodeName(root + u'/' + QLatin1StringView(at)).constData()), 0);
    // Every @ in the table becomes the real root path.
    table.replace(u'@', root);
    const bool fromInput = tableAt == u"-";
    if (!fromInput)
        QVERIFY(writeFile(root + u'/' + tableAt, table.toUtf8()));

    // A table on standard input is run from pack/; a table file is run from the root and given by
    // its relative path.
    const Finished finished =
        run(root + (fromInput ? QStringLiteral("/pack") : QString()),
            QStringList{QStringLiteral("apply")} + options + QStringList{tableAt},
            noOpenat2 ? withoutOpenat2 : std::function<void()>(), fromInput ? table.toUtf8() : QByteArray());
    QCOMPARE(finished.status, status);
    if (errHas.isEmpty())
        QCOMPARE(finished.err, QString());
    // With errHas empty this check passes for any output, and the empty-error check above does the
    // work.
    QVERIFY2(finished.err.contains(errHas), qPrintable(finished.err));
    // A refusal prints nothing on standard output and one error line.
    if (status == 2) {
        QCOMPARE(finished.out, QString());
        QCOMPARE(finished.err.count(u'\n'), 1);
    }
    // Only the files listed in written may differ from what makeFiles wrote.
    checkPack(root, files, written);
}

// Headers named with control characters: C0 ones that move the cursor and clear the screen, the
// bidirectional controls that reorder a line, and a C1 control and DEL.
const QString CursorName = QStringLiteral("LEVL\r\x1b[4A\x1b[J.HDR");
// U+202E is a right-to-left override and U+2066 a left-to-right isolate, both of which reorder
// what follows on a line.
const QString BidiName = QStringView(u"LEVL\u202e\u2066.HDR").toString();
// U+0085 is a C1 control and U+007F is DEL.
const QString C1Name = QStringView(u"LEVL\u0085\u007f.HDR").toString();

// clang-format off
void TstHdr::controlCharactersNeverReachTheTerminal_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("outHas");
    QTest::addColumn<QString>("errHas"); // empty: standard error is empty

    // The expected escapes write each UTF-8 byte of a control as \xHH, so the names come out in
    // plain ASCII.
    const QString cursor = QStringLiteral("LEVL\\x0D\\x1B[4A\\x1B[J.HDR");
    const QString bidi = QStringLiteral("LEVL\\xE2\\x80\\xAE\\xE2\\x81\\xA6.HDR");
    const QString c1 = QStringLiteral("LEVL\\xC2\\x85\\x7F.HDR");
    // This name is never written to the folder, so it can only be reported.
    const QString missing = QStringLiteral("LEVL\x1b[2J\r.HDR");

    // Each of the three names appears escaped in the text output.
    QTest::newRow("show") << QStringList{"show", CursorName, BidiName, C1Name} << QByteArray() << 0
                          << QStringList{cursor + ":\nspell.blast = on\n", "\n" + bidi + ":\n", "\n" + c1 + ":\n"}
                          << QString();
    QTest::newRow("show --csv") << QStringList{"show", "--csv", CursorName, BidiName, C1Name} << QByteArray() << 0
                                << QStringList{"\r\n" + cursor + ",on,", "\r\n" + bidi + ",on,", "\r\n" + c1 + ",on,"}
                                << QString();
    QTest::newRow("show --json, in JSON's own escapes")
        << QStringList{"show", "--json", CursorName, BidiName, C1Name} << QByteArray() << 0
        << QStringList{"{\"file\": \"LEVL\\u000d\\u001b[4A\\u001b[J.HDR\"", "{\"file\": \"LEVL\\u202e\\u2066.HDR\"",
                       "{\"file\": \"LEVL\\u0085\\u007f.HDR\""}
        << QString();
    QTest::newRow("set --dry-run") << QStringList{"set", "--dry-run", "-s", "fog=off", CursorName, BidiName}
                                   << QByteArray() << 0
                                   << QStringList{cursor + ":\nfog: on -> off\n" + bidi + ":\nfog: on -> off\n"}
                                   << QString();
    // Names in a CSV table are given in their escaped form, and apply maps them back to the files
    // written above.
    QTest::newRow("apply --dry-run of a CSV table")
        << QStringList{"apply", "--dry-run", "-"}
        << ("file,fog\r\nLEVL0001.HDR,on\r\n" + cursor.toUtf8() + ",off\r\n" + c1.toUtf8() + ",off\r\n") << 0
        << QStringList{"LEVL0001.HDR: no change\n" + cursor + ":\nfog: on -> off\n" + c1 + ":\nfog: on -> off\n"}
        << QString();
    QTest::newRow("apply --dry-run of a JSON table")
        << QStringList{"apply", "--dry-run", "-"}
        << QByteArray("[{\"file\": \"LEVL\\u000d\\u001b[4A\\u001b[J.HDR\", \"fields\": {\"fog\": false}},"
                      " {\"file\": \"LEVL\\u202e\\u2066.HDR\", \"fields\": {\"god\": true}}]")
        << 0 << QStringList{cursor + ":\nfog: on -> off\n" + bidi + ":\ngod: off -> on\n"} << QString();
    // Names in error messages are escaped in the same way.
    QTest::newRow("a file that cannot be read, given") << QStringList{"show", missing} << QByteArray() << 1
                                                       << QStringList{}
                                                       << "LEVL\\x1B[2J\\x0D.HDR: " + reason(ENOENT);
    QTest::newRow("a file that cannot be read, from a table")
        << QStringList{"apply", "--json", "-"} << QByteArray("[{\"file\": \"LEVL\\u001b[2J\\r.HDR\"}]") << 1
        << QStringList{} << "LEVL\\x1B[2J\\x0D.HDR: " + reason(ENOENT);
    // A value holding an escape character is escaped in the message too.
    QTest::newRow("a value a key does not take")
        << QStringList{"apply", "-"} << QByteArray("file,fog\r\nLEVL0001.HDR,\x1b[2Jon\r\n") << 2 << QStringList{}
        << "-: row 2, column fog: fog takes on or off, not \"\\x1B[2Jon\"";
    QTest::newRow("a key that is not there")
        << QStringList{"apply", "-"} << QByteArray("[{\"file\": \"LEVL0001.HDR\", \"fields\": {\"f\\u009bog\": 1}}]")
        << 2 << QStringList{} << "-: row 1, key f\\xC2\\x9Bog: no key \"f\\xC2\\x9Bog\"";
}
// clang-format on

// Names and values from files and tables reach standard output and error with their control
// characters escaped, in every output and message, so that no name can move, clear or reorder
// what a terminal shows.
void TstHdr::controlCharactersNeverReachTheTerminal()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(QStringList, outHas);
    QFETCH(QString, errHas);

    QTemporaryDir dir;
    // Four headers: three named with controls, and LEVL0001.HDR for the CSV row that changes
    // nothing.
    for (const QString &name : {CursorName, BidiName, C1Name, QStringLiteral("LEVL0001.HDR")})
        QVERIFY(writeFile(dir.filePath(name), plainHeader()));
    const Finished finished = run(dir.path(), arguments, {}, input);
    QCOMPARE(finished.status, status);
    QVERIFY(finished.utf8);
    for (const QString &text : outHas)
        QVERIFY2(finished.out.contains(text), qPrintable(text + QStringLiteral(" in:\n") + finished.out));
    if (errHas.isEmpty())
        QCOMPARE(finished.err, QString());
    QVERIFY2(finished.err.contains(errHas), qPrintable(finished.err));
    QString lines = finished.out + finished.err;
    // CSV rows end in CRLF and every output in line breaks, so those are taken out first; what
    // remains must hold no control at all.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).remove(u'\n');
    QVERIFY2(!holdsControl(lines), qPrintable(finished.out + finished.err));
}

// The notes on an alliance whose bits disagree say what the editing model does when it loads the
// file: a new window, whose boxes are not ticked, sets both bits on for a first bit alone; after a
// level whose box was ticked, it sets both bits off for a second bit alone.
void TstHdr::notesSayWhatTheWindowDoes()
{
    FixtureFolder dir;
    // firstAlone holds blue-red's first bit, 0x02 of byte 92, without its second. secondAlone
    // holds the second, 0x01 of byte 93, alone.
    const QByteArray firstAlone = headerBytes({{88, 3}, {92, 0x02}});
    const QByteArray secondAlone = headerBytes({{88, 3}, {93, 0x01}});
    QVERIFY(writeFile(dir.filePath(QStringLiteral("first.hdr")), firstAlone));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("second.hdr")), secondAlone));
    const Finished finished =
        run(dir.path(), {QStringLiteral("show"), QStringLiteral("first.hdr"), QStringLiteral("second.hdr")});
    QCOMPARE(finished.status, 0);
    // The first-bit note says the window shows the alliance on and that a new window sets both
    // bits.
    QVERIFY(finished.out.contains(QStringLiteral("the window shows it on, and when it loads the file while the box is "
                                                 "not ticked (as in a new window) it sets both bits on\n")));
    QVERIFY(finished.out.contains(QStringLiteral("the window shows it off, and when it loads the file while the box "
                                                 "is ticked (by the level shown before) it sets both bits off\n")));

    // A new model loading firstAlone sets the missing second bit, so byte 93 gains 0x01.
    EditorModel fresh;
    fresh.showLoaded(headerOf(firstAlone));
    QCOMPARE(QByteArray(fresh.header().bytes().data(), 616), withBit(firstAlone, 93, 0x01, true));

    // After a level with both bits on, loading secondAlone clears that second bit instead.
    EditorModel after;
    after.showLoaded(headerOf(headerBytes({{88, 3}, {92, 0x02}, {93, 0x01}})));
    after.showLoaded(headerOf(secondAlone));
    QCOMPARE(QByteArray(after.header().bytes().data(), 616), withBit(secondAlone, 93, 0x01, false));

    // A new model leaves a lone second bit as it is.
    EditorModel untouched;
    untouched.showLoaded(headerOf(secondAlone));
    QCOMPARE(QByteArray(untouched.header().bytes().data(), 616), secondAlone);
}

// The tests drive a program and the model with no window, so the test runs without a GUI
// application.
QTEST_GUILESS_MAIN(TstHdr)
#include "tst_hdr.moc"
