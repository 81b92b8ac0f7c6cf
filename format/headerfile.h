// SPDX-License-Identifier: MIT
#pragma once

#include "levelheader.h"

#include <QString>

#include <QList>

#include <chrono>
#include <functional>
#include <optional>

struct stat;
#include <utility>
#include <vector>

// Moving a LevelHeader between a file on disk and memory, never blocking and never truncating.
// Only a regular file is ever opened; a FIFO, device, socket or folder at the path is left
// unopened and fails the call. Every call holds an advisory lock on the file from its open to its
// close, shared to read and exclusive to write, so that two writers of this program never lose
// each other's changes and no reader sees a record half written.
namespace HeaderFile {

// What a call does when the path names no file.
enum class IfMissing { Create, Fail };

// The error of a call that gave up waiting for another program's lock on the file.
inline constexpr int LockTimedOut = -1;

// The error of a call told not to follow a link whose path's last name is a symbolic link.
inline constexpr int IsLink = -2;

// Whether a call follows a symbolic link at the path's last name, or fails with IsLink. A pack
// from elsewhere may hold a link out of its folder, which must never be written through.
enum class Links { Follow, Refuse };

// How a call ended: 0, or the errno value that says why it failed. A path naming a folder fails
// with EISDIR, anything else that is not a regular file with EINVAL, a read or write that would
// wait with EAGAIN, an empty path with ENOENT, a lock held too long with LockTimedOut, and a
// symbolic link that the call was told not to follow with IsLink.
struct [[nodiscard]] Result
{
    int error = 0;

    explicit operator bool() const { return error == 0; }
    // The system's words for error, such as "No such file or directory"; empty on success.
    QString reason() const;
};

// Which file a path led to when it was opened; a file put in its place has another identity.
struct Identity
{
    quint64 device = 0;
    quint64 inode = 0;

    bool operator==(const Identity &) const = default;
};

// Whether two looks at a path saw the same file. The same file seen again after its file system
// was mounted anew (a stick plugged in again) keeps its inode but may get another device number,
// so there the same inode holding the same bytes is taken for the same file.
bool sameFile(const Identity &then, const Identity &now, bool sameBytes);

// What opening a file saw of it in the one look it takes before opening it: which file, its length,
// when its bytes and when its entry last changed (nanoseconds since the epoch). A caller that keeps
// these to notice a later change needs no look of its own. Unset (length -1) when nothing was seen.
struct Seen
{
    Identity identity;
    qint64 size = -1;
    qint64 modified = 0;
    qint64 statusChanged = 0;

    bool operator==(const Seen &) const = default;
};

// What a stat says of a file, as Seen keeps it.
Seen seenOf(const struct stat &st);

// How long a call waits for another program that holds the file's lock, trying again every few
// milliseconds, and what it runs between the tries (a window draws itself there).
struct Wait
{
    std::chrono::milliseconds limit{5000};
    std::function<void()> meanwhile;
};

// What an open file is for: reading under a shared lock, or writing (with or without reading
// first) under an exclusive one.
enum class Access { Read, Write, ReadWrite };

// The largest file this process may write (its RLIMIT_FSIZE), or -1 when there is no limit.
qint64 fileSizeLimit();

// How LockedFile::write goes about a write. The defaults suit a single save: the size limit is
// read at the write, and the write returns once the bytes are on the disk. A run over many files
// reads the limit once, writes without syncing and has a DeferredSync sync each file system once.
struct WriteOptions
{
    bool sync = true;
    std::optional<qint64> sizeLimit; // as fileSizeLimit() gives it; read at the write when unset
};

class LockedFile;

// A folder whose files are opened only beneath it, as a table's rows are: a name that leads out of
// it, by "..", an absolute path elsewhere or a symbolic link, fails with EXDEV when it is opened,
// whatever changed on the disk since the name was looked at.
class Folder
{
public:
    // Opens the folder at path (empty: the working folder) and learns its real path.
    explicit Folder(const QString &path);
    ~Folder();
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;

    // How the open went.
    Result opened() const { return {m_error}; }
    // The folder's path with every symbolic link resolved, the system's bytes.
    const QByteArray &realPath() const { return m_realPath; }
    // The name as the system's bytes relative to the folder: a relative name as it is; an absolute one
    // whose folder, its links resolved, lies beneath this one, relative to it. EXDEV for an absolute
    // name elsewhere; EINVAL for a name holding a NUL byte.
    Result relative(const QString &name, QByteArray &relative) const;

private:
    friend class LockedFile;

