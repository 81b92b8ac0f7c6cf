// SPDX-License-Identifier: MIT
#include "commands.h"

#include "filename.h"
#include "headerfile.h"
#include "levelheader.h"
#include "rules.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>

namespace {

using HeaderFile::IfMissing;

// Gathered output is written once it reaches this size, so that memory stays small for any
// number of files while the number of writes stays a handful.
constexpr size_t FlushSize = 1 << 16;

// Writes every byte, or returns the errno value of the call that failed.
int writeAll(int fd, std::string_view bytes)
{
    const char *p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return EIO;
        p += n;
        left -= size_t(n);
    }
    return 0;
}

constexpr char Hex[] = "0123456789abcdef";

// Which bytes may start a character that a JSON string holds escaped: quotes, backslashes and
// control characters, and the first bytes of DEL, of the C1 controls (0xC2) and of the
// bidirectional controls (0xE2), which could move or hide text on a terminal.
constexpr std::array<bool, 256> NeedsEscape = [] {
    std::array<bool, 256> needs{};
    for (int c = 0; c < 0x20; ++c)
        needs[size_t(c)] = true;
    needs['"'] = needs['\\'] = needs[0x7F] = needs[0xC2] = needs[0xE2] = true;
    return needs;
}();

// Whether any of the eight bytes in word may need escaping, found for all eight at once: a byte
// below 0x20, or one equal to a byte NeedsEscape marks, leaves its high bit in these differences.
bool anyNeedsEscape(quint64 word)
{
    constexpr quint64 Ones = 0x0101010101010101, Highs = 0x8080808080808080;
    const auto hasZero = [](quint64 x) { return (x - Ones) & ~x & Highs; };
    return ((word - Ones * 0x20) & ~word & Highs) || hasZero(word ^ (Ones * '"')) || hasZero(word ^ (Ones * '\\'))
           || hasZero(word ^ (Ones * 0x7F)) || hasZero(word ^ (Ones * 0xC2)) || hasZero(word ^ (Ones * 0xE2));
}

// How many bytes the character at i of UTF-8 text takes when a JSON string holds it escaped, or 0;
// its code point in codePoint.
size_t escapedLength(std::string_view text, size_t i, char32_t &codePoint)
{
    const auto byte = [&](size_t k) { return k < text.size() ? quint8(text[k]) : 0; };
    const quint8 u = byte(i);
    codePoint = u;
    if (u < 0x20 || u == '"' || u == '\\' || u == 0x7F)
        return 1;
    if (u == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F) {
        codePoint = byte(i + 1);
        return 2;
    }
    if (u == 0xE2 && (byte(i + 1) & 0xC0) == 0x80 && (byte(i + 2) & 0xC0) == 0x80) {
        codePoint = char32_t(u & 0x0F) << 12 | char32_t(byte(i + 1) & 0x3F) << 6 | (byte(i + 2) & 0x3F);
        return FileName::isControl(codePoint) ? 3 : 0;
    }
    return 0;
}

// The text as the inside of a JSON string: quotes, backslashes and control characters escaped.
void appendJsonEscaped(std::string &out, std::string_view text)
{
    size_t plain = 0;
    for (size_t i = 0;;) {
        for (quint64 word; i + 8 <= text.size(); i += 8) {
            std::memcpy(&word, text.data() + i, 8);
            if (anyNeedsEscape(word))
                break;
        }
        while (i < text.size() && !NeedsEscape[quint8(text[i])])
            ++i;
        if (i == text.size()) {
            out.append(text.data() + plain, i - plain);
            return;
        }
        char32_t c = 0;
        const size_t length = escapedLength(text, i, c);
        if (length == 0) {
            ++i;
            continue;
        }
        out.append(text.data() + plain, i - plain);
        if (c == '"' || c == '\\') {
            const char escaped[] = {'\\', char(c)};
            out.append(escaped, sizeof escaped);
        } else {
            const char escaped[] = {'\\', 'u', Hex[c >> 12], Hex[(c >> 8) & 0xF], Hex[(c >> 4) & 0xF], Hex[c & 0xF]};
            out.append(escaped, sizeof escaped);
        }
        i += length;
        plain = i;
    }
}

void appendJsonString(std::string &out, std::string_view text)
{
    out += '"';
    appendJsonEscaped(out, text);
    out += '"';
}

