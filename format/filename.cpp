// SPDX-License-Identifier: MIT
#include "filename.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// Only a byte that is not valid UTF-8 is carried this way. Bytes below 0x80 always decode, so
// these characters lie in U+DC80..U+DCFF.
constexpr char16_t ByteBase = 0xDC00;

// How many bytes the UTF-8 sequence starting at p takes when it is valid and complete (shortest
// form, no surrogate, not beyond U+10FFFF), or 0; its code point in codePoint.
int validSequence(const uchar *p, const uchar *end, char32_t &codePoint)
{
    // Lead bytes C0, C1 and F5..FF are refused outright. E2 82 AC decodes to U+20AC in 3 bytes,
    // while E0 80 80 gives 0 below 0x800 and fails the shortest-form check.
    const uchar b = p[0];
    int length;
    char32_t low;
    if (b < 0x80) {
        codePoint = b;
        return 1;
    } else if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        codePoint = b & 0x1F;
        low = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        codePoint = b & 0x0F;
        low = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        codePoint = b & 0x07;
        low = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the buffer fails, and so does a continuation byte on its
    // own.
    if (end - p < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        codePoint = (codePoint << 6) | (p[i] & 0x3F);
    }
    if (codePoint < low || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// The value of a hex digit in either case, or -1.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return u >= '0' && u <= '9'   ? u - '0'
           : u >= 'A' && u <= 'F' ? u - 'A' + 10
           : u >= 'a' && u <= 'f' ? u - 'a' + 10
                                  : -1;
}

// Appends \xHH for each byte of bytes.
void appendHex(QString &text, QByteArrayView bytes)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (const char b : bytes) {
        text.append(u"\\x");
        text.append(QLatin1Char(Hex[uchar(b) >> 4]));
        text.append(QLatin1Char(Hex[uchar(b) & 0xF]));
    }
}

// The name with each byte that is not UTF-8 and each byte of a control character as \xHH, and with
// backslash set each backslash as \\.
QString escapeName(QStringView name, bool backslash)
{
    // Fast path: printable ASCII only (and, with backslash set, no backslash) comes back
    // unchanged.
    const bool plain = std::all_of(name.begin(), name.end(), [backslash](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F && (!backslash || c != u'\\');
    });
    if (plain)
        return name.toString();
    QString text;
    text.reserve(name.size() + 8);
    for (qsizetype i = 0; i < name.size(); ++i) {
        // A carried byte is written as its own \xHH. byteAt leaves the second half of a real
        // surrogate pair as a character.
        if (const int byte = FileName::byteAt(name, i); byte >= 0) {
            const char b = char(byte);
            appendHex(text, QByteArrayView(&b, 1));
            continue;
        }
        const bool pair = name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(name[i], name[i + 1]) : name[i].unicode();
        // A control character is written as the \xHH of its UTF-8 bytes, so U+202E becomes
        // \xE2\x80\xAE.
        if (FileName::isControl(c))
            appendHex(text, name.mid(i, 1).toUtf8());
        else if (backslash && c == u'\\')
            text.append(u"\\\\");
        else
            text.append(name.mid(i, pair ? 2 : 1));
        // Skips the low half of a pair already written.
        i += pair ? 1 : 0;
    }
    return text;
}

} // namespace

namespace FileName {

QString fromNative(QByteArrayView bytes)
{
    // For pure ASCII, Latin-1 decoding gives the same characters.
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; }))
        return QString::fromLatin1(bytes);
    QString name;
    name.reserve(bytes.size());
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *end = p + bytes.size();
    while (p < end) {
        char32_t codePoint = 0;
        const int length = validSequence(p, end, codePoint);
        // The failing byte is carried alone and decoding resumes at the next byte: "caf" then byte
        // E9 gives "caf" and U+DCE9.
        if (length == 0) {
            name.append(QChar(char16_t(ByteBase + *p)));
            ++p;
            continue;
        }
        // Code points above U+FFFF take two UTF-16 units.
        if (QChar::requiresSurrogates(codePoint)) {
            name.append(QChar(QChar::highSurrogate(codePoint)));
            name.append(QChar(QChar::lowSurrogate(codePoint)));
        } else {
            name.append(QChar(char16_t(codePoint)));
        }
        p += length;
    }
    return name;
}

int byteAt(QStringView name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    // The range check admits only U+DC80..U+DCFF. After a high surrogate the unit is the second
    // half of a real character, so it is not a carried byte.
    if (c < ByteBase + 0x80 || c > ByteBase + 0xFF || (i > 0 && name[i - 1].isHighSurrogate()))
        return -1;
    return c - ByteBase;
}

