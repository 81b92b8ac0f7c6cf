// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtable.h"
#include "levelheader.h"
#include "rules.h"

#include <array>
#include <bitset>

// What the window shows of one field when the record alone does not say it. An icon's state
// marker (1 available, 0 not) and a switch's caption (1 on) decide what their next click does;
// an alliance box's tick decides what the refresh after a load rewrites; a picker shows its
// value once it has been stepped or loaded (NotShown before); the tribe buttons show a count
// (all four before the first selection); a script box shows its byte.
struct EditorState
{
    static constexpr int NotShown = -1;
    static constexpr int GuestSteps = 4;

    LevelHeader header;
    std::array<int, FieldCount> shown{};
    int guestStep = 0; // 0 the blank card, then each guest spell in turn

    bool operator==(const EditorState &) const = default;
};

// The fields whose view differs between two states, and whether the guest viewer moved.
struct Changes
{
    std::bitset<FieldCount> fields;
    bool guest = false;

    bool any() const { return guest || fields.any(); }
    bool has(int field) const { return fields.test(size_t(field)); }
};

// The record being edited and what the window shows of it. Every user action and the refresh
// after a load is a function here; each returns what it changed, so the window redraws just that.
class EditorModel
{
public:
    EditorModel();

    const EditorState &state() const { return m_state; }
    const LevelHeader &header() const { return m_state.header; }
    int shown(int field) const { return m_state.shown[size_t(field)]; }
    int guestStep() const { return m_state.guestStep; }

    // A click on an icon or a switch: the shown state, not the bit, says what it is now; the
    // click flips the shown state and the bit together.
    Changes toggle(int field);

    // An alliance box whose tick changed; a box set to the tick it has does nothing.
    Changes setTicked(int field, bool ticked);

    // NEXT or PREVIOUS of a picker, from the value stored.
    Changes step(int field, Rules::Step step);

    // A tribe button: the tribes up to it take part.
    Changes selectTribes(int index);

    // A script box whose three digits now read as the given number.
    Changes setScript(int field, int typed);

    // The guest viewer's next card; nothing reaches the record.
    Changes cycleGuest();

    // Replaces the record with a loaded one, repaired as Rules::loadRepair says, and shows every
    // control from it, in field order.
    Changes showLoaded(const LevelHeader &loaded);

    // Takes the given fields' stored bits from record, as another view of the level edited them, and
    // shows their values; unlike showLoaded it repairs nothing and touches no other field.
    Changes takeFields(const LevelHeader &record, const std::bitset<FieldCount> &fields);

    // Puts back a whole earlier state.
    Changes restore(const EditorState &state);

    // The state at start-up: a zero record, every icon available, nothing ticked, four tribes.
    static EditorState startState();

    // The views that differ between two states.
    static Changes difference(const EditorState &before, const EditorState &after);

    // What a fog or god switch says: "FOG is ON", "GOD is OFF".
    static QString switchCaption(const Field &field, bool on);

private:
    Changes change(const EditorState &before) const { return difference(before, m_state); }

    EditorState m_state;
};