// Appends a name made of printable ASCII alone without a backslash, which every output writes as
// it is, quoted as a JSON string with quoted set; false, appending nothing, for any other name.
bool appendPlainAscii(std::string &out, const QString &path, bool quoted)
{
    const auto *chars = reinterpret_cast<const char16_t *>(path.constData());
    const auto length = size_t(path.size());
    for (size_t i = 0; i < length; ++i)
        if (chars[i] < 0x20 || chars[i] >= 0x7F || chars[i] == '\\' || (quoted && chars[i] == '"'))
            return false;
    const size_t start = out.size();
    out.resize(start + length + (quoted ? 2 : 0));
    char *p = out.data() + start;
    if (quoted)
        *p++ = '"';
    for (size_t i = 0; i < length; ++i)
        *p++ = char(chars[i]);
    if (quoted)
        *p = '"';
    return true;
}

// A file name as a JSON string that stays valid UTF-8: a byte of the name that is not UTF-8 is
// written \udcXX, the lone surrogate that a reader mapping such surrogates back to bytes (as
// Python's surrogateescape does) turns into the byte again.
void appendJsonName(std::string &out, const QString &path)
{
    if (appendPlainAscii(out, path, true))
        return;
    out += '"';
    qsizetype plain = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        const int byte = i < path.size() ? FileName::byteAt(path, i) : -1;
        if (i < path.size() && byte < 0)
            continue;
        const QByteArray utf8 = QStringView(path).mid(plain, i - plain).toUtf8();
        appendJsonEscaped(out, std::string_view(utf8.constData(), size_t(utf8.size())));
        if (byte >= 0) {
            const char escaped[] = {'\\', 'u', 'd', 'c', Hex[byte >> 4], Hex[byte & 0xF]};
            out.append(escaped, sizeof escaped);
        }
        plain = i + 1;
    }
    out += '"';
}

// A file name as plain text shows it, escaped so that it maps back to one name: its bytes that are
// not UTF-8 and of control characters as \xFF, a backslash as \\.
void appendPath(std::string &out, const QString &path)
{
    if (appendPlainAscii(out, path, false))
        return;
    const QByteArray utf8 = FileName::escaped(path).toUtf8();
    out.append(utf8.constData(), size_t(utf8.size()));
}

// The text around each value of show, worked out once: for a field in listing order, what comes
// before its number, or the whole entry for each of its two values when it is on or off. Filling
// in a file is then one append per field.
struct Fragments
{
    std::array<std::string, FieldCount> before;
    std::array<std::string, FieldCount> off;
    std::array<std::string, FieldCount> on;
    std::array<int, FieldCount> offset;
    std::array<quint8, FieldCount> mask;
    std::array<std::string, 256> landscapeLabel; // for text, the label after a scheme's number
    size_t longest;                              // the most that appendFields writes

    // Pieces of `KEY = VALUE` lines, or with json of the "fields" object's members.
    explicit Fragments(bool json)
    {
        for (size_t n = 0; n < FieldText::Order.size(); ++n) {
            const Field &f = Fields[FieldText::Order[n]];
            const std::string key(f.key);
            before[n] = json ? (n ? ", \"" : "\"") + key + "\": " : key + " = ";
            off[n] = before[n] + (json ? "false" : "off\n");
            on[n] = before[n] + (json ? "true" : "on\n");
            offset[n] = f.offset;
            mask[n] = f.mask;
        }
        size_t label = 0;
        if (!json)
            for (int scheme = 0; scheme < 256; ++scheme) {
                landscapeLabel[size_t(scheme)] = " (" + Rules::landscapeLabel(scheme).toStdString() + ')';
                label = std::max(label, landscapeLabel[size_t(scheme)].size());
            }
        longest = 0;
        for (size_t n = 0; n < FieldCount; ++n)
            longest += std::max({on[n].size(), off[n].size(), before[n].size() + 3 + label + 1});
    }

