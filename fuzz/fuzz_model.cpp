// SPDX-License-Identifier: MIT
// Fuzz target over the format core and the editing model alone, without a window or a file: the
// first 616 bytes of the input are a loaded header, the rest a stream of user actions. After
// every action the record and what the window would show are checked against the rules: each
// action writes only its own field's bits, bits that no field owns stay as loaded, every view
// agrees with the record, and putting back an earlier state restores it exactly.

#include "editaction.h"
#include "editormodel.h"
#include "expected.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int Size = LevelHeader::Size;

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "fuzz_model: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string hex(const LevelHeader &header)
{
    return header.copyOut().toHex().toStdString();
}

using Bits = std::array<quint8, Size>;

// The bits of the record that a field is stored in.
Bits bitsOf(const Field &field)
{
    Bits bits{};
    bits[size_t(field.offset)] = field.isBit() ? field.mask : 0xFF;
    if (field.pairOffset >= 0)
        bits[size_t(field.pairOffset)] |= field.pairMask;
    return bits;
}

// Every field's bits, worked out once.
const std::array<Bits, FieldCount> FieldBits = [] {
    std::array<Bits, FieldCount> all{};
    for (int f = 0; f < FieldCount; ++f)
        all[size_t(f)] = bitsOf(Fields[f]);
    return all;
}();

// Every field lies before this offset; the record from here on is compared whole.
constexpr int FieldsEnd = [] {
    int end = 0;
    for (const Field &field : Fields)
        end = std::max({end, field.offset + 1, field.pairOffset + 1});
    return end;
}();

// Fails unless two records are equal from FieldsEnd on, where no field lies.
void sameTail(const LevelHeader &before, const LevelHeader &after, const char *what)
{
    if (before.bytes().sliced(FieldsEnd) != after.bytes().sliced(FieldsEnd))
        fail(std::string(what) + " changed bytes that no field owns: " + hex(before) + " -> " + hex(after));
}

// The bits that differ between two records before FieldsEnd.
Bits differing(const LevelHeader &before, const LevelHeader &after)
{
    Bits diff{};
    for (int i = 0; i < FieldsEnd; ++i)
        diff[size_t(i)] = quint8(before.byteAt(i) ^ after.byteAt(i));
    return diff;
}

// Fails when a bit outside the allowed ones differs.
void onlyChanged(const Bits &diff, const Bits &allowed, const char *what)
{
    for (int i = 0; i < FieldsEnd; ++i) {
        const quint8 changed = diff[size_t(i)] & ~allowed[size_t(i)];
        if (changed)
            fail(std::string(what) + " changed bits 0x" + QByteArray::number(changed, 16).toStdString() + " of offset "
                 + std::to_string(i));
    }
}

// Every view agrees with the record, as it must from the first load on.
void checkViews(const EditorModel &model)
{
    const LevelHeader &h = model.header();
    for (int f = 0; f < FieldCount; ++f) {
        const Field &field = Fields[f];
        const int stored = field.isBit() ? int((h.byteAt(field.offset) & field.mask) != 0) : h.byteAt(field.offset);
        if (model.shown(f) != stored)
            fail(std::string(field.key) + " shows " + std::to_string(model.shown(f)) + " over the stored "
                 + std::to_string(stored) + " in " + hex(h));
    }
    const int tribes = h.byteAt(88);
    if (tribes < 1 || tribes > 4)
        fail("the tribe count is " + std::to_string(tribes));
    if (model.guestStep() < 0 || model.guestStep() >= EditorState::GuestSteps)
        fail("the guest viewer is at step " + std::to_string(model.guestStep()));
}

// The fields one kind of action works on.
std::vector<int> fieldsOf(std::initializer_list<FieldKind> kinds)
{
    std::vector<int> fields;
    for (int f = 0; f < FieldCount; ++f)
        if (std::find(kinds.begin(), kinds.end(), Fields[f].kind) != kinds.end())
            fields.push_back(f);
    return fields;
}

const std::vector<int> Toggled = fieldsOf({FieldKind::Spell, FieldKind::Hut, FieldKind::Switch});
const std::vector<int> Ticked = fieldsOf({FieldKind::Alliance});
const std::vector<int> Stepped = fieldsOf({FieldKind::Landscape, FieldKind::TreeStyle});
const std::vector<int> Scripts = fieldsOf({FieldKind::Script});

// The bits a load may rewrite: the tribe count and each alliance pair's second bit.
Bits repairedOnLoad()
{
    Bits bits{};
    for (int f = 0; f < FieldCount; ++f) {
        if (Fields[f].kind == FieldKind::Alliance)
            bits[size_t(Fields[f].pairOffset)] |= Fields[f].pairMask;
        if (Fields[f].kind == FieldKind::Tribes)
            bits[size_t(Fields[f].offset)] = 0xFF;
    }
    return bits;
}

