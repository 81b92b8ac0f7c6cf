// SPDX-License-Identifier: MIT
#pragma once

#include "editormodel.h"

// One user action as a value: what it does, to which field, with what argument. A click, the
// undo step it makes and that step's redo all run it through applyTo, so they cannot drift apart.
struct EditAction
{
    enum class Kind {
        Toggle,       // an icon or a switch clicked
        Step,         // NEXT (argument 0) or PREVIOUS (1) of a picker
        SelectTribes, // a tribe button; argument is its index
        SetTicked,    // an alliance box clicked; argument is the tick it now has (0 or 1)
        SetScript,    // a script box's digits edited; argument is the number they read as
    };

    Kind kind = Kind::Toggle;
    int field = 0;
    int argument = 0;

    // Runs the action on the model; what it changed.
    Changes applyTo(EditorModel &model) const;

    bool operator==(const EditAction &) const = default;
};
