// SPDX-License-Identifier: MIT
#pragma once

#include "editaction.h"
#include "editormodel.h"

#include <QObject>
#include <QUndoStack>

// The edits the user made since the last load, each one step of undo. Each edit is its action, run
// when the edit is first done, and what that changed: the bytes of the record and the values the
// window shows of the fields, before and after. Undo and redo put back exactly what the window
// showed, state markers and ticks included. The guest viewer is no edit: it saves nothing, and
// undo leaves it where it is.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    explicit EditHistory(EditorModel &model, QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }
    const QUndoStack &stack() const { return m_stack; }

    // Runs a user action and records it as one edit, named the way the window names things, when
    // it changed anything. Digits typed into one script box in a row make one edit.
    Changes perform(const EditAction &action);

    // The next script digits start an edit of their own: the box was left.
    void closeTyping() { ++m_typingSession; }

    // A new history, with nothing to undo: after a load.
    void clear();

    // Marks the present as what the file holds: after a save.
    void setClean() { m_stack.setClean(); }
    bool isClean() const { return m_stack.isClean(); }

    // The level's name for people, which a step's name gives when its undo or redo passes it over.
    void setLevelName(const QString &name) { m_levelName = name; }

    // The name of the edit that last changed a field: "Blast unavailable", "Landscape 5".
    static QString editName(const EditorModel &model, int field);

signals:
    // An edit done, undone or redone changed the model; views redraw what it names.
    void changed(const Changes &changes);
    // An undo (or a redo) left fields that another view of the level changed since as they are.
    void passedOver(bool undoing);

private:
    class HeaderEdit;

    EditorModel &m_model;
    QUndoStack m_stack;
    quint64 m_typingSession = 0; // digits typed in one session of one box merge into one edit
    Changes m_lastChanges;       // what the edit being pushed changed
    QString m_levelName;
};
