// SPDX-License-Identifier: MIT
#include "filename.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

constexpr char16_t ByteBase = 0xDC00;

// How many bytes the UTF-8 sequence starting at p takes when it is valid and complete (shortest
// form, no surrogate, not beyond U+10FFFF), or 0; its code point in codePoint.
int validSequence(const uchar *p, const uchar *end, char32_t &codePoint)
{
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

} // namespace

namespace FileName {

QString fromNative(QByteArrayView bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char b) { return uchar(b) < 0x80; }))
        return QString::fromLatin1(bytes);
    QString name;
    name.reserve(bytes.size());
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *end = p + bytes.size();
    while (p < end) {
        char32_t codePoint = 0;
        const int length = validSequence(p, end, codePoint);
        if (length == 0) {
            name.append(QChar(char16_t(ByteBase + *p)));
            ++p;
            continue;
        }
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

QString readable(QStringView name)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    QString text;
    text.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const int byte = byteAt(name, i);
        if (byte < 0) {
            text.append(name[i]);
            continue;
        }
        text.append(u"\\x");
        text.append(QLatin1Char(Hex[byte >> 4]));
        text.append(QLatin1Char(Hex[byte & 0xF]));
    }
    return text;
}

QString absolute(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/'))
        return QDir::cleanPath(name);
    QByteArray folder(4096, '\0');
    while (!::getcwd(folder.data(), size_t(folder.size()))) {
        if (errno != ERANGE)
            return QDir::cleanPath(name);
        folder.resize(folder.size() * 2);
    }
    folder.truncate(qsizetype(qstrlen(folder.constData())));
    return QDir::cleanPath(fromNative(folder) + u'/' + name);
}

QStringList arguments(int argc, const char *const *argv)
{
    QStringList names;
    names.reserve(argc);
    for (int i = 0; i < argc; ++i)
        names.append(fromNative(argv[i]));
    return names;
}

QString unknownOption(const QStringList &arguments, const QString &name)
{
    QString written = u'-' + name;
    for (const QString &argument : arguments.mid(1)) {
        if (argument == u"--")
            break;
        const QString word = argument.section(u'=', 0, 0);
        if (word == u'-' + name || word == QStringLiteral("--") + name) {
            written = argument;
            break;
        }
    }
    return QStringLiteral("Unknown option '%1'. Put -- before a file name that starts with -.").arg(written);
}

} // namespace FileName
