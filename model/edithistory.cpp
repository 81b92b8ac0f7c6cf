// SPDX-License-Identifier: MIT
#include "edithistory.h"

namespace {

// The id Qt's undo stack merges steps by: only script digits merge.
constexpr int TypingId = 1;

} // namespace

// One step: the model's state before and after it. The first redo, run as the step is pushed,
// has nothing to do: the action has already run.
class EditHistory::Step : public QUndoCommand
{
public:
    Step(EditHistory &history, int field, const EditorState &before, const EditorState &after)
        : m_history(history)
        , m_field(field)
        , m_before(before)
        , m_after(after)
    {
        setText(stepName(history.m_model, field));
    }

    void undo() override { m_history.restore(m_before); }
    void redo() override
    {
        if (m_done)
            m_history.restore(m_after);
        m_done = true;
    }

    int id() const override { return Fields[m_field].kind == FieldKind::Script ? TypingId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const Step *>(other);
        if (m_history.m_typing != this || next->m_field != m_field)
            return false;
        m_after = next->m_after;
        setText(next->text());
        return true;
    }

private:
    EditHistory &m_history;
    const int m_field;
    const EditorState m_before;
    EditorState m_after;
    bool m_done = false;
};

EditHistory::EditHistory(EditorModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
}

Changes EditHistory::perform(int field, const std::function<Changes()> &action)
{
    if (m_restoring)
        return {};
    const EditorState before = m_model.state();
    const Changes changes = action();
    if (!changes.fields.any())
        return changes;
    auto *step = new Step(*this, field, before, m_model.state());
    const bool typing = step->id() == TypingId;
    m_stack.push(step);
    m_typing = typing ? static_cast<const Step *>(m_stack.command(m_stack.index() - 1)) : nullptr;
    return changes;
}

void EditHistory::closeTyping()
{
    m_typing = nullptr;
}

void EditHistory::clear()
{
    m_typing = nullptr;
    m_stack.clear();
}

void EditHistory::restore(const EditorState &state)
{
    EditorState kept = state;
    kept.guestStep = m_model.guestStep();
    m_typing = nullptr;
    m_restoring = true;
    const Changes changes = m_model.restore(kept);
    emit changed(changes);
    m_restoring = false;
}

QString EditHistory::stepName(const EditorModel &model, int field)
{
    const Field &f = Fields[field];
    const int shown = model.shown(field);
    switch (f.kind) {
    case FieldKind::Spell:
    case FieldKind::Hut:
        return f.displayName() + (shown ? QStringLiteral(" available") : QStringLiteral(" unavailable"));
    case FieldKind::Switch:
        return EditorModel::switchCaption(f, shown != 0);
    case FieldKind::Landscape:
    case FieldKind::TreeStyle:
        return f.displayName() + u' ' + QString::number(shown);
    case FieldKind::Tribes:
        return shown == 1 ? QStringLiteral("1 tribe") : QStringLiteral("%1 tribes").arg(shown);
    case FieldKind::Alliance:
        return shown ? f.displayName() : f.displayName() + QStringLiteral(" off");
    case FieldKind::Script:
        return f.displayName() + QStringLiteral(" script %1").arg(shown, 3, 10, QLatin1Char('0'));
    }
    return f.displayName();
}
