// SPDX-License-Identifier: MIT
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// System programs live in sbin, which an ordinary PATH may leave out.
QString findProgram(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty()
               ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
               : found;
}

// Runs a program to its end; empty on success, else what it said.
QString runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return program + QStringLiteral(" did not finish");
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {};
    return program + QStringLiteral(": ") + QString::fromLocal8Bit(process.readAll()).trimmed();
}

} // namespace

SmallDisk::SmallDisk(Kind kind)
{
    if (::geteuid() != 0) {
        m_whyNot = QStringLiteral("mounting a small file system needs the superuser; run as root to fill a disk");
        return;
    }
    if (!m_dir.isValid()) {
        m_whyNot = QStringLiteral("no temporary folder");
        return;
    }
    m_mountPoint = m_dir.filePath(QStringLiteral("disk"));
    if (!QDir().mkdir(m_mountPoint)) {
        m_whyNot = QStringLiteral("cannot make the folder to mount on");
        return;
    }
    if (kind == Kind::Tmpfs) {
        if (::mount("glimmerdeck-test", QFile::encodeName(m_mountPoint).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=8k,mode=0755")
            == 0)
            m_mounted = true;
        else
            m_whyNot = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = mountImage();
}

// A 128 KiB ext2 image with 1 KiB blocks, mounted through a loop device.
bool SmallDisk::mountImage()
{
    const QString mkfs = findProgram(QStringLiteral("mkfs.ext2"));
    const QString mountProgram = findProgram(QStringLiteral("mount"));
    if (mkfs.isEmpty() || mountProgram.isEmpty()) {
        m_whyNot = QStringLiteral("mkfs.ext2 or mount is not installed (scripts/setup installs them)");
        return false;
    }
    const QString image = m_dir.filePath(QStringLiteral("disk.img"));
    QFile file(image);
    if (!file.open(QIODevice::WriteOnly) || !file.resize(128 * 1024)) {
        m_whyNot = QStringLiteral("cannot make the image file");
        return false;
    }
    file.close();
    QString failed = runProgram(mkfs, {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-b"),
                                       QStringLiteral("1024"), QStringLiteral("-m"), QStringLiteral("0"),
                                       QStringLiteral("-N"), QStringLiteral("16"), image});
    if (failed.isEmpty())
        failed = runProgram(mountProgram, {QStringLiteral("-t"), QStringLiteral("ext2"), QStringLiteral("-o"),
                                           QStringLiteral("loop,nosuid,nodev,noexec"), image, m_mountPoint});
    m_whyNot = failed.isEmpty() ? QString() : QStringLiteral("cannot mount an ext2 image here: ") + failed;
    return failed.isEmpty();
}

// A busy mount is detached rather than left behind; a loop device goes with its last user.
SmallDisk::~SmallDisk()
{
    if (!m_mounted)
        return;
    const QByteArray point = QFile::encodeName(m_mountPoint);
    if (::umount2(point.constData(), 0) != 0)
        ::umount2(point.constData(), MNT_DETACH);
}

QString SmallDisk::filePath(const QString &name) const
{
    return m_mountPoint + u'/' + name;
}

// Large writes first, then smaller ones: a write that finds too few blocks left may give back all
// it took, so the last free block is reached only by single bytes.
bool SmallDisk::fill()
{
    if (!m_mounted)
        return false;
    const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray chunk(65536, 'f');
    int error = 0;
    for (const qsizetype size : {65536, 4096, 1024, 1}) {
        ssize_t n;
        do
            n = ::write(fd, chunk.constData(), size_t(size));
        while (n > 0 || (n < 0 && errno == EINTR));
        error = n < 0 ? errno : 0;
        if (error != ENOSPC)
            break;
    }
    ::close(fd);
    return error == ENOSPC;
}
