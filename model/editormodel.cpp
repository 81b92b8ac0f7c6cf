// SPDX-License-Identifier: MIT
#include "editormodel.h"

#include <QCoreApplication>

namespace {

// What a control shows of its field before any file is loaded.
int startShown(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Spell:
    case FieldKind::Hut:
        return 1;
    case FieldKind::Landscape:
    case FieldKind::TreeStyle:
        // Pickers start at NotShown (-1), so they show nothing until they are stepped or loaded.
        return EditorState::NotShown;
    case FieldKind::Tribes:
        return 4;
    case FieldKind::Switch:
    case FieldKind::Alliance:
    case FieldKind::Script:
        return 0;
    }
    return 0;
}

} // namespace

EditorModel::EditorModel()
    : m_state(startState())
{
}

EditorState EditorModel::startState()
{
    EditorState state;
    state.header.clear();
    for (int i = 0; i < FieldCount; ++i)
        state.shown[size_t(i)] = startShown(Fields[i].kind);
    return state;
}

Changes EditorModel::difference(const EditorState &before, const EditorState &after)
{
    Changes changes;
    // A field counts as changed when its stored bits or its shown value differ, so a click that
    // moves only a marker still redraws it.
    changes.fields = Rules::differingFields(before.header, after.header);
    for (int i = 0; i < FieldCount; ++i)
        if (before.shown[size_t(i)] != after.shown[size_t(i)])
            changes.fields.set(size_t(i));
    changes.guest = before.guestStep != after.guestStep;
    return changes;
}

Changes EditorModel::toggle(int field)
{
    const EditorState before = m_state;
    int &shown = m_state.shown[size_t(field)];
    // Any nonzero shown value flips to 0 and 0 flips to 1. The bit is then written from the new
    // shown state, not from what the header held.
    shown = shown != 0 ? 0 : 1;
    Rules::write(m_state.header, Fields[field], shown);
    return change(before);
}

Changes EditorModel::setTicked(int field, bool ticked)
{
    const EditorState before = m_state;
    int &shown = m_state.shown[size_t(field)];
    // A box set to the tick it already has returns empty Changes, and the record is left
    // untouched.
    if ((shown != 0) == ticked)
        return {};
    shown = ticked ? 1 : 0;
    Rules::write(m_state.header, Fields[field], shown);
    return change(before);
}

Changes EditorModel::step(int field, Rules::Step step)
{
    const EditorState before = m_state;
    const Field &f = Fields[field];
    // The step starts from the stored value, not from shown, so a NotShown picker steps from what
    // the record holds.
    const int now = Rules::value(m_state.header, f);
    // Every kind other than Landscape is stepped as a tree style.
    const int next = f.kind == FieldKind::Landscape ? Rules::nextLandscape(now, step) : Rules::nextTreeStyle(now, step);
    Rules::write(m_state.header, f, next);
    m_state.shown[size_t(field)] = next;
    return change(before);
}

Changes EditorModel::selectTribes(int index)
{
    const EditorState before = m_state;
    constexpr int tribes = fieldOf("tribes");
    const int count = Rules::tribesOfSelection(index);
    Rules::write(m_state.header, Fields[tribes], count);
    m_state.shown[tribes] = count;
    return change(before);
}

Changes EditorModel::setScript(int field, int typed)
{
    const EditorState before = m_state;
    // Only the result of Rules::scriptNumber is stored and shown, not the typed number itself.
    const int number = Rules::scriptNumber(typed);
    Rules::write(m_state.header, Fields[field], number);
    m_state.shown[size_t(field)] = number;
    return change(before);
}

Changes EditorModel::cycleGuest()
{
    const EditorState before = m_state;
    // The step wraps around: with GuestSteps 4 it runs 0, 1, 2, 3, 0. The header is untouched, so
    // only guest is set in the result.
    m_state.guestStep = (m_state.guestStep + 1) % EditorState::GuestSteps;
    return change(before);
}

// The record as loaded, with the repairs a load makes; an alliance's pair is rewritten only when
// its box's tick changes with the load.
Changes EditorModel::showLoaded(const LevelHeader &loaded)
{
    using When = Rules::LoadRepair::When;
    const EditorState before = m_state;
    m_state.header = loaded;
    m_state.guestStep = 0;
    for (int i = 0; i < FieldCount; ++i) {
        const Field &f = Fields[i];
        int &shown = m_state.shown[size_t(i)];
        const Rules::LoadRepair repair = Rules::loadRepair(m_state.header, f);
        // Shown still holds the tick from before the load. For TickChanges, shown 1 with a repair
        // value of 0 rewrites the field, while shown 0 with a value of 0 keeps the loaded bits.
        if (repair.when == When::Always || (repair.when == When::TickChanges && (shown != 0) != (repair.value != 0)))
            Rules::write(m_state.header, f, repair.value);
        // Shown is read back after any repair, so each control matches what is stored.
        shown = Rules::value(m_state.header, f);
    }
    return change(before);
}

Changes EditorModel::takeFields(const LevelHeader &record, const std::bitset<FieldCount> &fields)
{
    const EditorState before = m_state;
    for (int i = 0; i < FieldCount; ++i) {
        if (!fields[size_t(i)])
            continue;
        // The bits are copied as they are, with no repair, and shown then follows from them.
        Rules::putStoredBits(m_state.header, Fields[i], Rules::storedBits(record, Fields[i]));
        m_state.shown[size_t(i)] = Rules::value(m_state.header, Fields[i]);
    }
    return change(before);
}

Changes EditorModel::restore(const EditorState &state)
{
    const EditorState before = m_state;
    // Nothing of the current state survives, the guest step included, and the returned Changes
    // reports it.
    m_state = state;
    return change(before);
}

QString EditorModel::switchCaption(const Field &field, bool on)
{
    return (on ? QCoreApplication::translate("EditorModel", "%1 is ON")
               : QCoreApplication::translate("EditorModel", "%1 is OFF"))
        .arg(field.displayName());
}