    // Each field's value read from its byte as Rules::value reads it: a bit field by its (first)
    // bit, any other by the whole byte. The text is written in place, into room for the longest.
    void appendFields(std::string &out, const LevelHeader &header, bool json) const
    {
        const auto *bytes = reinterpret_cast<const quint8 *>(header.bytes().data());
        const size_t start = out.size();
        out.resize(start + longest);
        char *p = out.data() + start;
        const auto put = [&p](const std::string &text) {
            std::memcpy(p, text.data(), text.size());
            p += text.size();
        };
        for (size_t n = 0; n < FieldText::Order.size(); ++n) {
            const quint8 byte = bytes[offset[n]];
            if (mask[n]) {
                put(byte & mask[n] ? on[n] : off[n]);
                continue;
            }
            put(before[n]);
            p = std::to_chars(p, p + 3, byte).ptr;
            if (json)
                continue;
            if (Fields[FieldText::Order[n]].kind == FieldKind::Landscape)
                put(landscapeLabel[byte]);
            *p++ = '\n';
        }
        out.resize(size_t(p - out.data()));
    }
};

void appendShown(std::string &out, const QString &path, const LevelHeader &header, qint64 size, bool first)
{
    static const Fragments fragments(false);
    if (!first)
        out += '\n';
    appendPath(out, path);
    out += ":\n";
    fragments.appendFields(out, header, false);
    for (const std::string &note : FieldText::notes(header, size)) {
        out += "note: ";
        out += note;
        out += '\n';
    }
}

void appendJson(std::string &out, const QString &path, const LevelHeader &header, qint64 size, bool first)
{
    static const Fragments fragments(true);
    out += first ? "\n{\"file\": " : ",\n{\"file\": ";
    appendJsonName(out, path);
    out += ", \"fields\": {";
    fragments.appendFields(out, header, true);
    out += "}, \"notes\": [";
    const char *separator = "";
    for (const std::string &note : FieldText::notes(header, size)) {
        out += separator;
        separator = ", ";
        appendJsonString(out, note);
    }
    out += "]}";
}

// A change or a difference: "KEY: BEFORE -> AFTER" for each field whose bits differ.
void appendChanges(std::string &out, const LevelHeader &before, const LevelHeader &after)
{
    const std::bitset<FieldCount> differing = Rules::differingFields(before, after);
    for (int i : FieldText::Order) {
        if (!differing[size_t(i)])
            continue;
        const Field &f = Fields[i];
        out += f.key;
        out += ": ";
        FieldText::appendState(out, before, f);
        out += " -> ";
        FieldText::appendState(out, after, f);
        out += '\n';
    }
}