QByteArray toNative(QStringView name)
{
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return name.toLatin1();
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype plain = 0;
    // Runs one step past the end so the last plain run is flushed. Plain runs are converted to
    // UTF-8 whole, keeping surrogate pairs together. "a", U+DCE9, "b" gives the bytes 61 E9 62.
    for (qsizetype i = 0; i <= name.size(); ++i) {
        const int byte = i < name.size() ? byteAt(name, i) : -1;
        if (i < name.size() && byte < 0)
            continue;
        bytes += name.mid(plain, i - plain).toUtf8();
        if (byte >= 0)
            bytes += char(byte);
        plain = i + 1;
    }
    return bytes;
}

bool isControl(char32_t c)
{
    // Covers C0, DEL and C1, the marks U+200E and U+200F, the embeddings and overrides
    // U+202A..U+202E, and the isolates U+2066..U+2069.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E)
           || (c >= 0x2066 && c <= 0x2069);
}

QString readable(QStringView name)
{
    return escapeName(name, false);
}

QString escaped(QStringView name)
{
    return escapeName(name, true);
}

std::optional<QString> unescaped(QStringView text, QString &error)
{
    // Without a backslash there is no escape, and the text is returned as it is.
    if (!text.contains(u'\\'))
        return text.toString();
    QByteArray bytes;
    bytes.reserve(text.size());
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\')
            continue;
        // Text before the backslash goes through toNative, so characters already carrying bytes
        // keep those bytes.
        bytes += toNative(text.mid(plain, i - plain));
        const QStringView sequence = text.mid(i, 4);
        // "\\" takes two characters and "\xHH" four. A lone trailing backslash, "\x4" at the end,
        // or "\n" fails.
        const int high = sequence.size() == 4 && sequence[1] == u'x' ? hexDigit(sequence[2]) : -1;
        const int low = sequence.size() == 4 && sequence[1] == u'x' ? hexDigit(sequence[3]) : -1;
        if (sequence.size() >= 2 && sequence[1] == u'\\') {
            bytes += '\\';
            i += 1;
        } else if (high >= 0 && low >= 0) {
            bytes += char(high << 4 | low);
            i += 3;
        } else {
            error = QStringLiteral("\"%1\" is no escape: a backslash is written \\\\, a byte \\xHH")
                        .arg(readable(sequence));
            return std::nullopt;
        }
        plain = i + 1;
    }
    bytes += toNative(text.mid(plain));
    // The bytes are decoded again, so any that are still not UTF-8 come back as U+DC80..U+DCFF.
    return fromNative(bytes);
}

bool isLevelHeader(QStringView path)
{
    // Only the part after the last '/' is tested. sameLetters accepts each upper-case letter or
    // its |0x20 lower-case form, and is given exactly as many characters as its model.
    const QStringView name = path.mid(path.lastIndexOf(u'/') + 1);
    const auto sameLetters = [](QStringView text, const char *upper) {
        for (qsizetype i = 0; i < text.size(); ++i)
            if (text[i].unicode() != char16_t(upper[i]) && text[i].unicode() != char16_t(upper[i] | 0x20))
                return false;
        return true;
    };
    // 4 + 1 + 3 makes 8 the least length, so "levl.hdr" itself matches.
    return name.size() >= 8 && sameLetters(name.left(4), "LEVL") && name[name.size() - 4] == u'.'
           && sameLetters(name.right(3), "HDR");
}

QString absolute(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/'))
        return QDir::cleanPath(name);
    // Starts at 4096 bytes and doubles on ERANGE. Any other failure returns the name cleaned but
    // still relative.
    QByteArray folder(4096, '\0');
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE)
            return QDir::cleanPath(name);
        folder.resize(folder.size() * 2);
    }
    // Cuts the buffer at the NUL that getcwd wrote.
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    // The folder's bytes are decoded with fromNative, so a folder name that is not UTF-8 keeps its
    // bytes.
    return QDir::cleanPath(fromNative(folder) + u'/' + name);
}

QStringList arguments(int argc, const char *const *argv)
{
    QStringList names;
    names.reserve(argc);
    // Each argument is read up to its NUL and decoded byte-exactly.
    for (int i = 0; i < argc; ++i)
        names.append(fromNative(argv[i]));
    return names;
}

QString unknownOption(const QStringList &arguments, const QString &name)
{
    QString written = u'-' + name;
    // Skips the program's own path and stops at "--", after which every argument is a file name.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--")
            break;
        const QString word = argument.section(u'=', 0, 0);
        // Only the word before '=' is compared, but the whole argument is shown: for name "x",
        // "--x=1" is quoted as "--x=1".
        if (word == u'-' + name || word == QStringLiteral("--") + name) {
            written = argument;
            break;
        }
    }
    return QStringLiteral("Unknown option '%1'. Put -- before a file name that starts with -.").arg(written);
}

} // namespace FileName
