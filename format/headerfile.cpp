// SPDX-License-Identifier: MIT
#include "headerfile.h"

#include "filename.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often a missing file is looked for again when its name turns up between the look and
// the creation: another program made it meanwhile, or the name is a symbolic link to nothing.
constexpr int CreateAttempts = 3;

// The error for a path that exists but is no regular file, so that its reason reads sensibly.
int notRegularError(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

int openRetrying(const char *name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// An open descriptor of a regular file, closed when it goes out of scope; nothing else is opened.
class RegularFile
{
public:
    // O_NONBLOCK stays set for the life of the descriptor: a file that looks regular but would
    // make a read wait, such as /proc/kmsg, fails with EAGAIN instead of stalling the window.
    RegularFile(const QString &path, int access, HeaderFile::IfMissing missing)
    {
        const QByteArray name = FileName::toNative(path);
        if (name.isEmpty())
            m_error = ENOENT;
        else if (name.contains('\0'))
            m_error = EINVAL;
        else
            m_error = open(name.constData(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, missing);
    }
    ~RegularFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    RegularFile(const RegularFile &) = delete;
    RegularFile &operator=(const RegularFile &) = delete;

    // 0 once open, or why the file could not be opened.
    int error() const { return m_error; }
    int fd() const { return m_fd; }
    HeaderFile::Identity identity() const { return m_identity; }

    // Closes now so that the caller learns whether the close failed; 0 or the errno value.
    int close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
    }

private:
    // The path is looked at before it is opened, so that a FIFO or a device is never opened at
    // all (opening a FIFO lets the program at its other end go on), and the descriptor is looked
    // at again in case the path changed meanwhile. An existing file is opened without O_CREAT,
    // which a sticky folder may refuse for another user's file even when it is writable. A
    // missing one is created only as a new plain file in the named folder: O_EXCL and O_NOFOLLOW
    // keep a symbolic link to nothing from creating its target somewhere else.
    int open(const char *name, int flags, HeaderFile::IfMissing missing)
    {
        for (int attempt = 0; attempt < CreateAttempts; ++attempt) {
            struct stat st {};
            if (::stat(name, &st) == 0) {
                if (!S_ISREG(st.st_mode))
                    return notRegularError(st.st_mode);
                m_fd = openRetrying(name, flags);
                if (m_fd >= 0)
                    return checkOpened();
                if (errno != ENOENT)
                    return errno;
                continue;
            }
            if (errno != ENOENT)
                return errno;
            if (missing == HeaderFile::IfMissing::Fail)
                return ENOENT;
            m_fd = openRetrying(name, flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
            if (m_fd >= 0)
                return checkOpened();
            if (errno != EEXIST)
                return errno;
        }
        return ENOENT;
    }

    int checkOpened()
    {
        struct stat st {};
        if (::fstat(m_fd, &st) != 0) {
            const int error = errno;
            close();
            return error;
        }
        if (!S_ISREG(st.st_mode)) {
            close();
            return notRegularError(st.st_mode);
        }
        m_identity = {quint64(st.st_dev), quint64(st.st_ino)};
        return 0;
    }

    HeaderFile::Identity m_identity;
    int m_fd = -1;
    int m_error = 0;
};

} // namespace

namespace HeaderFile {

QString Result::reason() const
{
    return error == 0 ? QString() : qt_error_string(error);
}

Result load(const QString &path, LevelHeader &header, IfMissing missing, Identity *identity)
{
    RegularFile file(path, O_RDONLY, missing);
    if (file.error())
        return {file.error()};

    char buffer[LevelHeader::Size];
    qsizetype got = 0;
    while (got < LevelHeader::Size) {
        const ssize_t n = ::pread(file.fd(), buffer + got, size_t(LevelHeader::Size - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {errno};
        if (n == 0)
            break;
        got += n;
    }
    if (const int error = file.close())
        return {error};

    header.clear();
    header.fill(buffer, got);
    if (identity)
        *identity = file.identity();
    return {};
}

Result save(const QString &path, const LevelHeader &header, IfMissing missing, Identity *identity)
{
    RegularFile file(path, O_WRONLY, missing);
    if (file.error())
        return {file.error()};

    // A file-size limit below the record would stop the write part way, leaving a record half
    // old and half new even in a file long enough to hold it: such a save fails before it starts.
    if (rlimit limit{}; ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                        && limit.rlim_cur < rlim_t(LevelHeader::Size))
        return {EFBIG};

    // Reserving the record's space first makes a full disk fail before any byte of the file changes.
    if (::fallocate(file.fd(), 0, 0, LevelHeader::Size) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        return {errno};

    const QByteArray bytes = header.copyOut();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(file.fd(), bytes.constData() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {errno};
        if (n == 0)
            return {EIO};
        done += n;
    }
    if (::fsync(file.fd()) != 0)
        return {errno};
    if (identity)
        *identity = file.identity();
    return {file.close()};
}

} // namespace HeaderFile
