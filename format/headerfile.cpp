// SPDX-License-Identifier: MIT
#include "headerfile.h"

#include "filename.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <linux/openat2.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// How often a missing file is looked for again when its name turns up between the look and
// the creation: another program made it meanwhile, or the name is a symbolic link to nothing.
constexpr int CreateAttempts = 3;

// How long a call sleeps between two tries at a lock that another program holds.
constexpr auto LockRetry = 10ms;

// The error for a path that exists but is no regular file, so that its reason reads sensibly.
int notRegularError(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

int openRetrying(int folder, const char *name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::openat(folder, name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

void closeQuietly(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

int flagsOf(HeaderFile::Access access)
{
    switch (access) {
    case HeaderFile::Access::Read:
        return O_RDONLY;
    case HeaderFile::Access::Write:
        return O_WRONLY;
    case HeaderFile::Access::ReadWrite:
        break;
    }
    return O_RDWR;
}

// How many times this process was forked, as seen in the child; a child's descriptors of /proc
// name its parent's folder.
std::atomic<unsigned> forks{0};

// This process's folder of open descriptors in /proc, opened once per thread, so that reopening a
// descriptor there looks up one name instead of a whole path; -1 without /proc. A child forked
// from this process opens its own.
int procFdFolder()
{
    struct Folder
    {
        int fd = -1;
        bool opened = false;
        unsigned generation = 0;
        ~Folder() { closeQuietly(fd); }
    };
    static const bool countingForks =
        ::pthread_atfork(nullptr, nullptr, [] { forks.fetch_add(1, std::memory_order_relaxed); }) == 0;
    thread_local Folder folder;
    const unsigned generation = forks.load(std::memory_order_relaxed);
    if (!folder.opened || folder.generation != generation || !countingForks) {
        closeQuietly(folder.fd);
        folder.fd = openRetrying(AT_FDCWD, "/proc/self/fd", O_PATH | O_DIRECTORY | O_CLOEXEC);
        folder.opened = true;
        folder.generation = generation;
    }
    return folder.fd;
}

// Writes the decimal digits of n, which is not negative, and a terminating zero into text.
void decimal(int n, char (&text)[16])
{
    char digits[16];
    int count = 0;
    do
        digits[count++] = char('0' + n % 10);
    while ((n /= 10) > 0);
    for (int i = 0; i < count; ++i)
        text[i] = digits[count - 1 - i];
    text[count] = '\0';
}

// What the descriptor fd's file is called in /proc, the system's bytes; empty without /proc.
QByteArray pathOf(int fd)
{
    const int folder = procFdFolder();
    if (folder < 0)
        return {};
    char number[16];
    decimal(fd, number);
    QByteArray path(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(folder, number, path.data(), size_t(path.size()));
        if (n < 0)
            return {};
        if (n < path.size()) {
            path.truncate(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// 0 when the file open at fd lies beneath the folder whose real path is given, EXDEV when it lies
// elsewhere, ENOSYS when /proc cannot tell.
int checkBeneath(int fd, const QByteArray &realPath)
{
    const QByteArray path = pathOf(fd);
    if (path.isEmpty())
        return ENOSYS;
    const bool inside = realPath == "/" || path == realPath
                        || (path.startsWith(realPath) && path.size() > realPath.size() && path[realPath.size()] == '/');
    return inside ? 0 : EXDEV;
}

// Opens name beneath the folder open at at, or with realPath null anywhere. openat2 refuses every
// step out of the folder (by "..", an absolute path or a symbolic link) with EXDEV as it resolves
// the name; a kernel without it has the file opened as usual, then its path in /proc checked.
int openRelative(int at, const char *name, int flags, const QByteArray *realPath)
{
    if (!realPath)
        return openRetrying(at, name, flags);
    open_how how = {};
    how.flags = quint64(flags);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    int fd;
    do
        fd = int(::syscall(SYS_openat2, at, name, &how, sizeof how));
    while (fd < 0 && errno == EINTR);
    if (fd >= 0 || errno != ENOSYS)
        return fd;
    fd = openRetrying(at, name, flags);
    if (fd < 0)
        return fd;
    if (const int error = checkBeneath(fd, *realPath)) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Opens the regular file at an existing path, relative to the folder open at at, or says why not,
// with its stat in st and seen whenever the file was looked at. The path is
// opened first as a bare reference that opens nothing (O_PATH), that reference is checked, and the
// very file it refers to is then opened through /proc: a FIFO or device put at the path between a
// look and an open is never opened, which would let the program at a FIFO's other end go on.
// Without /proc the path is opened by name and checked afterwards. ENOENT means the path names
// nothing. With realPath given, the path is resolved only beneath the folder at at, whose real path
// it is. Not following links, a symbolic link at the last name is seen as itself and fails with
// IsLink.
int openExisting(int at, const char *name, int flags, int &fd, struct stat &st, HeaderFile::Seen &seen, bool follow,
                 const QByteArray *realPath)
{
    const int noFollow = follow ? 0 : O_NOFOLLOW;
    const int reference = openRelative(at, name, O_PATH | O_CLOEXEC | noFollow, realPath);
    if (reference < 0)
        return errno;
    if (::fstat(reference, &st) != 0) {
        const int error = errno;
        ::close(reference);
        return error;
    }
    seen = HeaderFile::seenOf(st);
    if (!S_ISREG(st.st_mode)) {
        ::close(reference);
        return S_ISLNK(st.st_mode) ? HeaderFile::IsLink : notRegularError(st.st_mode);
    }
    int error = ENOENT;
    const int folder = procFdFolder();
    if (folder >= 0) {
        char number[16];
        decimal(reference, number);
        do
            fd = ::openat(folder, number, flags);
        while (fd < 0 && errno == EINTR);
        error = fd < 0 ? errno : 0;
    }
    ::close(reference);
    if (folder < 0) {
        fd = openRelative(at, name, flags | noFollow, realPath);
        error = fd < 0 ? (errno == ELOOP && !follow ? HeaderFile::IsLink : errno) : 0;
        if (error == 0 && ::fstat(fd, &st) != 0)
            error = errno;
        else if (error == 0)
            seen = HeaderFile::seenOf(st);
        if (error == 0 && !S_ISREG(st.st_mode))
            error = notRegularError(st.st_mode);
    }
    return error;
}

// Takes the whole file's lock, waiting as wait says for another program that holds it. A file
// system that keeps no locks gives 0 as well: the file is then used without one.
int lock(int fd, HeaderFile::Access access, const HeaderFile::Wait &wait)
{
    struct flock whole = {};
    whole.l_type = access == HeaderFile::Access::Read ? F_RDLCK : F_WRLCK;
    whole.l_whence = SEEK_SET;
    std::optional<std::chrono::steady_clock::time_point> until;
    for (;;) {
        if (::fcntl(fd, F_OFD_SETLK, &whole) == 0)
            return 0;
        switch (errno) {
        case EINTR:
            continue;
        case EAGAIN:
        case EACCES:
            break;
        case EINVAL:
        case ENOLCK:
        case EOPNOTSUPP:
        case ENOSYS:
            return 0;
        default:
            return errno;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!until)
            until = now + wait.limit;
        if (now >= *until)
            return HeaderFile::LockTimedOut;
        if (wait.meanwhile)
            wait.meanwhile();
        std::this_thread::sleep_for(LockRetry);
    }
}

// A second descriptor of the file open at fd, for syncing its file system: opened anew, because
// a copy of fd would hold the file's lock until the end of the run. -1 without /proc.
int openAgain(int fd)
{
    const int folder = procFdFolder();
    if (folder < 0)
        return -1;
    char number[16];
    decimal(fd, number);
    int again = -1;
    for (const int flags : {O_RDONLY, O_WRONLY}) {
        do
            again = ::openat(folder, number, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        while (again < 0 && errno == EINTR);
        if (again >= 0)
            break;
    }
    return again;
}

} // namespace

namespace HeaderFile {

Seen seenOf(const struct stat &st)
{
    return {{quint64(st.st_dev), quint64(st.st_ino)},
            qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

QString Result::reason() const
{
    if (error == LockTimedOut)
        return QCoreApplication::translate("HeaderFile",
                                           "Another program kept the file locked, and waiting for it ran out of time");
    if (error == IsLink)
        return QCoreApplication::translate("HeaderFile", "It is a symbolic link, which is not followed here");
    return error == 0 ? QString() : qt_error_string(error);
}

bool sameFile(const Identity &then, const Identity &now, bool sameBytes)
{
    return then.inode == now.inode && (then.device == now.device || sameBytes);
}

// O_NONBLOCK stays set for the life of the descriptor: a file that looks regular but would make a
// read wait, such as /proc/kmsg, fails with EAGAIN instead of stalling the window. An existing
// file is opened without O_CREAT, which a sticky folder may refuse for another user's file even
// when it is writable. A missing one is created only as a new plain file in the named folder:
// O_EXCL and O_NOFOLLOW keep a symbolic link to nothing from creating its target somewhere else.
LockedFile::LockedFile(const QString &path, Access access, IfMissing missing, const Wait &wait, Links links)
{
    const QByteArray name = FileName::toNative(path);
    if (name.isEmpty()) {
        m_error = ENOENT;
        return;
    }
    if (name.contains('\0')) {
        m_error = EINVAL;
        return;
    }
    openIn(AT_FDCWD, name.constData(), access, missing, wait, links);
}

LockedFile::LockedFile(int folder, const char *name, Access access, const Wait &wait, Links links)
{
    if (*name == '\0') {
        m_error = ENOENT;
        return;
    }
    openIn(folder, name, access, IfMissing::Fail, wait, links);
}

LockedFile::LockedFile(const Folder &folder, const QString &name, Access access, const Wait &wait)
{
    if (!folder.opened()) {
        m_error = folder.m_error;
        return;
    }
    QByteArray relative;
    if (const Result result = folder.relative(name, relative); !result) {
        m_error = result.error;
        return;
    }
    if (relative.isEmpty()) {
        m_error = ENOENT;
        return;
    }
    openIn(folder.m_fd, relative.constData(), access, IfMissing::Fail, wait, Links::Follow, &folder);
}

void LockedFile::openIn(int folder, const char *name, Access access, IfMissing missing, const Wait &wait, Links links,
                        const Folder *beneath)
{
    const int flags = flagsOf(access) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    struct stat st = {};
    m_error = ENOENT;
    for (int attempt = 0; attempt < CreateAttempts && m_error == ENOENT; ++attempt) {
        m_error = openExisting(folder, name, flags, m_fd, st, m_seen, links == Links::Follow,
                               beneath ? &beneath->m_realPath : nullptr);
        if (m_error != ENOENT || missing == IfMissing::Fail)
            break;
        m_fd = openRetrying(folder, name, flags | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        m_error = m_fd >= 0 ? 0 : errno == EEXIST ? ENOENT : errno;
        m_created = m_fd >= 0;
        if (m_created && ::fstat(m_fd, &st) != 0)
            m_error = errno;
        else if (m_created)
            m_seen = HeaderFile::seenOf(st);
    }
    if (m_error == 0)
        m_error = lock(m_fd, access, wait);
    if (m_error != 0) {
        closeQuietly(m_fd);
        m_fd = -1;
        m_created = false;
        return;
    }
    m_size = st.st_size;
    m_identity = {quint64(st.st_dev), quint64(st.st_ino)};
}

LockedFile::~LockedFile()
{
    closeQuietly(m_fd);
}

Result LockedFile::read(LevelHeader &header, qint64 *size)
{
    if (m_error)
        return {m_error};
    char buffer[LevelHeader::Size];
    qsizetype got = 0;
    while (got < LevelHeader::Size) {
        const ssize_t n = ::pread(m_fd, buffer + got, size_t(LevelHeader::Size - got), off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {errno};
        if (n == 0)
            break;
        got += n;
    }
    if (size) {
        struct stat st = {};
        if (::fstat(m_fd, &st) != 0)
            return {errno};
        *size = st.st_size;
    }
    header.clear();
    header.fill(buffer, got);
    return {};
}

qint64 fileSizeLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY
        || limit.rlim_cur > rlim_t(std::numeric_limits<qint64>::max()))
        return -1;
    return qint64(limit.rlim_cur);
}

Result LockedFile::write(const LevelHeader &header, const WriteOptions &options)
{
    if (m_error)
        return {m_error};
    // A file-size limit below the record would stop the write part way, leaving a record half
    // old and half new even in a file long enough to hold it: such a save fails before it starts.
    if (const qint64 limit = options.sizeLimit ? *options.sizeLimit : fileSizeLimit();
        limit >= 0 && limit < LevelHeader::Size)
        return {EFBIG};

    // Reserving the record's space first makes a full disk fail before any byte of the file
    // changes; a file that already holds a whole record has it.
    if (m_size < LevelHeader::Size && ::fallocate(m_fd, 0, 0, LevelHeader::Size) != 0 && errno != EOPNOTSUPP
        && errno != ENOSYS)
        return {errno};

    const QByteArrayView bytes = header.bytes();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(m_fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {errno};
        if (n == 0)
            return {EIO};
        done += n;
    }
    m_size = std::max<qint64>(m_size, LevelHeader::Size);
    if (options.sync && ::fsync(m_fd) != 0)
        return {errno};
    return {};
}

Result LockedFile::close()
{
    if (m_error)
        return {m_error};
    const int fd = m_fd;
    m_fd = -1;
    m_error = EBADF;
    return {::close(fd) == 0 || errno == EINTR ? 0 : errno};
}

Folder::Folder(const QString &path)
{
    const QByteArray native = path.isEmpty() ? QByteArray(".") : FileName::toNative(path);
    if (native.contains('\0')) {
        m_error = EINVAL;
        return;
    }
    m_fd = openRetrying(AT_FDCWD, native.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
        m_error = errno;
        return;
    }
    m_realPath = pathOf(m_fd);
    if (m_realPath.isEmpty()) {
        char *resolved = ::realpath(native.constData(), nullptr);
        if (!resolved) {
            m_error = errno;
            closeQuietly(m_fd);
            m_fd = -1;
            return;
        }
        m_realPath = resolved;
        std::free(resolved);
    }
}

Folder::~Folder()
{
    closeQuietly(m_fd);
}

// The folder part of an absolute name is resolved as the system resolves it, links and all, and
// compared with the folder's real path; the last part is left to the open beneath, so that a link
// there that leads out is still refused.
Result Folder::relative(const QString &name, QByteArray &relative) const
{
    const QByteArray native = FileName::toNative(name);
    if (native.contains('\0'))
        return {EINVAL};
    if (!native.startsWith('/')) {
        relative = native;
        return {};
    }
    const qsizetype slash = native.lastIndexOf('/');
    const QByteArray parent = slash == 0 ? QByteArray("/") : native.left(slash);
    const QByteArray last = native.mid(slash + 1);
    char *resolved = ::realpath(parent.constData(), nullptr);
    if (!resolved)
        return {errno};
    const QByteArray real(resolved);
    std::free(resolved);
    if (real == m_realPath)
        relative = last;
    else if (m_realPath == "/")
        relative = real.mid(1) + '/' + last;
    else if (real.startsWith(m_realPath + '/'))
        relative = real.mid(m_realPath.size() + 1) + '/' + last;
    else
        return {EXDEV};
    return {};
}

Result load(const QString &path, LevelHeader &header, IfMissing missing, Identity *identity, const Wait &wait)
{
    LockedFile file(path, Access::Read, missing, wait);
    LevelHeader read;
    if (const Result result = file.read(read); !result)
        return result;
    if (const Result result = file.close(); !result)
        return result;
    header = read;
    if (identity)
        *identity = file.identity();
    return {};
}

Result save(const QString &path, const LevelHeader &header, IfMissing missing, Identity *identity, const Wait &wait)
{
    LockedFile file(path, Access::Write, missing, wait);
    if (const Result result = file.write(header); !result)
        return result;
    if (identity)
        *identity = file.identity();
    return file.close();
}

DeferredSync::~DeferredSync()
{
    for (const FileSystem &fileSystem : m_fileSystems)
        closeQuietly(fileSystem.fd);
}

void DeferredSync::add(const QString &path, const LockedFile &file)
{
    if (file.m_fd < 0)
        return;
    const quint64 device = file.identity().device;
    m_written.push_back({path, file.identity()});
    const bool known = std::any_of(m_fileSystems.begin(), m_fileSystems.end(),
                                   [device](const FileSystem &f) { return f.device == device; });
    if (!known)
        m_fileSystems.push_back({device, openAgain(file.m_fd)});
}

// A file system whose sync failed, or that could not be kept open to sync, has each of its files
// opened again and synced alone: a fresh descriptor still learns of a write that failed and that
// no one has been told of yet. A file that is no longer the one written, or cannot be opened, is
// reported with the file system's error.
QList<std::pair<QString, Result>> DeferredSync::finish()
{
    QList<std::pair<QString, Result>> failed;
    for (const FileSystem &fileSystem : m_fileSystems) {
        int error = fileSystem.fd < 0 ? EBADF : 0;
        if (error == 0 && ::syncfs(fileSystem.fd) != 0)
            error = errno;
        if (error == 0)
            continue;
        for (const Written &written : m_written) {
            if (written.identity.device != fileSystem.device)
                continue;
            LockedFile again(written.path, Access::Read);
            Result synced = again.opened();
            if (synced && again.identity() != written.identity)
                synced = {error};
            else if (synced && ::fsync(again.m_fd) != 0)
                synced = {errno};
            else if (!synced)
                synced = {error};
            if (!synced)
                failed.append({written.path, synced});
        }
    }
    for (const FileSystem &fileSystem : m_fileSystems)
        closeQuietly(fileSystem.fd);
    m_fileSystems.clear();
    m_written.clear();
    return failed;
}

} // namespace HeaderFile
