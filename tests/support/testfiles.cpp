// SPDX-License-Identifier: MIT
#include "testfiles.h"

#include "failure.h"

#include <QFile>

#include <fcntl.h>

QByteArray nativeName(const QString &name)
{
    QByteArray bytes;
    // Each code unit in U+DC80..U+DCFF becomes the single raw byte 0xDC00 below it, e.g. U+DCE9
    // gives 0xE9. Every other unit is UTF-8-encoded on its own.
    for (QChar c : name)
        bytes += c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF ? QByteArray(1, char(c.unicode() - 0xDC00))
                                                                : QString(c).toUtf8();
    return bytes;
}

QByteArray readFile(const QString &path, CallSite caller)
{
    QFile file;
    // The name is opened by its raw bytes with POSIX open, so names that are not valid UTF-8 reach
    // the system unchanged. AutoCloseHandle then lets QFile close the descriptor.
    const int fd = ::open(nativeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        helperFailed(qPrintable(QStringLiteral("cannot read ") + path), caller);
        return QByteArray();
    }
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes, CallSite caller)
{
    QFile file;
    const int fd = ::open(nativeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // A short write counts as a failure, so a full disk is reported here.
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFile::AutoCloseHandle) || file.write(bytes) != bytes.size()) {
        helperFailed(qPrintable(QStringLiteral("cannot write ") + path), caller);
        return false;
    }
    return true;
}
