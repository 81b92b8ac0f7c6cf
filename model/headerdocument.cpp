// SPDX-License-Identifier: MIT
#include "headerdocument.h"

#include "filename.h"

#include <QFileInfo>

HeaderDocument::HeaderDocument(QObject *parent)
    : QObject(parent)
{
    // Each step the history performs, undoes or redoes is announced once as changed, and then the
    // unsaved state is checked again, since an undo can bring the record back to its baseline.
    connect(&m_history, &EditHistory::changed, this, [this](const Changes &changes) {
        emit changed(changes);
        noteUnsaved();
    });
}

void HeaderDocument::noteUnsaved()
{
    // m_unsaved is only what was last announced, so unsavedEditsChanged fires only when
    // hasUnsavedEdits flips; edits that keep it true emit nothing.
    if (hasUnsavedEdits() == m_unsaved)
        return;
    m_unsaved = !m_unsaved;
    emit unsavedEditsChanged(m_unsaved);
}

// Digits typed after another view's edit start a step of their own, so that no step spans it.
void HeaderDocument::takeFields(const LevelHeader &record, const std::bitset<FieldCount> &fields)
{
    const Changes changes = m_model.takeFields(record, fields);
    if (!changes.any())
        return;
    m_history.closeTyping();
    emit changed(changes);
    noteUnsaved();
}

void HeaderDocument::cycleGuest()
{
    emit changed(m_model.cycleGuest());
}

HeaderFile::Result HeaderDocument::load(const QString &path, HeaderFile::IfMissing missing)
{
    // Read before the load, which replaces both the record and the file it is compared with.
    const bool unsaved = hasUnsavedEdits();
    bool unchanged = false;
    if (const HeaderFile::Result read = m_file.load(path, missing, m_wait, &unchanged); !read)
        return read;
    emit leaving();
    const Changes changes = m_model.showLoaded(m_file.recordOnDisk());
    // The history survives only when all three hold: the same file came back with the same record,
    // nothing was unsaved, and the load's refresh changed no field.
    if (!unchanged || unsaved || changes.fields.any())
        m_history.clear();
    m_history.setClean();
    m_history.setLevelName(FileName::readable(QFileInfo(path).fileName()));
    // Taken after showLoaded, so repairs made by the load count as clean.
    m_baseline = m_model.header();
    emit changed(changes);
    noteUnsaved();
    emit loaded();
    return {};
}

HeaderDocument::SaveAttempt HeaderDocument::save(const std::optional<OnDisk> &accepted)
{
    SaveAttempt attempt = m_file.save(m_model.header(), accepted, m_wait);
    // Only a written file moves the baseline; Failed or ChangedOnDisk leaves the unsaved edits and
    // their announcement as they were.
    if (attempt.outcome == SaveAttempt::Outcome::Saved) {
        m_history.setClean();
        m_baseline = m_model.header();
        noteUnsaved();
        emit saved();
    }
    return attempt;
}