    int m_fd = -1;
    int m_error = 0;
    QByteArray m_realPath;
};

// One open, locked descriptor of a header file, for a read, a change and a write that no other
// writer can come between. The lock goes with the descriptor at close.
class LockedFile
{
public:
    // Opens and locks the file. A missing file is created, with IfMissing::Create, as a new plain
    // file in the named folder and never through a symbolic link. A file system that keeps no
    // locks is read and written without them. With Links::Refuse a symbolic link at the last name
    // is neither opened nor followed, and the open fails with IsLink.
    LockedFile(const QString &path, Access access, IfMissing missing = IfMissing::Fail, const Wait &wait = {},
               Links links = Links::Follow);
    // Opens and locks the existing file name, the system's bytes, in the folder open at folder: a
    // run over one folder's files looks up each name there instead of walking the whole path again.
    LockedFile(int folder, const char *name, Access access, const Wait &wait = {}, Links links = Links::Follow);
    // Opens and locks the existing file name (relative, or absolute inside the folder) only if it lies
    // beneath folder, following symbolic links only as far as they stay beneath it; EXDEV when it
    // leads out.
    LockedFile(const Folder &folder, const QString &name, Access access, const Wait &wait = {});
    ~LockedFile();
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    // How the open went; the other calls fail with the same error when it failed.
    Result opened() const { return {m_error}; }
    Identity identity() const { return m_identity; }
    // What the open saw of the file, also when it then failed, such as for a file that is no
    // regular file (a folder fails with EISDIR) or that this user may not read.
    const Seen &seen() const { return m_seen; }
    // Whether the open made the file, which was missing.
    bool created() const { return m_created; }

    // Reads the first bytes of the file over a cleared record, and with size given the file's
    // length; on failure the record is left as it was.
    Result read(LevelHeader &header, qint64 *size = nullptr);
    // Writes the record over the first LevelHeader::Size bytes, keeping any longer tail, and
    // succeeds only once the bytes are synced to disk, or with options.sync off once the system
    // holds them.
    Result write(const LevelHeader &header, const WriteOptions &options = {});
    // Closes the file now, and with it lets go of the lock, so that the caller learns whether
    // the close failed.
    Result close();

private:
    friend class DeferredSync;

    void openIn(int folder, const char *name, Access access, IfMissing missing, const Wait &wait, Links links,
                const Folder *beneath = nullptr);

    int m_fd = -1;
    int m_error = 0;
    bool m_created = false;
    qint64 m_size = 0; // the file's length when it was opened
    Identity m_identity;
    Seen m_seen;
};

// Makes the writes of a run durable at its end: each file system written to is synced once
// (syncfs), which on a disk costs about one sync instead of one per file. When a file system's
// sync fails, each file written there is synced alone, so that the failure names its files.
class DeferredSync
{
public:
    DeferredSync() = default;
    ~DeferredSync();
    DeferredSync(const DeferredSync &) = delete;
    DeferredSync &operator=(const DeferredSync &) = delete;

    // Notes a file just written through file, which is still open, without syncing it.
    void add(const QString &path, const LockedFile &file);
    // Syncs every file system noted, and returns each file that could not be synced with the
    // reason; each file is reported once. Nothing is noted afterwards.
    QList<std::pair<QString, Result>> finish();

private:
    struct FileSystem
    {
        quint64 device;
        int fd; // a descriptor on the file system, for syncfs
    };
    struct Written
    {
        QString path;
        Identity identity;
    };

    std::vector<FileSystem> m_fileSystems;
    std::vector<Written> m_written;
};

// Reads the first bytes of the file at path over a cleared record. On any failure leaves the
// record as it was. The file is opened for reading only; with IfMissing::Create a missing file
// is created empty. With identity given, it is set to the file's identity.
Result load(const QString &path, LevelHeader &header, IfMissing missing = IfMissing::Create,
            Identity *identity = nullptr, const Wait &wait = {});

// Writes the record over the first LevelHeader::Size bytes of the file, keeping any longer tail,
// and succeeds only once the bytes are synced to disk and the file closed cleanly. A missing
// file is created as load creates it, or with IfMissing::Fail left missing.
Result save(const QString &path, const LevelHeader &header, IfMissing missing = IfMissing::Create,
            Identity *identity = nullptr, const Wait &wait = {});

} // namespace HeaderFile
