// SPDX-License-Identifier: MIT
#include "editaction.h"

Changes EditAction::applyTo(EditorModel &model) const
{
    switch (kind) {
    case Kind::Toggle:
        return model.toggle(field);
    case Kind::Step:
        // Argument 0 steps to the next value, and any other argument steps back, not only 1.
        return model.step(field, argument == 0 ? Rules::Step::Next : Rules::Step::Previous);
    case Kind::SelectTribes:
        return model.selectTribes(argument);
    case Kind::SetTicked:
        // Any nonzero argument counts as ticked.
        return model.setTicked(field, argument != 0);
    case Kind::SetScript:
        return model.setScript(field, argument);
    }
    return {};
}
