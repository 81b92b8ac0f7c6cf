// SPDX-License-Identifier: MIT
#pragma once

#include "levelheader.h"

#include <QString>

#include <chrono>
#include <functional>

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

// How a call ended: 0, or the errno value that says why it failed. A path naming a folder fails
// with EISDIR, anything else that is not a regular file with EINVAL, a read or write that would
// wait with EAGAIN, an empty path with ENOENT, and a lock held too long with LockTimedOut.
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

// One open, locked descriptor of a header file, for a read, a change and a write that no other
// writer can come between. The lock goes with the descriptor at close.
class LockedFile
{
public:
    // Opens and locks the file. A missing file is created, with IfMissing::Create, as a new plain
    // file in the named folder and never through a symbolic link. A file system that keeps no
    // locks is read and written without them.
    LockedFile(const QString &path, Access access, IfMissing missing = IfMissing::Fail, const Wait &wait = {});
    ~LockedFile();
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    // How the open went; the other calls fail with the same error when it failed.
    Result opened() const { return {m_error}; }
    Identity identity() const { return m_identity; }
    // Whether the open made the file, which was missing.
    bool created() const { return m_created; }

    // Reads the first bytes of the file over a cleared record, and with size given the file's
    // length; on failure the record is left as it was.
    Result read(LevelHeader &header, qint64 *size = nullptr);
    // Writes the record over the first LevelHeader::Size bytes, keeping any longer tail, and
    // succeeds only once the bytes are synced to disk.
    Result write(const LevelHeader &header);
    // Closes the file now, and with it lets go of the lock, so that the caller learns whether
    // the close failed.
    Result close();

private:
    int m_fd = -1;
    int m_error = 0;
    bool m_created = false;
    Identity m_identity;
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
