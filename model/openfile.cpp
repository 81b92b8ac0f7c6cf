// SPDX-License-Identifier: MIT
#include "openfile.h"

#include "fieldtable.h"
#include "rules.h"

#include <QStringList>
#include <QCoreApplication>

#include <cerrno>

bool OpenFile::OnDisk::matches(const OnDisk &other) const
{
    // Two looks that both found nothing match whatever their other members hold; otherwise both
    // must have found a file, with equal identity and record.
    return missing == other.missing && (missing || (identity == other.identity && header == other.header));
}

HeaderFile::Result OpenFile::load(const QString &path, HeaderFile::IfMissing missing, const HeaderFile::Wait &wait,
                                  bool *unchanged)
{
    LevelHeader loaded;
    HeaderFile::Identity identity;
    if (const HeaderFile::Result read = HeaderFile::load(path, loaded, missing, &identity, wait); !read)
        return read;
    // Compared with the previous path, record and identity before they are overwritten below.
    if (unchanged)
        *unchanged = path == m_path && loaded == m_recordOnDisk && HeaderFile::sameFile(m_identity, identity, true);
    // Members change only after a successful read, so a failed load leaves the open file as it
    // was.
    m_path = path;
    m_recordOnDisk = loaded;
    m_identity = identity;
    return {};
}

HeaderFile::Result OpenFile::loadIn(int folder, const char *name, const QString &path, const HeaderFile::Wait &wait,
                                    HeaderFile::Seen &seen)
{
    HeaderFile::LockedFile file(folder, name, HeaderFile::Access::Read, wait, m_links);
    // Taken before the read, so the caller learns what the open saw even when reading fails.
    seen = file.seen();
    LevelHeader loaded;
    if (const HeaderFile::Result read = file.read(loaded); !read)
        return read;
    if (const HeaderFile::Result closed = file.close(); !closed)
        return closed;
    m_path = path;
    m_recordOnDisk = loaded;
    m_identity = file.identity();
    return {};
}

OpenFile::SaveAttempt OpenFile::save(const LevelHeader &record, const std::optional<OnDisk> &accepted,
                                     const HeaderFile::Wait &wait)
{
    using HeaderFile::Access;
    using Outcome = SaveAttempt::Outcome;
    SaveAttempt attempt;
    // A missing file is created only when the user accepted its absence; otherwise IfMissing::Fail
    // makes a vanished file come back as ChangedOnDisk with found.missing set, and the caller can
    // retry with that as accepted.
    const bool creating = accepted && accepted->missing;
    HeaderFile::LockedFile file(m_path, Access::ReadWrite,
                                creating ? HeaderFile::IfMissing::Create : HeaderFile::IfMissing::Fail, wait, m_links);
    HeaderFile::Result &result = attempt.result;
    OnDisk &now = attempt.found;
    result = file.opened();
    if (result.error == ENOENT && !creating) {
        now.missing = true;
        attempt.outcome = Outcome::ChangedOnDisk;
        return attempt;
    }
    if (result.error == EACCES) {
        // A file that may be written but not read cannot be looked at; it is written as asked.
        HeaderFile::LockedFile writeOnly(m_path, Access::Write, HeaderFile::IfMissing::Fail, wait, m_links);
        result = writeOnly.write(record);
        now.identity = writeOnly.identity();
        if (result)
            result = writeOnly.close();
    } else if (result) {
        // A file this open created held nothing, so it is taken as missing and not read.
        now.missing = file.created();
        now.identity = file.identity();
        if (!now.missing)
            result = file.read(now.header);
        const bool unchanged =
            !now.missing && now.header == m_recordOnDisk && HeaderFile::sameFile(m_identity, now.identity, true);
        // A failed read skips this check and the write, ending as Failed. The write goes ahead
        // when the file is as last loaded or saved, or exactly as accepted; if another program
        // changed it again after the user agreed, what is found now is reported instead.
        if (result && !unchanged && !(accepted && now.matches(*accepted))) {
            attempt.outcome = Outcome::ChangedOnDisk;
            return attempt;
        }
        if (result)
            result = file.write(record);
        if (result)
            result = file.close();
    }
    // Outcome stays Failed, with the file's reason in result; the on-disk record and identity are
    // kept.
    if (!result)
        return attempt;
    attempt.outcome = Outcome::Saved;
    // The written record and the identity of the file written become the new reference, so the
    // next save finds no change by another program.
    m_recordOnDisk = record;
    m_identity = now.identity;
    return attempt;
}

QString OpenFile::describeChange(const OnDisk &found) const
{
    if (found.missing)
        return QCoreApplication::translate("OpenFile", "It is no longer there.");
    QStringList parts;
    if (!HeaderFile::sameFile(m_identity, found.identity, found.header == m_recordOnDisk))
        parts.append(QCoreApplication::translate("OpenFile", "Another file has taken its name."));
    QStringList changed;
    const std::bitset<FieldCount> differing = Rules::differingFields(found.header, m_recordOnDisk);
    for (int f = 0; f < FieldCount; ++f)
        if (differing[size_t(f)])
            changed.append(Fields[f].kind == FieldKind::Script
                               ? QCoreApplication::translate("OpenFile", "%1 script").arg(Fields[f].displayName())
                               : Fields[f].displayName());
    // A record that differs only in fields no column shows is reported as hidden bytes; a file
    // that is the same and holds the same record yields an empty string.
    if (!changed.isEmpty())
        parts.append(QCoreApplication::translate("OpenFile", "Settings changed there: %1.")
                         .arg(changed.join(QStringLiteral(", "))));
    else if (found.header != m_recordOnDisk)
        parts.append(QCoreApplication::translate("OpenFile", "Bytes that the editor does not show changed there."));
    return parts.join(u' ');
}
