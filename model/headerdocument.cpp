// SPDX-License-Identifier: MIT
#include "headerdocument.h"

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
    const bool unsaved = hasUnsavedEdits();
    bool unchanged = false;
    if (const HeaderFile::Result read = m_file.load(path, missing, m_wait, &unchanged); !read)
        return read;
    const Changes changes = m_model.showLoaded(m_file.recordOnDisk());
    if (!unchanged || unsaved || changes.fields.any())
        m_history.clear();
    m_history.setClean();
    emit changed(changes);
    return {};
}

HeaderDocument::SaveAttempt HeaderDocument::save(const std::optional<OnDisk> &accepted)
{
    SaveAttempt attempt = m_file.save(m_model.header(), accepted, m_wait);
    if (attempt.outcome == SaveAttempt::Outcome::Saved)
        m_history.setClean();
    return attempt;
}
