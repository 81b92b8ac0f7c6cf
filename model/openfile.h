// SPDX-License-Identifier: MIT
#pragma once

#include "headerfile.h"
#include "levelheader.h"

#include <QString>

#include <optional>

// One header file as this program last read or wrote it: its path, the record it held then and
// which file that was. The single window's document and every row of a pack keep one, so that
// reading a file, the locked save with its check for another program's change, and the words for
// such a change exist once.
class OpenFile
{
public:
    // What the path led to when Save looked at it: nothing, or a file with its identity and record.
    struct OnDisk
    {
        bool missing = false;
        HeaderFile::Identity identity;
        LevelHeader header;

        // Whether two looks saw the same: nothing both times, or the same file with the same bytes.
        bool matches(const OnDisk &other) const;
    };

    // How a save ended: written; failed with the file's reason; or not written because another
    // program changed the file since it was loaded or saved, found as it now is.
    struct SaveAttempt
    {
        enum class Outcome { Saved, Failed, ChangedOnDisk };

        Outcome outcome = Outcome::Failed;
        HeaderFile::Result result;
        OnDisk found;
    };

    OpenFile() = default;
    // With Links::Refuse, loadIn and save never go through a symbolic link at the file's name, even
    // one put there after it was read: they fail with HeaderFile::IsLink instead.
    explicit OpenFile(const QString &path, HeaderFile::Links links = HeaderFile::Links::Follow)
        : m_path(path)
        , m_links(links)
    {
    }

    const QString &path() const { return m_path; }
    // The record as the file held it when it was last read or written.
    const LevelHeader &recordOnDisk() const { return m_recordOnDisk; }
    HeaderFile::Identity identity() const { return m_identity; }

    // Reads the file at path and takes it as the open file; on failure nothing changes. With
    // unchanged given, it tells whether that was the same path, the same file and the same record
    // as before.
    HeaderFile::Result load(const QString &path, HeaderFile::IfMissing missing, const HeaderFile::Wait &wait,
                            bool *unchanged = nullptr);

    // Reads the existing file name, the system's bytes, in the folder open at folder, as load does
    // the file at path, which names the same file; seen is set to what the open saw of the file,
    // also when the read failed.
    HeaderFile::Result loadIn(int folder, const char *name, const QString &path, const HeaderFile::Wait &wait,
                              HeaderFile::Seen &seen);

    // Reads the file and writes record on one descriptor under the file's lock, so that no other
    // writer comes between. A file that another program changed since it was loaded or saved is
    // written only when it is exactly as accepted, what an earlier attempt found and the user
    // agreed to write over; otherwise it is left alone and reported as found. Once written, record
    // is what the file holds.
    SaveAttempt save(const LevelHeader &record, const std::optional<OnDisk> &accepted, const HeaderFile::Wait &wait);

    // Takes what another OpenFile of the same file last read or wrote, its record and identity, so
    // that a save through either is no change by another program to this one.
    void adopt(const OpenFile &other)
    {
        m_recordOnDisk = other.m_recordOnDisk;
        m_identity = other.m_identity;
    }

    // What another program did to the file, in the window's words: "It is no longer there.",
    // "Another file has taken its name.", the settings that changed there, or bytes it does not show.
    QString describeChange(const OnDisk &found) const;

private:
    QString m_path;
    LevelHeader m_recordOnDisk;      // what the file held when it was loaded or last saved
    HeaderFile::Identity m_identity; // and which file that was
    HeaderFile::Links m_links = HeaderFile::Links::Follow;
};
