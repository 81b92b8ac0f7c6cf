// SPDX-License-Identifier: MIT
#pragma once

#include "edithistory.h"
#include "editormodel.h"
#include "headerfile.h"
#include "openfile.h"

#include <QObject>
#include <QString>

#include <optional>

// One open header file below every view of it: its path, the record as last read from or
// written to disk and which file that was, the editing model with its history of steps, and
// whether there are unsaved edits: whether the record differs from its clean baseline, the record
// as the load left it, repairs made, or as last saved. Every change to what a view shows, from an
// action, an undo or redo, the guest viewer, another view's edit or a load, is announced once, by
// changed.
class HeaderDocument : public QObject
{
    Q_OBJECT

public:
    // What the path led to when Save looked at it, and how a save ended.
    using OnDisk = OpenFile::OnDisk;
    using SaveAttempt = OpenFile::SaveAttempt;

    explicit HeaderDocument(QObject *parent = nullptr);

    const EditorModel &model() const { return m_model; }
    EditHistory &history() { return m_history; }
    const EditHistory &history() const { return m_history; }
    QString path() const { return m_file.path(); }
    bool isOpen() const { return !m_file.path().isEmpty(); }
    bool hasUnsavedEdits() const { return isOpen() && m_model.header() != m_baseline; }
    const LevelHeader &header() const { return m_model.header(); }
    const OpenFile &file() const { return m_file; }

    // Whether another window shows the level too, so that its edits stay there when this window
    // shows another level or closes.
    bool shownElsewhere() const { return m_shownElsewhere; }
    void setShownElsewhere(bool shown) { m_shownElsewhere = shown; }

    // Edits made in another view of the level: the fields given take their stored bits from record,
    // redrawn as such, without the refresh of a load; no step of this document's history.
    void takeFields(const LevelHeader &record, const std::bitset<FieldCount> &fields);

    // How long loads and saves wait for another program that holds the file's lock, and what runs
    // meanwhile.
    void setWait(const HeaderFile::Wait &wait) { m_wait = wait; }

    // Runs a user action on the model and records it as a step when it changed anything.
    void perform(const EditAction &action) { m_history.perform(action); }
    // The guest viewer's next card, which is no step.
    void cycleGuest();

    // Reads the file at path and shows it, with a new history; on failure nothing changes. The
    // same file read again unchanged, with nothing unsaved, keeps its history when the refresh
    // changes nothing shown.
    HeaderFile::Result load(const QString &path, HeaderFile::IfMissing missing);

    // Reads the file and writes the record on one descriptor under the file's lock, so that no
    // other writer comes between. A file that another program changed since it was loaded or
    // saved is written only when it is exactly as accepted, what an earlier attempt found and the
    // user agreed to write over; otherwise it is left alone and reported as found.
    SaveAttempt save(const std::optional<OnDisk> &accepted = std::nullopt);

    // What another program did to the file, in the window's words: "It is no longer there.",
    // "Another file has taken its name.", the settings that changed there, or bytes it does not show.
    QString describeChange(const OnDisk &found) const { return m_file.describeChange(found); }

signals:
    void changed(const Changes &changes);
    // Whether the record differs from its clean baseline changed.
    void unsavedEditsChanged(bool unsaved);
    // A load read a file and is about to show it in place of the record shown until now.
    void leaving();
    // A load read a file and shows it.
    void loaded();
    // A save wrote the record: the file holds it now.
    void saved();

private:
    OpenFile m_file; // outlives the history, whose end a view may still hear about
    EditorModel m_model;
    EditHistory m_history{m_model};
    HeaderFile::Wait m_wait;
    LevelHeader m_baseline; // what "unsaved" compares the record with
    bool m_unsaved = false; // as last announced
    bool m_shownElsewhere = false;
    // Announces a change of whether there are unsaved edits.
    void noteUnsaved();
};