// Reads all of a table, from the file or with "-" from standard input; the errno value of the call
// that failed, or 0.
int readTable(const QString &table, QByteArray &bytes)
{
    const bool standardInput = table == u"-";
    const int fd = standardInput ? STDIN_FILENO : ::open(FileName::toNative(table).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int failure = Table::readAll(fd, bytes);
    if (!standardInput)
        ::close(fd);
    return failure;
}

// The name of the table's own folder when every file name of the table starts with it, as when
// show wrote pack/LEVL0001.HDR into pack/pack.csv: each would be looked for in pack/pack/. Empty
// when not. The folder goes by its name as given and by the last part of its real path.
QString folderRepeated(const QList<Table::Row> &rows, const QString &folder, const QByteArray &realPath)
{
    if (rows.isEmpty())
        return {};
    const QString given = FileName::absolute(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString real = FileName::fromNative(realPath);
    for (const QString &path : {given, real}) {
        const QString name = path.mid(path.lastIndexOf(u'/') + 1);
        const QString start = name + u'/';
        if (!name.isEmpty() && std::all_of(rows.begin(), rows.end(), [&start](const Table::Row &row) {
                return row.name.startsWith(start);
            }))
            return name;
    }
    return {};
}

} // namespace

void Output::flushIfLarge()
{
    if (m_text.size() >= FlushSize)
        flush();
    else if (m_text.capacity() < 2 * FlushSize)
        m_text.reserve(2 * FlushSize);
}

bool Output::flush()
{
    if (!m_failure && !m_text.empty())
        m_failure = writeAll(STDOUT_FILENO, m_text);
    m_text.clear();
    return !m_failure;
}

// The names and values in a message come escaped already; escaping the whole message again changes
// none of them, nor the message's own words, and catches a value quoted raw below the command line,
// such as a table's word that a key does not take.
void Output::error(const QString &message)
{
    flush();
    writeAll(STDERR_FILENO, "glimmerdeck-hdr: " + FileName::readable(message).toStdString() + '\n');
}

void Output::fileError(const QString &path, const HeaderFile::Result &result)
{
    error(FileName::readable(path) + QLatin1StringView(": ") + result.reason());
}

namespace Commands {

int show(const QStringList &files, bool json, Output &out)
{
    int status = 0;
    bool first = true;
    if (json)
        out.text() += '[';
    for (const QString &path : files) {
        LevelHeader header;
        qint64 size = 0;
        if (const HeaderFile::Result read = HeaderFile::LockedFile(path, HeaderFile::Access::Read).read(header, &size);
            !read) {
            out.fileError(path, read);
            status = 1;
            continue;
        }
        if (json)
            appendJson(out.text(), path, header, size, first);
        else
            appendShown(out.text(), path, header, size, first);
        first = false;
        out.flushIfLarge();
    }
    if (json)
        out.text() += first ? "]\n" : "\n]\n";
    return status;
}

} // namespace Commands

namespace {

// Opens the file of a run for the access given, into file: by its path, or beneath a table's folder.
using Opener = std::function<void(std::optional<HeaderFile::LockedFile> &file, HeaderFile::Access access)>;

// Reads, changes and writes one file of set on one descriptor under its exclusive lock, so that
// another writer's change made meanwhile is never written over; a written file is left to pending
// to sync. A file this run may not write is still read, so that a header that would stay the same
// is no error. With identity given, a file that is no longer that one is left as it is. False when
// the file failed, which is reported.
bool setFile(const QString &path, const Opener &open, qsizetype n, const Commands::Plan &plan, bool dryRun,
             const HeaderFile::WriteOptions &how, HeaderFile::DeferredSync &pending, Output &out,
             const HeaderFile::Identity *identity = nullptr)
{
    using HeaderFile::Access;
    std::optional<HeaderFile::LockedFile> file;
    open(file, dryRun ? Access::Read : Access::ReadWrite);
    const HeaderFile::Result opened = file->opened();
    if (!opened && (opened.error == EACCES || opened.error == EPERM || opened.error == EROFS))
        open(file, Access::Read);
    if (identity && file->opened() && file->identity() != *identity) {
        out.error(FileName::readable(path)
                  + QStringLiteral(": another file took its place since the table was checked; left as it is"));
        return false;
    }
    LevelHeader before;
    if (const HeaderFile::Result read = file->read(before); !read) {
        out.fileError(path, read);
        return false;
    }
    LevelHeader after = before;
    if (QString refused; !plan.change(n, before, after, refused)) {
        out.error(FileName::readable(path) + QLatin1StringView(": ") + refused);
        return false;
    }

    if (dryRun) {
        appendPath(out.text(), path);
        out.text() += after == before ? ": no change\n" : ":\n";
        appendChanges(out.text(), before, after);
        out.flushIfLarge();
        return true;
    }
    if (after == before)
        return true;
    HeaderFile::Result written = opened;
    if (written)
        written = file->write(after, how);
    if (written) {
        pending.add(path, *file);
        written = file->close();
    }
    if (!written)
        out.fileError(path, written);
    return bool(written);
}

// Makes a run's writes durable, and reports each file that could not be; false when one could not.
bool syncWrites(HeaderFile::DeferredSync &pending, Output &out)
{
    const QList<std::pair<QString, HeaderFile::Result>> failed = pending.finish();
    for (const auto &[path, result] : failed)
        out.fileError(path, result);
    return failed.isEmpty();
}

} // namespace

namespace Commands {

// Every file is written without waiting for the disk, and each file system written to is synced
// once at the end: the exit status says whether every file reached the disk.
int set(const QStringList &files, const Plan &plan, bool dryRun, Output &out)
{
    HeaderFile::DeferredSync pending;
    const HeaderFile::WriteOptions how{.sync = false, .sizeLimit = HeaderFile::fileSizeLimit()};
    int status = 0;
    for (qsizetype n = 0; n < files.size(); ++n) {
        const QString &path = files.at(n);
        const auto open = [&path](std::optional<HeaderFile::LockedFile> &file, HeaderFile::Access access) {
            file.emplace(path, access);
        };
        if (!setFile(path, open, n, plan, dryRun, how, pending, out))
            status = 1;
    }
    if (!syncWrites(pending, out))
        status = 1;
    return status;
}

int showCsv(const QStringList &files, Output &out)
{
    int status = 0;
    Table::appendCsvHeader(out.text());
    for (const QString &path : files) {
        LevelHeader header;
        if (const HeaderFile::Result read = HeaderFile::load(path, header, IfMissing::Fail); !read) {
            out.fileError(path, read);
            status = 1;
            continue;
        }
        Table::appendCsvRow(out.text(), path, header);
        out.flushIfLarge();
    }
    return status;
}

bool Plan::change(qsizetype n, const LevelHeader &before, LevelHeader &after, QString &error) const
{
    if (perFile.isEmpty()) {
        for (const FieldText::Change &change : changes)
            Rules::write(after, Fields[change.field], change.value);
        return true;
    }
    return Table::change(perFile.at(n), before, after, error);
}

int copyFrom(const QString &source, const std::bitset<FieldCount> &fields, const QStringList &files,
             const QList<FieldText::Change> &changes, bool dryRun, Output &out)
{
    LevelHeader level;
    if (const HeaderFile::Result read = HeaderFile::load(source, level, IfMissing::Fail); !read) {
        out.fileError(source, read);
        return 2;
    }
    Plan plan;
    for (int i : FieldText::Order) {
        if (!fields[size_t(i)])
            continue;
        const Field &f = Fields[i];
        const int value = Rules::value(level, f);
        if (value < f.low || value > f.high) {
            out.error(QStringLiteral("%1: %2 is %3, which set does not write (%4 to %5)")
                          .arg(FileName::readable(source), QString::fromLatin1(f.key.data(), qsizetype(f.key.size())),
                               QString::number(value), QString::number(f.low), QString::number(f.high)));
            return 2;
        }
        plan.changes.append(FieldText::Change{i, value});
    }
    plan.changes.append(changes);
    return set(files, plan, dryRun, out);
}

// Two passes: the first opens, reads, checks and closes each row's file, keeping only its identity,
// so that a pack of any size never runs out of descriptors and a refusal comes before any write;
// the second opens each file again, beneath the folder and under its lock, and writes it as set
// does, unless another file took its place meanwhile.
int apply(const QString &table, Table::Format format, bool dryRun, bool anyFile, Output &out)
{
    const bool standardInput = table == u"-";
    const QString label = standardInput ? QStringLiteral("-") : FileName::readable(table);
    QByteArray bytes;
    if (const int failure = readTable(table, bytes)) {
        out.error((standardInput ? QStringLiteral("standard input") : label) + QLatin1StringView(": ")
                  + qt_error_string(failure));
        return 2;
    }
    const qsizetype slash = table.lastIndexOf(u'/');
    const QString folderName = standardInput || slash < 0 ? QString() : table.left(slash + 1);
    QString error;
    const std::optional<QList<Table::Row>> rows = Table::read(bytes, format, folderName, !anyFile, error);
    if (!rows) {
        out.error(label + QLatin1StringView(": ") + error);
        return 2;
    }
    const HeaderFile::Folder folder(folderName);
    if (!folder.opened()) {
        out.fileError(folderName.isEmpty() ? QStringLiteral(".") : folderName, folder.opened());
        return 2;
    }
    if (const QString prefix = folderRepeated(*rows, folderName, folder.realPath()); !prefix.isEmpty()) {
        out.error(label
                  + QStringLiteral(": every file name starts with \"%1/\", the table's own folder, but names are "
                                   "taken from that folder already; write them as from there (LEVL0001.HDR)")
                        .arg(FileName::readable(prefix)));
        return 2;
    }

    Plan plan;
    plan.perFile.reserve(rows->size());
    for (const Table::Row &row : *rows)
        plan.perFile.append(row.changes);
    const auto opener = [&](const Table::Row &row) {
        return [&folder, &row, anyFile](std::optional<HeaderFile::LockedFile> &file, HeaderFile::Access access) {
            if (anyFile)
                file.emplace(row.file, access);
            else
                file.emplace(folder, row.name, access);
        };
    };

    std::vector<HeaderFile::Identity> identities(size_t(rows->size()));
    std::vector<bool> unreadable(size_t(rows->size()), false);
    QHash<std::pair<quint64, quint64>, qsizetype> rowOfFile;
    int status = 0;
    for (qsizetype n = 0; n < rows->size(); ++n) {
        const Table::Row &row = rows->at(n);
        std::optional<HeaderFile::LockedFile> file;
        opener(row)(file, HeaderFile::Access::Read);
        if (!anyFile && file->opened().error == EXDEV) {
            out.error(label
                      + QStringLiteral(": row %1: \"%2\" lies outside %3, the table's folder; apply writes only "
                                       "inside it, unless given --any-file")
                            .arg(QString::number(row.number), FileName::readable(row.name),
                                 folderName.isEmpty() ? QStringLiteral("the current folder")
                                                      : u'"' + FileName::readable(folderName) + u'"'));
            return 2;
        }
        LevelHeader before;
        if (const HeaderFile::Result read = file->read(before); !read) {
            out.fileError(row.file, read);
            unreadable[size_t(n)] = true;
            status = 1;
            continue;
        }
        LevelHeader after = before;
        if (QString refused; !plan.change(n, before, after, refused)) {
            out.error(FileName::readable(row.file) + QLatin1StringView(": ") + refused);
            return 2;
        }
        const HeaderFile::Identity identity = file->identity();
        const std::pair key{identity.device, identity.inode};
        if (const auto seen = rowOfFile.constFind(key); seen != rowOfFile.constEnd()) {
            const Table::Row &first = rows->at(*seen);
            out.error(label
                      + QStringLiteral(": row %1: \"%2\" is the same file as \"%3\" of row %4; name each file once")
                            .arg(QString::number(row.number), FileName::readable(row.name),
                                 FileName::readable(first.name), QString::number(first.number)));
            return 2;
        }
        rowOfFile.insert(key, n);
        identities[size_t(n)] = identity;
    }

    HeaderFile::DeferredSync pending;
    const HeaderFile::WriteOptions how{.sync = false, .sizeLimit = HeaderFile::fileSizeLimit()};
    for (qsizetype n = 0; n < rows->size(); ++n) {
        const Table::Row &row = rows->at(n);
        if (!unreadable[size_t(n)]
            && !setFile(row.file, opener(row), n, plan, dryRun, how, pending, out, &identities[size_t(n)]))
            status = 1;
    }
    if (!syncWrites(pending, out))
        status = 1;
    return status;
}

int diff(const QString &a, const QString &b, Output &out)
{
    LevelHeader headers[2];
    qsizetype lengths[2] = {};
    const QString paths[2] = {a, b};
    for (int k = 0; k < 2; ++k) {
        HeaderFile::LockedFile file(paths[k], HeaderFile::Access::Read);
        qint64 length = 0;
        if (const HeaderFile::Result read = file.read(headers[k], &length); !read) {
            out.fileError(paths[k], read);
            return 2;
        }
        lengths[k] = qMin<qint64>(length, LevelHeader::Size);
    }

    std::string &text = out.text();
    appendChanges(text, headers[0], headers[1]);
    if (lengths[0] != lengths[1]) {
        text += "length: ";
        FieldText::appendNumber(text, lengths[0]);
        text += " -> ";
        FieldText::appendNumber(text, lengths[1]);
        text += '\n';
    }
    int outside = 0;
    for (int offset = 0; offset < LevelHeader::Size; ++offset)
        if ((headers[0].byteAt(offset) ^ headers[1].byteAt(offset)) & ~FieldText::fieldBits(offset))
            ++outside;
    text += "outside the fields: ";
    FieldText::appendNumber(text, outside);
    text += outside == 1 ? " byte differs\n" : " bytes differ\n";

    return headers[0] == headers[1] && lengths[0] == lengths[1] ? 0 : 1;
}

int fields(Output &out)
{
    std::string &text = out.text();
    for (int i : FieldText::Order) {
        const Field &f = Fields[i];
        const std::string values = FieldText::valuesOf(f);
        text += f.key;
        text.append(f.key.size() < 24 ? 24 - f.key.size() : 1, ' ');
        text += values;
        text.append(values.size() < 9 ? 9 - values.size() : 1, ' ');
        text += FieldText::meaningOf(f);
        text += '\n';
    }
    return 0;
}

} // namespace Commands