const Bits RepairedOnLoad = repairedOnLoad();

// One input: a header and the actions that follow it.
class Run
{
public:
    explicit Run(const QByteArray &input)
        : m_input(input)
    {
        m_file.fill(input.constData(), std::min<qsizetype>(input.size(), Size));
        for (const Expected::OwnedBits &owned : Expected::Owned)
            m_owned[size_t(owned.offset)] = owned.mask;
    }

    void load()
    {
        const LevelHeader before = m_model.header();
        const Changes changes = m_model.showLoaded(m_file);
        sameTail(m_file, m_model.header(), "a load");
        onlyChanged(differing(m_file, m_model.header()), RepairedOnLoad, "a load");
        checkViews(m_model);
        checkChanges(changes, differing(before, m_model.header()));
    }

    qsizetype step(qsizetype i)
    {
        const quint8 b = quint8(m_input.at(i++));
        const quint8 arg = i < m_input.size() ? quint8(m_input.at(i++)) : 0;
        const EditorState before = m_model.state();
        Changes changes;
        int field = -1;
        using Kind = EditAction::Kind;
        switch (b % 8) {
        case 0:
            field = Toggled[arg % Toggled.size()];
            changes = EditAction{Kind::Toggle, field}.applyTo(m_model);
            break;
        case 1:
            field = Ticked[arg % Ticked.size()];
            changes = EditAction{Kind::SetTicked, field, arg >> 7}.applyTo(m_model);
            break;
        case 2:
            field = Stepped[arg % Stepped.size()];
            changes = EditAction{Kind::Step, field, arg >> 7}.applyTo(m_model);
            break;
        case 3:
            field = fieldOf("tribes");
            changes = EditAction{Kind::SelectTribes, field, int(arg % 7) - 1}.applyTo(m_model);
            break;
        case 4:
            field = Scripts[arg % Scripts.size()];
            changes = EditAction{Kind::SetScript, field, (arg >> 2) * 17 % 1000}.applyTo(m_model);
            break;
        case 5:
            changes = m_model.cycleGuest();
            if (!changes.guest || changes.fields.any())
                fail("the guest viewer reported other changes");
            break;
        case 6:
            load();
            return i;
        case 7: {
            m_model.restore(m_start);
            if (!(m_model.state() == m_start))
                fail("restoring the state after the load gave another state");
            m_model.restore(before);
            if (!(m_model.state() == before))
                fail("restoring the state before a step gave another state");
            return i;
        }
        }
        const char *what = field >= 0 ? Fields[field].key.data() : "the guest viewer";
        sameTail(before.header, m_model.header(), what);
        const Bits diff = differing(before.header, m_model.header());
        onlyChanged(diff, field >= 0 ? FieldBits[size_t(field)] : Bits{}, what);
        checkChanges(changes, diff);
        checkViews(m_model);
        return i;
    }

    // The record keeps every bit that no field owns as the file had it.
    void checkUnowned() const
    {
        for (int i = 0; i < Size; ++i) {
            const quint8 changed = quint8(m_model.header().byteAt(i) ^ m_file.byteAt(i)) & ~m_owned[size_t(i)];
            if (changed)
                fail("bits 0x" + QByteArray::number(changed, 16).toStdString() + " of offset " + std::to_string(i)
                     + " changed, though no field owns them");
        }
    }

    void remember() { m_start = m_model.state(); }

private:
    // A field reported changed whose bits stayed and whose view stayed would redraw for nothing;
    // one that changed but was not reported would leave the window behind.
    void checkChanges(const Changes &changes, const Bits &diff) const
    {
        for (int f = 0; f < FieldCount; ++f) {
            const Field &field = Fields[f];
            const Bits &bits = FieldBits[size_t(f)];
            const bool stored =
                (diff[size_t(field.offset)] & bits[size_t(field.offset)])
                || (field.pairOffset >= 0 && (diff[size_t(field.pairOffset)] & bits[size_t(field.pairOffset)]));
            if (stored && !changes.has(f))
                fail(std::string(Fields[f].key) + " changed in the record but was not reported");
        }
    }

    const QByteArray m_input;
    LevelHeader m_file;
    EditorModel m_model;
    EditorState m_start;
    Bits m_owned{};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    Run run(input);
    run.load();
    run.remember();
    for (qsizetype i = Size; i < input.size();)
        i = run.step(i);
    run.checkUnowned();
    return 0;
}
