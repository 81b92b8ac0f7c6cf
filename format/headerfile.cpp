// SPDX-License-Identifier: MIT
#include "headerfile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An open descriptor of a regular file that is closed when it goes out of scope.
class RegularFile
{
public:
    // Opens for reading and writing, creating a missing file empty; falls back to reading only
    // when write access is refused. O_NONBLOCK keeps a FIFO or device from stalling the open.
    explicit RegularFile(const QString &path)
    {
        if (path.isEmpty())
            return;
        const QByteArray name = QFile::encodeName(path);
        const int flags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        m_fd = openRetrying(name, O_RDWR | O_CREAT | flags);
        if (m_fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM || errno == EISDIR))
            m_fd = openRetrying(name, O_RDONLY | flags);
        if (m_fd < 0)
            return;
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(m_fd);
            m_fd = -1;
            return;
        }
        // Regular files never block; clearing the flag keeps later I/O plain.
        const int fl = ::fcntl(m_fd, F_GETFL);
        if (fl != -1)
            ::fcntl(m_fd, F_SETFL, fl & ~O_NONBLOCK);
    }
    ~RegularFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    // Closes now so that the caller learns whether the close failed.
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || errno == EINTR;
    }

private:
    static int openRetrying(const QByteArray &name, int flags)
    {
        int fd;
        do
            fd = ::open(name.constData(), flags, 0666);
        while (fd < 0 && errno == EINTR);
        return fd;
    }

    int m_fd = -1;
};

} // namespace

namespace HeaderFile {

bool load(const QString &path, LevelHeader &header)
{
    RegularFile file(path);
    if (!file.isOpen())
        return false;

    char buffer[LevelHeader::Size];
    qsizetype got = 0;
    while (got < LevelHeader::Size) {
        const ssize_t n = ::pread(file.fd(), buffer + got, size_t(LevelHeader::Size - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    if (!file.close())
        return false;

    header.clear();
    header.fill(buffer, got);
    return true;
}

bool save(const QString &path, const LevelHeader &header)
{
    RegularFile file(path);
    if (!file.isOpen())
        return false;

    // Reserving the record's space first makes a full disk fail before any byte of the file changes.
    if (::fallocate(file.fd(), 0, 0, LevelHeader::Size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        return false;

    const QByteArray bytes = header.copyOut();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(file.fd(), bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    if (::fsync(file.fd()) != 0)
        return false;
    return file.close();
}

} // namespace HeaderFile
