// SPDX-License-Identifier: MIT
#include "edithistory.h"

#include "rules.h"

#include <algorithm>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The id Qt's undo stack merges edits by: only script digits merge.
constexpr int TypingId = 1;

// A field of the record that an edit changed: its stored bits, as Rules::storedBits packs them.
struct FieldChange
{
    quint8 field;
    quint16 before;
    quint16 after;
};

// A value the window shows of a field that an edit changed.
struct ShownChange
{
    quint8 field;
    int before;
    int after;
};

} // namespace

// One edit of the level's header, one step of undo: its action, and the fields and shown values it
// changed. The first redo, run as the edit is pushed, runs the action; later ones and undo put the
// values back, each field only where it still holds what the step left (or, for a redo, what it
// found): a field another view of the level changed since is passed over.
class EditHistory::HeaderEdit : public QUndoCommand
{
public:
    HeaderEdit(EditHistory &history, const EditAction &action)
        : m_history(history)
        , m_action(action)
        , m_session(history.m_typingSession)
    {
    }

    void undo() override { put(false); }
    void redo() override
    {
        if (m_done) {
            put(true);
            return;
        }
        m_done = true;
        EditorModel &model = m_history.m_model;
        const EditorState before = model.state();
        m_history.m_lastChanges = m_action.applyTo(model);
        const EditorState &after = model.state();
        const std::bitset<FieldCount> differing = Rules::differingFields(before.header, after.header);
        for (int f = 0; f < FieldCount; ++f)
            if (differing[size_t(f)])
                m_fields.push_back({quint8(f), quint16(Rules::storedBits(before.header, Fields[f])),
                                    quint16(Rules::storedBits(after.header, Fields[f]))});
        for (int f = 0; f < FieldCount; ++f)
            if (before.shown[size_t(f)] != after.shown[size_t(f)])
                m_shown.push_back({quint8(f), before.shown[size_t(f)], after.shown[size_t(f)]});
        m_fields.shrink_to_fit();
        m_shown.shrink_to_fit();
        m_name = editName(model, m_action.field);
        setText(m_name);
        emit m_history.changed(m_history.m_lastChanges);
    }

    int id() const override { return m_action.kind == EditAction::Kind::SetScript ? TypingId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const HeaderEdit *>(other);
        if (next->m_session != m_session || next->m_action.field != m_action.field)
            return false;
        for (const FieldChange &change : next->m_fields)
            merge(m_fields, change, &FieldChange::field);
        for (const ShownChange &change : next->m_shown)
            merge(m_shown, change, &ShownChange::field);
        m_action = next->m_action;
        m_name = next->m_name;
        setText(m_name);
        return true;
    }

private:
    // Takes a later change of the same byte or value into this edit, keeping this edit's before.
    template<typename Change, typename Key>
    static void merge(std::vector<Change> &changes, const Change &later, Key Change::*key)
    {
        const auto same =
            std::find_if(changes.begin(), changes.end(), [&](const Change &c) { return c.*key == later.*key; });
        if (same != changes.end())
            same->after = later.after;
        else
            changes.push_back(later);
    }

    // Puts the model back as it was before the step, or as the step left it; the guest card stays.
    // A field that no longer holds what the step left, or found, keeps its bits and its shown value,
    // and the step's name then says that it passed the level over.
    void put(bool after)
    {
        ++m_history.m_typingSession;
        EditorState state = m_history.m_model.state();
        std::bitset<FieldCount> kept;
        for (const FieldChange &change : m_fields) {
            const Field &field = Fields[change.field];
            if (Rules::storedBits(state.header, field) != (after ? change.before : change.after))
                kept.set(change.field);
            else
                Rules::putStoredBits(state.header, field, after ? change.after : change.before);
        }
        for (const ShownChange &change : m_shown)
            if (!kept[change.field])
                state.shown[change.field] = after ? change.after : change.before;
        setText(kept.any() ? EditHistory::tr("%1 (passed over %2)").arg(m_name, m_history.m_levelName) : m_name);
        emit m_history.changed(m_history.m_model.restore(state));
        if (kept.any())
            emit m_history.passedOver(!after);
    }

    EditHistory &m_history;
    EditAction m_action;
    const quint64 m_session;
    std::vector<FieldChange> m_fields;
    QString m_name; // the step's name before any note of a level passed over
    std::vector<ShownChange> m_shown;
    bool m_done = false;
};

EditHistory::EditHistory(EditorModel &model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
}

// An action that would change nothing makes no edit, and so leaves the edits to redo alone: it is
// tried on a copy of the model first.
Changes EditHistory::perform(const EditAction &action)
{
    if (action.kind != EditAction::Kind::SetScript)
        ++m_typingSession;
    EditorModel trial = m_model;
    if (!action.applyTo(trial).fields.any())
        return {};
    m_lastChanges = {};
    m_stack.push(new HeaderEdit(*this, action));
    return m_lastChanges;
}

// A long history is many small blocks, which the allocator keeps for the program once they are
// freed; a load that drops them hands them back to the system.
void EditHistory::clear()
{
    ++m_typingSession;
    const bool many = m_stack.count() > 1000;
    m_stack.clear();
#if defined(__GLIBC__)
    if (many)
        malloc_trim(0);
#endif
}

QString EditHistory::editName(const EditorModel &model, int field)
{
    const Field &f = Fields[field];
    const int shown = model.shown(field);
    switch (f.kind) {
    case FieldKind::Spell:
    case FieldKind::Hut:
        return (shown ? tr("%1 available") : tr("%1 unavailable")).arg(f.displayName());
    case FieldKind::Switch:
        return EditorModel::switchCaption(f, shown != 0);
    case FieldKind::Landscape:
    case FieldKind::TreeStyle:
        return tr("%1 %2").arg(f.displayName(), QString::number(shown));
    case FieldKind::Tribes:
        return tr("%n tribe(s)", nullptr, shown);
    case FieldKind::Alliance:
        return shown ? f.displayName() : tr("%1 off").arg(f.displayName());
    case FieldKind::Script:
        return tr("%1 script %2").arg(f.displayName(), QStringLiteral("%1").arg(shown, 3, 10, QLatin1Char('0')));
    }
    return f.displayName();
}
