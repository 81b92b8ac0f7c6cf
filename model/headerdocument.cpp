// SPDX-License-Identifier: MIT
#include "headerdocument.h"

#include <QStringList>

#include <cerrno>

bool HeaderDocument::OnDisk::matches(const OnDisk &other) const
{
    return missing == other.missing && (missing || (identity == other.identity && header == other.header));
}

HeaderDocument::HeaderDocument(QObject *parent)
    : QObject(parent)
{
    connect(&m_history, &EditHistory::changed, this, &HeaderDocument::changed);
}

void HeaderDocument::cycleGuest()
{
    emit changed(m_model.cycleGuest());
}

HeaderFile::Result HeaderDocument::load(const QString &path, HeaderFile::IfMissing missing)
{
    LevelHeader loaded;
    HeaderFile::Identity identity;
    if (const HeaderFile::Result read = HeaderFile::load(path, loaded, missing, &identity, m_wait); !read)
        return read;
    const bool sameAsBefore =
        path == m_path && loaded == m_onDisk && HeaderFile::sameFile(m_identity, identity, true) && !hasUnsavedEdits();
    m_path = path;
    m_onDisk = loaded;
    m_identity = identity;
    const Changes changes = m_model.showLoaded(loaded);
    if (!sameAsBefore || changes.fields.any())
        m_history.clear();
    m_history.setClean();
    emit changed(changes);
    return {};
}

HeaderDocument::SaveAttempt HeaderDocument::save(const std::optional<OnDisk> &accepted)
{
    using HeaderFile::Access;
    using Outcome = SaveAttempt::Outcome;
    SaveAttempt attempt;
    const bool creating = accepted && accepted->missing;
    HeaderFile::LockedFile file(m_path, Access::ReadWrite,
                                creating ? HeaderFile::IfMissing::Create : HeaderFile::IfMissing::Fail, m_wait);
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
        result = HeaderFile::save(m_path, m_model.header(), HeaderFile::IfMissing::Fail, &now.identity, m_wait);
    } else if (result) {
        now.missing = file.created();
        now.identity = file.identity();
        if (!now.missing)
            result = file.read(now.header);
        const bool unchanged =
            !now.missing && now.header == m_onDisk && HeaderFile::sameFile(m_identity, now.identity, true);
        if (result && !unchanged && !(accepted && now.matches(*accepted))) {
            attempt.outcome = Outcome::ChangedOnDisk;
            return attempt;
        }
        if (result)
            result = file.write(m_model.header());
        if (result)
            result = file.close();
    }
    if (!result)
        return attempt;
    attempt.outcome = Outcome::Saved;
    m_onDisk = m_model.header();
    m_identity = now.identity;
    m_history.setClean();
    return attempt;
}

QString HeaderDocument::describeChange(const OnDisk &found) const
{
    if (found.missing)
        return QStringLiteral("It is no longer there.");
    QStringList parts;
    if (!HeaderFile::sameFile(m_identity, found.identity, found.header == m_onDisk))
        parts.append(QStringLiteral("Another file has taken its name."));
    QStringList changed;
    const std::bitset<FieldCount> differing = Rules::differingFields(found.header, m_onDisk);
    for (int f = 0; f < FieldCount; ++f)
        if (differing[size_t(f)])
            changed.append(Fields[f].displayName()
                           + (Fields[f].kind == FieldKind::Script ? QStringLiteral(" script") : QString()));
    if (!changed.isEmpty())
        parts.append(QStringLiteral("Settings changed there: %1.").arg(changed.join(QStringLiteral(", "))));
    else if (found.header != m_onDisk)
        parts.append(QStringLiteral("Bytes that the editor does not show changed there."));
    return parts.join(u' ');
}
