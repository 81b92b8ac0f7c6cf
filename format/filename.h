// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// File names as the system holds them, bytes, carried in a QString without losing any: bytes that
// are valid UTF-8 are their characters, and every other byte B is the lone surrogate U+DC00+B,
// which no decoded text holds. A name read from argv or a dropped address reaches open() as the
// same bytes, however the system's locale names its files.
namespace FileName {

// The name of the bytes: valid UTF-8 decoded, every other byte as U+DC00+byte.
QString fromNative(QByteArrayView bytes);

// The bytes of the name: each U+DC80..U+DCFF back to its byte, everything else as UTF-8.
QByteArray toNative(QStringView name);

// The name for titles and messages: each byte that is not UTF-8, and each byte of a control
// character (C0, DEL, C1 and the bidirectional controls, which could move or hide text on a
// terminal or in a window), written \xHH in upper-case hex; the rest, a backslash too, as it is.
QString readable(QStringView name);

// The name as readable writes it, but with a backslash written \\, so that the text maps back to
// exactly one name: for every output that is read back (CSV cells, show, apply --dry-run).
QString escaped(QStringView name);

// The name that escaped wrote: \\ a backslash, \xHH (either case) the byte HH, every other
// character as it is, the bytes then read as a name again (so \xC3\xA9 is U+00E9). Any other
// backslash sequence sets error to why and returns nothing.
std::optional<QString> unescaped(QStringView text, QString &error);

// Whether the code point is a control character as readable escapes it.
bool isControl(char32_t c);

// Whether the last part of the path is a level header's name: LEVL*.HDR in any case.
bool isLevelHeader(QStringView path);

// The byte that the character at i stands for when it is not UTF-8, or -1 for a character (the
// second half of a surrogate pair is a character, though it may lie in U+DC80..U+DCFF).
int byteAt(QStringView name, qsizetype i);

// The name made absolute against the working folder as the system names it, and cleaned of "."
// and ".." parts; empty stays empty.
QString absolute(const QString &name);

// The program's arguments, its own path first, as names.
QStringList arguments(int argc, const char *const *argv);

// What both programs say of the first unknown option, named as it was written among the
// arguments, with the way to give a file whose name starts with a dash: options are whole words.
QString unknownOption(const QStringList &arguments, const QString &name);

} // namespace FileName
