// SPDX-License-Identifier: MIT
#pragma once

#include "levelheader.h"

#include <QString>

// Moving a LevelHeader between a file on disk and memory, never blocking and never truncating.
// Only a regular file is ever opened; a FIFO, device, socket or folder at the path is left
// unopened and fails the call.
namespace HeaderFile {

// What a call does when the path names no file.
enum class IfMissing { Create, Fail };

// How a call ended: 0, or the errno value that says why it failed. A path naming a folder fails
// with EISDIR, anything else that is not a regular file with EINVAL, a read or write that would
// wait with EAGAIN, and an empty path with ENOENT.
struct Result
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

// Reads the first bytes of the file at path over a cleared record. On any failure leaves the
// record as it was. The file is opened for reading only; with IfMissing::Create a missing file
// is created empty, as a new plain file in the named folder and never through a symbolic link.
// With identity given, it is set to the file's identity.
Result load(const QString &path, LevelHeader &header, IfMissing missing = IfMissing::Create,
            Identity *identity = nullptr);

// Writes the record over the first LevelHeader::Size bytes of the file, keeping any longer tail,
// and succeeds only once the bytes are synced to disk and the file closed cleanly. A missing
// file is created as load creates it, or with IfMissing::Fail left missing.
Result save(const QString &path, const LevelHeader &header, IfMissing missing = IfMissing::Create,
            Identity *identity = nullptr);

} // namespace HeaderFile
