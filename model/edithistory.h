// SPDX-License-Identifier: MIT
#pragma once

#include "editormodel.h"

#include <QObject>
#include <QUndoStack>

#include <functional>

// The steps the user took since the last load, each kept as the model's state before and after
// it, so that undo and redo put back exactly what the window showed, state markers and ticks
// included. The guest viewer is not a step: it saves nothing, and undo leaves it where it is.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    explicit EditHistory(EditorModel &model, QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }
    const QUndoStack &stack() const { return m_stack; }

    // Runs a user action on a field and records it as one step, named the way the window names
    // things, when it changed anything. Digits typed into one script box in a row make one step.
    Changes perform(int field, const std::function<Changes()> &action);

    // The next script digits start a step of their own: the box was left.
    void closeTyping();

    // A new history, with nothing to undo: after a load.
    void clear();

    // Marks the present as what the file holds: after a save.
    void setClean() { m_stack.setClean(); }
    bool isClean() const { return m_stack.isClean(); }

    // The name of the step that last changed a field: "Blast unavailable", "Landscape 5".
    static QString stepName(const EditorModel &model, int field);

signals:
    // An undo or redo changed the model; the window redraws what it names.
    void changed(const Changes &changes);

private:
    class Step;

    void restore(const EditorState &state);

    EditorModel &m_model;
    QUndoStack m_stack;
    const Step *m_typing = nullptr;
    bool m_restoring = false;
};
