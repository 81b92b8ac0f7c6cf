// SPDX-License-Identifier: MIT
// Compile-time checks over the window's layout table and its ties to the field table, so that a
// wrong row fails the build instead of the window.

#include "fieldtable.h"
#include "picturestore.h"
#include "windowlayout.h"

#include <algorithm>
#include <string_view>

namespace WindowLayout {

namespace {

// Whether two names are the same text; the pointers themselves are not compared, since a
// compiler may not compare the addresses of two string literals while it evaluates constants.
constexpr bool same(const char *a, const char *b)
{
    return a && b ? std::string_view(a) == std::string_view(b) : !a && !b;
}

// The row index of the frame of this name before the given row, or -1.
constexpr int frameBefore(const char *name, int before)
{
    for (int i = 0; i < before; ++i)
        if (Controls[i].kind == Kind::Frame && same(Controls[i].name, name))
            return i;
    return -1;
}

constexpr bool parentsAreEarlierFrames()
{
    for (int i = 0; i < int(std::size(Controls)); ++i)
        if (Controls[i].parent && frameBefore(Controls[i].parent, i) < 0)
            return false;
    return true;
}

// Every control lies within its frame, and every frame and control on the window within the
// client area.
constexpr bool placesFitTheirFrames()
{
    for (int i = 0; i < int(std::size(Controls)); ++i) {
        const ControlRow &row = Controls[i];
        const int frame = row.parent ? frameBefore(row.parent, i) : -1;
        const int width = frame >= 0 ? Controls[frame].width : ClientWidth;
        const int height = frame >= 0 ? Controls[frame].height : ClientHeight;
        if (row.left < 0 || row.top < 0 || row.left + row.width > width || row.top + row.height > height)
            return false;
    }
    return true;
}

// The kind of control each role is built as.
constexpr bool roleFitsKind(Role role, Kind kind)
{
    switch (role) {
    case Role::Icon:
    case Role::Guest:
    case Role::Preview:
        return kind == Kind::Picture;
    case Role::Switch:
    case Role::Next:
    case Role::Previous:
        return kind == Kind::Button;
    case Role::Number:
        return kind == Kind::Label;
    case Role::Tribe:
        return kind == Kind::TribeButton;
    case Role::Tick:
        return kind == Kind::CheckBox;
    case Role::Digits:
        return kind == Kind::Entry;
    case Role::None:
        return kind == Kind::Picture || kind == Kind::Frame || kind == Kind::Label;
    }
    return false;
}

// The kinds of field each role shows; a role without a field binds to none.
constexpr bool roleFitsField(Role role, const char *key)
{
    if (!key)
        return role == Role::None || role == Role::Guest;
    const int f = fieldIndex(key);
    if (f < 0)
        return false;
    const FieldKind kind = Fields[f].kind;
    switch (role) {
    case Role::Icon:
        return kind == FieldKind::Spell || kind == FieldKind::Hut;
    case Role::Switch:
        return kind == FieldKind::Switch;
    case Role::Preview:
    case Role::Number:
    case Role::Next:
    case Role::Previous:
        return kind == FieldKind::Landscape || kind == FieldKind::TreeStyle;
    case Role::Tribe:
        return kind == FieldKind::Tribes;
    case Role::Tick:
        return kind == FieldKind::Alliance;
    case Role::Digits:
        return kind == FieldKind::Script;
    case Role::None:
    case Role::Guest:
        return false;
    }
    return false;
}

// Icons, previews and tribe buttons name a picture on the layout's list; no other row names one.
constexpr bool picturesAreListed()
{
    for (const ControlRow &row : Controls) {
        const bool shows = row.role == Role::Icon || row.role == Role::Preview || row.role == Role::Tribe;
        if (shows != (row.picture != nullptr))
            return false;
        if (row.picture && std::ranges::none_of(PictureEntries, [&](const char *e) { return same(e, row.picture); }))
            return false;
    }
    return true;
}

// Every field is shown by some control.
constexpr bool everyFieldIsShown()
{
    for (const Field &field : Fields)
        if (std::ranges::none_of(Controls, [&](const ControlRow &row) { return row.field && row.field == field.key; }))
            return false;
    return true;
}

// One tribe button for each tribe that can take part, the highest count the editor writes.
constexpr bool oneButtonPerTribe()
{
    const auto buttons = std::ranges::count(Controls, Role::Tribe, &ControlRow::role);
    return buttons == Fields[fieldOf("tribes")].high;
}

// Focus order numbers are used once each.
constexpr bool tabsAreDistinct()
{
    for (int i = 0; i < int(std::size(Controls)); ++i)
        for (int j = i + 1; j < int(std::size(Controls)); ++j)
            if (Controls[i].tab >= 0 && Controls[i].tab == Controls[j].tab)
                return false;
    return true;
}

} // namespace

static_assert(parentsAreEarlierFrames(), "a control's parent is not a frame earlier in the layout");
static_assert(placesFitTheirFrames(), "a control reaches outside its frame or the client area");
static_assert(std::ranges::all_of(Controls, [](const ControlRow &row) { return roleFitsKind(row.role, row.kind); }),
              "a control's role does not go with its kind of control");
static_assert(std::ranges::all_of(Controls, [](const ControlRow &row) { return roleFitsField(row.role, row.field); }),
              "a control names no field of the table, or a field of a kind its role cannot show");
static_assert(picturesAreListed(), "a control names a picture that is not on the layout's list");
static_assert(everyFieldIsShown(), "a field of the table has no control in the layout");
static_assert(oneButtonPerTribe(), "the tribe buttons do not match the highest tribe count");
static_assert(tabsAreDistinct(), "two controls have the same place in the focus order");

// The picture store keeps its own count of previews, since pictures/ knows no field table.
static_assert(PictureStore::LandscapePreviews == LandscapeCount,
              "a landscape scheme has no preview, or a preview no scheme");
static_assert(PictureStore::TreePreviews == TreeStyleCount, "a tree style has no preview, or a preview no style");

} // namespace WindowLayout
