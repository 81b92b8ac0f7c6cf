// SPDX-License-Identifier: MIT
// The editing model without a window: every user action and the refresh after a load, what each
// writes to the record and shows, and the fields each reports as changed.

#include "editormodel.h"
#include "expected.h"
#include "headerbytes.h"

#include <QTest>

#include <algorithm>

// Registers the step direction as a metatype, which QTest needs before step_data can add a column
// of Step and step() can QFETCH it.
Q_DECLARE_METATYPE(Rules::Step)

namespace {

using Rules::Step;

// The keys of the fields a Changes names, sorted, so that two lists compare.
QStringList changedKeys(const Changes &changes)
{
    QStringList keys;
    // Walks every field index and keeps the keys that the Changes names. Sorting them makes the
    // comparison independent of field order, so tests can list the expected keys in any order.
    for (int i = 0; i < FieldCount; ++i)
        if (changes.has(i))
            keys << QString::fromLatin1(Fields[i].key.data(), qsizetype(Fields[i].key.size()));
    keys.sort();
    return keys;
}

// Takes its list by value and sorts the copy. Expected lists written in any order can then be
// compared with changedKeys' sorted result.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

// The keys of all icon rows in table order. Callers pass the list through sorted() or changedKeys'
// comparison, so the order does not matter.
QStringList iconKeys()
{
    QStringList keys;
    for (const Expected::IconRow &icon : Expected::Icons)
        keys << QString::fromLatin1(icon.key);
    return keys;
}

// A header that a load shows without rewriting anything: three tribes, each alliance pair with
// equal bits, and bytes everywhere.
QByteArray stableHeader()
{
    // Tribe count 3 lies in the 2 to 4 range that loadRepairsTribeCount shows a load keeps, so no
    // repair is written. Bytes 92 to 95 start at zero, so every alliance pair has both bits clear
    // until blue-green is set just below. Other bytes, such as 500, are set so that a stray write
    // anywhere would show.
    QByteArray bytes = headerBytes({{0, 0xA5},
                                    {1, 0x5A},
                                    {2, 0x0F},
                                    {3, 0x77},
                                    {4, 0x3C},
                                    {5, 0xC3},
                                    {88, 3},
                                    {89, 11},
                                    {90, 22},
                                    {91, 33},
                                    {96, 12},
                                    {97, 4},
                                    {98, 0xFD},
                                    {500, 0x5A}});
    // Sets both bits of the blue-green pair. Every pair's two bits then agree, and
    // loadRewritesAlliances shows a load leaves such pairs untouched.
    const Expected::AllianceRow &blueGreen = *Expected::alliance("BG");
    return withBits(bytes, blueGreen, true);
}

// Adds one data row per icon, named by its tooltip. Each row carries the icon's index into
// Expected::Icons, and the three icon tests share these rows.
void addIconRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Expected::Icons)); ++i)
        QTest::newRow(Expected::Icons[i].tooltip) << i;
}

// Adds one data row per alliance box, named by the box, carrying its index into
// Expected::Alliances.
void addAllianceRows()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(Expected::Alliances)); ++i)
        QTest::newRow(Expected::Alliances[i].box) << i;
}

} // namespace

// Each private slot is a QTest function. A slot ending in _data fills the table that the slot of
// the same name then runs once per row, reading columns with QFETCH.
class TstEditorModel : public QObject
{
    Q_OBJECT

private slots:
    void startState();
    // The icon, alliance and some load tests take their rows from the shared helpers above instead
    // of a table of their own.
    void iconBeforeAnyLoad_data() { addIconRows(); }
    void iconBeforeAnyLoad();
    void iconAfterLoad_data() { addIconRows(); }
    void iconAfterLoad();
    void switchToggles_data();
    void switchToggles();
    void setTicked_data() { addAllianceRows(); }
    void setTicked();
    void step_data();
    void step();
    void selectTribes_data();
    void selectTribes();
    void setScript_data();
    void setScript();
    void cycleGuest();

    // The tests from here on cover showLoaded, the refresh after a file is read, as opposed to the
    // user actions above.
    void loadShowsIconsFromBits_data() { addIconRows(); }
    void loadShowsIconsFromBits();
    void loadShowsSwitches_data();
    void loadShowsSwitches();
    void loadShowsPickersAndScripts_data();
    void loadShowsPickersAndScripts();
    void loadPutsTheGuestBack();
    void loadRewritesAlliances_data();
    void loadRewritesAlliances();
    void loadRepairsTribeCount_data();
    void loadRepairsTribeCount();
    void loadReportsWhatChanged_data();
    void loadReportsWhatChanged();

    // State-level tests: restore puts back a whole EditorState, and difference compares two states
    // without a model.
    void restore();
    void difference_data();
    void difference();
};

void TstEditorModel::startState()
{
    // A fresh model must equal the static startState(). Its record is the all-zero header, and the
    // guest viewer starts at step 0.
    const EditorModel model;
    QVERIFY(model.state() == EditorModel::startState());
    QCOMPARE(model.header().copyOut(), headerBytes());
    QCOMPARE(model.guestStep(), 0);
    for (const Expected::IconRow &icon : Expected::Icons)
        QVERIFY2(model.shown(indexOf(icon.key)) == 1, icon.key);
    for (const Expected::SwitchRow &s : Expected::Switches)
        QVERIFY2(model.shown(indexOf(s.key)) == 0, s.key);
    for (const Expected::PickerRow &p : Expected::Pickers)
        QVERIFY2(model.shown(indexOf(p.key)) == EditorState::NotShown, p.key);
    for (const Expected::AllianceRow &a : Expected::Alliances)
        QVERIFY2(model.shown(indexOf(a.key)) == 0, a.key);
    for (const Expected::ScriptRow &s : Expected::ScriptBoxes)
        QVERIFY2(model.shown(indexOf(s.key)) == 0, s.key);
    // Tribes shows 4 while its stored byte is still 0, another case where the view differs from
    // the record before any load.
    QCOMPARE(model.shown(indexOf(Expected::Tribes.key)), 4);
}

// Before any load every icon shows "available" while its bit is clear: the first click makes it
// unavailable and writes the clear bit, the second sets it.
void TstEditorModel::iconBeforeAnyLoad()
{
    QFETCH(int, row);
    const Expected::IconRow &icon = Expected::Icons[row];
    const int field = indexOf(icon.key);
    EditorModel model;

    // The first click is reported even though the bytes stay all zero. The shown value moved from
    // 1 to 0, and a field counts as changed when either its view or its bits change.
    QCOMPARE(changedKeys(model.toggle(field)), QStringList{icon.key});
    QCOMPARE(model.shown(field), 0);
    QCOMPARE(model.header().copyOut(), headerBytes());

    QCOMPARE(changedKeys(model.toggle(field)), QStringList{icon.key});
    QCOMPARE(model.shown(field), 1);
    // The second click sets the bit, so the record becomes the zero header with this icon's mask
    // at its offset.
    QCOMPARE(model.header().copyOut(), headerBytes({{icon.offset, icon.mask}}));
}

void TstEditorModel::iconAfterLoad()
{
    QFETCH(int, row);
    const Expected::IconRow &icon = Expected::Icons[row];
    const int field = indexOf(icon.key);
    // Every icon byte is 0xFF, so every icon's bit is set. Count 2 is kept by the load, so the
    // only difference the test can see is the icon's own bit.
    const QByteArray file = headerBytes({{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0xFF}, {5, 0xFF}, {88, 2}});
    EditorModel model;
    // After a load an icon shows its bit: set here, so 1.
    model.showLoaded(headerOf(file));
    QCOMPARE(model.shown(field), 1);

    const Changes cleared = model.toggle(field);
    QCOMPARE(changedKeys(cleared), QStringList{icon.key});
    // A toggle never touches the guest viewer, so the guest flag stays false.
    QVERIFY(!cleared.guest);
    QCOMPARE(model.shown(field), 0);
    // Clearing this icon's mask must leave the other seven bits of its byte, and all other bytes,
    // as loaded.
    QCOMPARE(model.header().copyOut(), withBit(file, icon.offset, icon.mask, false));

    QCOMPARE(changedKeys(model.toggle(field)), QStringList{icon.key});
    QCOMPARE(model.shown(field), 1);
    // The second toggle puts the exact loaded bytes back.
    QCOMPARE(model.header().copyOut(), file);
}

// clang-format off
void TstEditorModel::switchToggles_data()
{
    // start is the byte loaded at the switch's offset, or NoFile for no load. byteAfterOne is that
    // byte after one click. shownBefore and otherShown are the captions of this switch and its
    // byte-mate before the click.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("shownBefore");
    QTest::addColumn<int>("byteAfterOne");
    QTest::addColumn<int>("otherShown");

    // Four starts for each switch: the zero start-up header, 0x00, both switch bits set (0x03),
    // and every other bit set (0xFC).
    const auto rows = [](int row, int afterStartUp, int afterNone, int afterBoth, int afterOthers) {
        const char *name = Expected::Switches[row].name;
        // At start-up both switches show 0, and the click works on the zero byte, so the result
        // equals the 0x00 row.
        QTest::addRow("%s at start-up", name) << row << NoFile << 0 << afterStartUp << 0;
        QTest::addRow("%s from 0x00", name) << row << 0x00 << 0 << afterNone << 0;
        QTest::addRow("%s from 0x03", name) << row << 0x03 << 1 << afterBoth << 1;
        QTest::addRow("%s from 0xFC", name) << row << 0xFC << 0 << afterOthers << 0;
    };
    // Row 0 flips mask 0x01. From 0x03 one click gives 0x02, and from 0xFC it gives 0xFD, the
    // other six bits kept.
    rows(0, 0x01, 0x01, 0x02, 0xFD);
    // Row 1 flips mask 0x02. From 0x03 one click gives 0x01, and from 0xFC it gives 0xFE.
    rows(1, 0x02, 0x02, 0x01, 0xFE);
}
// clang-format on

// A click flips the switch's caption and its bit, and a second click puts back both; the other
// switch in the same byte keeps its caption.
void TstEditorModel::switchToggles()
{
    QFETCH(int, row);
    QFETCH(int, start);
    QFETCH(int, shownBefore);
    QFETCH(int, byteAfterOne);
    QFETCH(int, otherShown);
    const Expected::SwitchRow &sw = Expected::Switches[row];
    const int field = indexOf(sw.key);
    // 1 - row picks the other switch, because these tables only ever use rows 0 and 1.
    const int other = indexOf(Expected::Switches[1 - row].key);

    EditorModel model;
    // Count 2 keeps the load from repairing tribes. Bytes 97 and 99 carry nonzero filler, so the
    // whole-record comparison catches a write to any byte but sw.offset.
    if (start != NoFile)
        model.showLoaded(headerOf(headerBytes({{88, 2}, {97, 0x11}, {sw.offset, quint8(start)}, {99, 0xEE}})));
    // Taken after the load, so anything the load itself wrote is already part of the baseline.
    const QByteArray before = model.header().copyOut();
    QCOMPARE(model.shown(field), shownBefore);
    QCOMPARE(model.shown(other), otherShown);

    QCOMPARE(changedKeys(model.toggle(field)), QStringList{sw.key});
    QCOMPARE(model.shown(field), 1 - shownBefore);
    QByteArray expected = before;
    // Only the switch's own byte is expected to differ after one click.
    expected[sw.offset] = char(byteAfterOne);
    QCOMPARE(model.header().copyOut(), expected);
    QCOMPARE(model.shown(other), otherShown);

    QCOMPARE(changedKeys(model.toggle(field)), QStringList{sw.key});
    QCOMPARE(model.shown(field), shownBefore);
    QCOMPARE(model.header().copyOut(), before);
}

// A tick writes both bits of the pair; ticking a ticked box, or unticking an unticked one, does
// nothing and reports nothing.
void TstEditorModel::setTicked()
{
    QFETCH(int, row);
    const Expected::AllianceRow &a = Expected::Alliances[row];
    const int field = indexOf(a.key);
    // The first file leaves the alliance bytes zero. The second sets many other bits across bytes
    // 92 to 95, which a tick must preserve.
    for (const QByteArray &file :
         {headerBytes({{88, 2}}), headerBytes({{88, 2}, {92, 0xF1}, {93, 0xF2}, {94, 0xF4}, {95, 0xF8}})}) {
        EditorModel model;
        model.showLoaded(headerOf(file));
        // The file with both of this alliance's bits set, the only change a tick may make.
        const QByteArray both = withBits(file, a, true);

        QVERIFY(!model.setTicked(field, false).any());
        QCOMPARE(model.header().copyOut(), file);

        QCOMPARE(changedKeys(model.setTicked(field, true)), QStringList{a.key});
        QCOMPARE(model.shown(field), 1);
        QCOMPARE(model.header().copyOut(), both);

        // The whole state is kept so the repeated tick can be shown to change nothing, views
        // included, not just the record.
        const EditorState ticked = model.state();
        QVERIFY(!model.setTicked(field, true).any());
        QVERIFY(model.state() == ticked);

        QCOMPARE(changedKeys(model.setTicked(field, false)), QStringList{a.key});
        QCOMPARE(model.shown(field), 0);
        QCOMPARE(model.header().copyOut(), file);
    }
}

// clang-format off
void TstEditorModel::step_data()
{
    QTest::addColumn<int>("picker");
    QTest::addColumn<int>("start");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("value");

    // Start-up rows have no byte value to show in their name, so they say "at start-up" instead.
    const auto row = [](int picker, int start, Step step, int value) {
        const char *direction = step == Step::Next ? "NEXT" : "PREVIOUS";
        if (start == NoFile)
            QTest::addRow("%s %s at start-up", Expected::Pickers[picker].key, direction)
                << picker << start << step << value;
        else
            QTest::addRow("%s %s from %d", Expected::Pickers[picker].key, direction, start)
                << picker << start << step << value;
    };
    // Picker 0 wraps over 0..35: at start-up, over the zero header, NEXT gives 1 and PREVIOUS
    // gives 35. From 35 NEXT gives 0, and from 0 PREVIOUS gives 35.
    row(0, NoFile, Step::Next, 1);
    row(0, NoFile, Step::Previous, 35);
    row(0, 35, Step::Next, 0);
    row(0, 0, Step::Previous, 35);
    // A stored 200, outside 0..35, still steps from itself: PREVIOUS gives 199, not a wrapped
    // value.
    row(0, 200, Step::Previous, 199);
    // Picker 1 at start-up gives 3 for NEXT and 6 for PREVIOUS. From 2, PREVIOUS gives 0, and from
    // 255, NEXT wraps to 0.
    row(1, NoFile, Step::Next, 3);
    row(1, NoFile, Step::Previous, 6);
    row(1, 2, Step::Previous, 0);
    row(1, 255, Step::Next, 0);
    // From 8, PREVIOUS gives 7, so here too an out-of-range stored value steps from itself.
    row(1, 8, Step::Previous, 7);
}
// clang-format on

// A step starts from the value stored, writes the picker's byte alone and shows the new value.
void TstEditorModel::step()
{
    QFETCH(int, picker);
    QFETCH(int, start);
    QFETCH(Step, step);
    QFETCH(int, value);
    const Expected::PickerRow &p = Expected::Pickers[picker];
    const Expected::PickerRow &other = Expected::Pickers[1 - picker];
    const int field = indexOf(p.key);

    EditorModel model;
    if (start != NoFile)
        model.showLoaded(
            headerOf(headerBytes({{88, 2}, {95, 0x5A}, {p.offset, quint8(start)}, {other.offset, 4}, {98, 0xA5}})));
    // Captured before the step, so the other picker's shown value can be checked as untouched
    // afterwards.
    const int otherShown = model.shown(indexOf(other.key));
    QByteArray expected = model.header().copyOut();
    expected[p.offset] = char(value);

    QCOMPARE(changedKeys(model.step(field, step)), QStringList{p.key});
    QCOMPARE(model.shown(field), value);
    QCOMPARE(model.header().copyOut(), expected);
    QCOMPARE(model.shown(indexOf(other.key)), otherShown);
}

// clang-format off
void TstEditorModel::selectTribes_data()
{
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("changed");

    // From start-up every button reports a change, because the stored byte is 0 whatever the
    // button's count. From 3 tribes only a button with another count changes anything.
    for (const Expected::TribeButtonRow &button : Expected::TribeButtons) {
        QTest::addRow("%s at start-up", button.caption) << NoFile << button.index << button.count << true;
        QTest::addRow("%s from 3 tribes", button.caption) << 3 << button.index << button.count << (button.count != 3);
    }
    // An index of -1, or one past the buttons, falls back to one tribe. From 3 that is a change.
    QTest::newRow("none selected") << 3 << -1 << 1 << true;
    QTest::newRow("past the buttons") << 3 << 4 << 1 << true;
    // From a stored 1, the fallback count 1 is what is already there, so nothing is reported.
    QTest::newRow("far past the buttons") << 1 << 5 << 1 << false;
}
// clang-format on

// A selection stores its count and shows it; selecting the count there is reports nothing.
void TstEditorModel::selectTribes()
{
    QFETCH(int, loaded);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(bool, changed);
    const int field = indexOf(Expected::Tribes.key);
    const int offset = Expected::Tribes.offset;

    EditorModel model;
    QByteArray expected = headerBytes();
    if (loaded != NoFile) {
        // Bytes on either side of the count are set so the test shows the selection writes the
        // count byte alone.
        expected = headerBytes({{offset - 1, 0xA5}, {offset, quint8(loaded)}, {offset + 1, 0x5A}});
        model.showLoaded(headerOf(expected));
    }
    // Start-up rows expect the zero header with only the count byte set.
    expected[offset] = char(count);

    const Changes changes = model.selectTribes(index);
    QCOMPARE(changedKeys(changes), changed ? QStringList{Expected::Tribes.key} : QStringList());
    QCOMPARE(model.shown(field), count);
    QCOMPARE(model.header().copyOut(), expected);
}

// clang-format off
void TstEditorModel::setScript_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("stored");

    for (int i = 0; i < int(std::size(Expected::ScriptBoxes)); ++i)
        for (const auto &[typed, stored] :
             {std::pair{0, 0}, {7, 7}, {11, 11}, {200, 200}, {255, 255}, {256, 0}, {999, 0}})
            QTest::addRow("%s %d", Expected::ScriptBoxes[i].tribe, typed) << i << typed << stored;
}
// clang-format on

// A script box stores the number typed, or 0 above the byte's range, in its own byte; a number
// that is already stored reports nothing.
void TstEditorModel::setScript()
{
    QFETCH(int, row);
    QFETCH(int, typed);
    QFETCH(int, stored);
    const Expected::ScriptRow &box = Expected::ScriptBoxes[row];
    const int field = indexOf(box.key);
    // Four tribes and every script box at 11. A box reports a change only when the stored result
    // differs from 11.
    const QByteArray file = headerBytes({{88, 4}, {89, 11}, {90, 11}, {91, 11}, {92, 0xF1}});

    EditorModel model;
    model.showLoaded(headerOf(file));
    const Changes changes = model.setScript(field, typed);
    // For example, typed 11 reports nothing, while typed 999 stores 0 and reports the box.
    QCOMPARE(changedKeys(changes), stored != 11 ? QStringList{box.key} : QStringList());
    QCOMPARE(model.shown(field), stored);
    QByteArray expected = file;
    expected[box.offset] = char(stored);
    QCOMPARE(model.header().copyOut(), expected);
}

// The guest viewer cycles through its four cards and reaches neither the record nor any field.
void TstEditorModel::cycleGuest()
{
    EditorModel model;
    model.showLoaded(headerOf(stableHeader()));
    const EditorState loaded = model.state();
    // Two full rounds: with four cards, clicks 1 to 8 give steps 1, 2, 3, 0, 1, 2, 3, 0, so the
    // wrap back to 0 is checked twice.
    for (int click = 1; click <= 2 * int(std::size(Expected::GuestCards)); ++click) {
        const Changes changes = model.cycleGuest();
        QVERIFY(changes.guest);
        QCOMPARE(changedKeys(changes), QStringList());
        QCOMPARE(model.guestStep(), click % int(std::size(Expected::GuestCards)));
        // Neither the record nor any shown value may move when the guest viewer cycles.
        QVERIFY(model.header() == loaded.header);
        QVERIFY(model.state().shown == loaded.shown);
    }
}

void TstEditorModel::loadShowsIconsFromBits()
{
    QFETCH(int, row);
    const Expected::IconRow &icon = Expected::Icons[row];

    EditorModel model;
    // Only this icon's bit is set. The address comparison expects 1 for this table row and 0 for
    // every other icon.
    model.showLoaded(headerOf(headerBytes({{icon.offset, icon.mask}})));
    for (const Expected::IconRow &other : Expected::Icons)
        QVERIFY2(model.shown(indexOf(other.key)) == int(&other == &icon), other.key);

    // Every icon bit is set and the count is 2. This icon's bit is then cleared, so only it shows
    // 0.
    const QByteArray allButOne =
        headerBytes({{0, 0xFF}, {1, 0xFF}, {2, 0xFF}, {3, 0xFF}, {4, 0xFF}, {5, 0xFF}, {88, 2}});
    model.showLoaded(headerOf(withBit(allButOne, icon.offset, icon.mask, false)));
    for (const Expected::IconRow &other : Expected::Icons)
        QVERIFY2(model.shown(indexOf(other.key)) == int(&other != &icon), other.key);
}

// clang-format off
void TstEditorModel::loadShowsSwitches_data()
{
    // flags is the byte at the switch offset. From the rows, fog follows bit 0x01 and god follows
    // bit 0x02.
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("fog");
    QTest::addColumn<int>("god");

    QTest::newRow("none") << 0x00 << 0 << 0;
    QTest::newRow("fog") << 0x01 << 1 << 0;
    QTest::newRow("god") << 0x02 << 0 << 1;
    QTest::newRow("both") << 0x03 << 1 << 1;
    // Bits outside 0x03 show neither switch.
    QTest::newRow("only other bits") << 0xFC << 0 << 0;
    QTest::newRow("every bit") << 0xFF << 1 << 1;
}
// clang-format on

// Each switch shows its bit, whatever it showed before the load.
void TstEditorModel::loadShowsSwitches()
{
    QFETCH(int, flags);
    QFETCH(int, fog);
    QFETCH(int, god);
    const int offset = Expected::Switches[0].offset;

    EditorModel model;
    // The first load uses the complement, so each switch shows the opposite beforehand. For
    // example, flags 0x01 first loads 0xFE, showing fog 0 and god 1, and the second load must give
    // fog 1 and god 0.
    model.showLoaded(headerOf(headerBytes({{88, 2}, {offset, quint8(~flags)}})));
    const QByteArray file = headerBytes({{88, 2}, {offset, quint8(flags)}});
    model.showLoaded(headerOf(file));
    QCOMPARE(model.shown(indexOf("fog")), fog);
    QCOMPARE(model.shown(indexOf("god")), god);
    // Showing the switches writes nothing back, so the record equals the file.
    QCOMPARE(model.header().copyOut(), file);
}

// clang-format off
void TstEditorModel::loadShowsPickersAndScripts_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("value");

    for (const Expected::PickerRow &p : Expected::Pickers)
        for (int value : {0, 1, p.high, p.high + 1, 255})
            QTest::addRow("%s %d", p.key, value) << QByteArray(p.key) << p.offset << value;
    for (const Expected::ScriptRow &s : Expected::ScriptBoxes)
        for (int value : {0, 7, 255})
            QTest::addRow("%s %d", s.key, value) << QByteArray(s.key) << s.offset << value;
}
// clang-format on

// A byte field shows the byte as stored, beyond the values the editor writes as well.
void TstEditorModel::loadShowsPickersAndScripts()
{
    QFETCH(QByteArray, key);
    QFETCH(int, offset);
    QFETCH(int, value);
    const int field = indexOf(key.constData());

    EditorModel model;
    // The first load puts 0x77 there, so the shown value must come from the second load. Count 2
    // avoids a tribes repair, so the file compares unchanged.
    model.showLoaded(headerOf(headerBytes({{88, 2}, {offset, 0x77}})));
    const QByteArray file = headerBytes({{88, 2}, {offset, quint8(value)}});
    model.showLoaded(headerOf(file));
    QCOMPARE(model.shown(field), value);
    QCOMPARE(model.header().copyOut(), file);
}

void TstEditorModel::loadPutsTheGuestBack()
{
    EditorModel model;
    model.showLoaded(headerOf(stableHeader()));
    model.cycleGuest();
    model.cycleGuest();
    // After two clicks, reloading the same bytes returns the guest to step 0 and reports the
    // guest.
    const Changes back = model.showLoaded(headerOf(stableHeader()));
    QVERIFY(back.guest);
    QCOMPARE(model.guestStep(), 0);
    // A further identical load finds the guest already at 0 and reports no guest change.
    QVERIFY(!model.showLoaded(headerOf(stableHeader())).guest);
}

// clang-format off
void TstEditorModel::loadRewritesAlliances_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("tickedBefore");
    QTest::addColumn<bool>("firstSet");
    QTest::addColumn<bool>("secondSet");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("secondAfter");

    // The box ticks from the first bit. A box whose tick changes writes the pair, so the second bit
    // follows the first; a box whose tick stays leaves the file's second bit.
    for (const Expected::AllianceRow &a : Expected::Alliances) {
        // The row's index into Expected::Alliances, from its distance to the table's start.
        const int i = int(&a - Expected::Alliances);
        QTest::addRow("%s neither bit, unticked before", a.box) << i << false << false << false << false << false;
        QTest::addRow("%s neither bit, ticked before", a.box) << i << true << false << false << false << false;
        QTest::addRow("%s first bit alone, unticked before", a.box) << i << false << true << false << true << true;
        // Here the tick stays on, so the pair is not rewritten and the file's clear second bit
        // survives. In the row above, the tick goes from off to on, which writes the pair and sets
        // the second bit.
        QTest::addRow("%s first bit alone, ticked before", a.box) << i << true << true << false << true << false;
        QTest::addRow("%s second bit alone, unticked before", a.box) << i << false << false << true << false << true;
        QTest::addRow("%s second bit alone, ticked before", a.box) << i << true << false << true << false << false;
        QTest::addRow("%s both bits, unticked before", a.box) << i << false << true << true << true << true;
        QTest::addRow("%s both bits, ticked before", a.box) << i << true << true << true << true << true;
    }
}
// clang-format on

void TstEditorModel::loadRewritesAlliances()
{
    QFETCH(int, row);
    QFETCH(bool, tickedBefore);
    QFETCH(bool, firstSet);
    QFETCH(bool, secondSet);
    QFETCH(bool, ticked);
    QFETCH(bool, secondAfter);
    const Expected::AllianceRow &a = Expected::Alliances[row];
    const int field = indexOf(a.key);

    EditorModel model;
    // Ticking on the fresh model sets the box's shown tick before the load. That shown tick
    // decides whether the load counts as a change of tick.
    if (tickedBefore)
        model.setTicked(field, true);

    // The high nibbles of bytes 92 to 95 are set as background, so writing the pair must leave
    // those bits alone.
    QByteArray file = headerBytes({{88, 2}, {92, 0xF0}, {93, 0xF0}, {94, 0xF0}, {95, 0xF0}});
    file = withBit(withBit(file, a.first, a.firstBit, firstSet), a.second, a.secondBit, secondSet);
    model.showLoaded(headerOf(file));

    QCOMPARE(model.shown(field), int(ticked));
    // The record must match the file except the second bit, which must equal secondAfter.
    QCOMPARE(model.header().copyOut(), withBit(file, a.second, a.secondBit, secondAfter));
    // Only the box under test may show ticked after this load.
    for (const Expected::AllianceRow &other : Expected::Alliances)
        if (&other != &a)
            QVERIFY2(model.shown(indexOf(other.key)) == 0, other.box);
}

// clang-format off
void TstEditorModel::loadRepairsTribeCount_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("count");

    for (const auto &[stored, count] :
         {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 1}, {9, 1}, {10, 1}, {128, 1}, {255, 1}})
        QTest::addRow("%d", stored) << stored << count;
}
// clang-format on

// A count of 2 to 4 is kept; any other becomes one tribe, stored and shown.
void TstEditorModel::loadRepairsTribeCount()
{
    QFETCH(int, stored);
    QFETCH(int, count);
    const int offset = Expected::Tribes.offset;
    // Two different earlier selections show the repair depends only on the loaded byte.
    for (int before : {0, 3}) {
        EditorModel model;
        model.selectTribes(before);
        // Neighbouring bytes are set so the repair can be seen to write the count byte alone.
        const QByteArray file = headerBytes({{offset - 1, 0xA5}, {offset, quint8(stored)}, {offset + 1, 0x5A}});
        model.showLoaded(headerOf(file));
        QCOMPARE(model.shown(indexOf(Expected::Tribes.key)), count);
        QByteArray expected = file;
        expected[offset] = char(count);
        QCOMPARE(model.header().copyOut(), expected);
    }
}

// clang-format off
void TstEditorModel::loadReportsWhatChanged_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<int>("guestClicks");
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<bool>("guest");

    const QByteArray stable = stableHeader();
    // An empty array marks rows with no first load. The test then compares against the start
    // state.
    const QByteArray none; // no first load: the model as it starts
    const Expected::IconRow &lightning = *Expected::icon("Image10");
    const Expected::AllianceRow &blueRed = *Expected::alliance("BR");

    // Over the start state, the zero header changes every icon (shown 1 to 0), both pickers
    // (NotShown to 0) and tribes (shown 4, stored 0, repaired to 1). The switches, boxes and
    // scripts already show 0.
    QTest::newRow("zero header at start-up")
        << none << 0 << headerBytes() << iconKeys() + QStringList{"landscape", "tree-style", "tribes"} << false;
    // Every icon changes either its view or its bit. fog shows bit 0x01 of 0xFD, while god's 0x02
    // is clear. Blue-green is ticked, the scripts load 11, 22 and 33, and tribes moves from 4 to
    // 3.
    QTest::newRow("stable header at start-up")
        << none << 0 << stable
        << iconKeys() + QStringList{"fog", "landscape", "tree-style", "alliance.blue-green", "script.viriri",
                                    "script.rezezuv", "script.vuziv", "tribes"}
        << false;
    QTest::newRow("the same header again") << stable << 0 << stable << QStringList() << false;
    QTest::newRow("one icon's bit") << stable << 0 << withBit(stable, lightning.offset, lightning.mask, true)
                                    << QStringList{lightning.key} << false;
    QByteArray unowned = stable;
    // Edits that, per this row, touch only bits owned by no field: byte 3, bits 0x03 of byte 0,
    // the high nibble of byte 98, and bytes 99 and 500.
    unowned[3] = char(0x00);
    unowned[0] = char(quint8(unowned[0]) ^ 0x03);
    unowned[98] = char(quint8(unowned[98]) ^ 0xF0);
    unowned[99] = char(0x42);
    unowned[500] = char(0x00);
    QTest::newRow("only bits no field owns") << stable << 0 << unowned << QStringList() << false;
    // The tick follows the first bit and so stays off, yet the pair is reported because its stored
    // bits differ.
    QTest::newRow("an alliance's second bit alone")
        << stable << 0 << withBit(stable, blueRed.second, blueRed.secondBit, true) << QStringList{blueRed.key}
        << false;
    // Two guest clicks, then the same header: the load moves the guest back to 0 and reports no
    // field.
    QTest::newRow("the guest moved") << stable << 2 << stable << QStringList() << true;
    QByteArray noCount = stable;
    // A stored 0 is repaired to 1 on load, so tribes differs from the stable 3.
    noCount[Expected::Tribes.offset] = char(0);
    QTest::newRow("a count repaired") << stable << 0 << noCount << QStringList{"tribes"} << false;
}
// clang-format on

// A load reports exactly the fields whose view or stored bits differ from before it.
void TstEditorModel::loadReportsWhatChanged()
{
    QFETCH(QByteArray, first);
    QFETCH(int, guestClicks);
    QFETCH(QByteArray, second);
    QFETCH(QStringList, changed);
    QFETCH(bool, guest);

    EditorModel model;
    // With no first load, the second load is measured against the start state.
    if (!first.isEmpty())
        model.showLoaded(headerOf(first));
    for (int click = 0; click < guestClicks; ++click)
        model.cycleGuest();
    const Changes changes = model.showLoaded(headerOf(second));
    QCOMPARE(changedKeys(changes), sorted(changed));
    QCOMPARE(changes.guest, guest);
}

// Restoring an earlier state puts back the record and every view, and reports what that changed.
void TstEditorModel::restore()
{
    EditorModel model;
    model.showLoaded(headerOf(stableHeader()));
    const EditorState loaded = model.state();

    // One action of each kind, plus a guest click, so restore must undo changes across icons,
    // alliances, pickers, scripts and the guest.
    model.toggle(indexOf("hut.boat-hut"));
    model.setTicked(indexOf("alliance.red-yellow"), true);
    model.step(indexOf("landscape"), Step::Previous);
    model.setScript(indexOf("script.vuziv"), 200);
    model.cycleGuest();
    QVERIFY(model.state() != loaded);

    const Changes back = model.restore(loaded);
    QVERIFY(model.state() == loaded);
    // The restore reports exactly the four fields the actions touched, and the guest, which was
    // clicked once.
    QCOMPARE(changedKeys(back), sorted({"hut.boat-hut", "alliance.red-yellow", "landscape", "script.vuziv"}));
    QVERIFY(back.guest);

    // Restoring the state already shown reports nothing at all.
    QVERIFY(!model.restore(loaded).any());
}

// clang-format off
void TstEditorModel::difference_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("flipped");
    QTest::addColumn<int>("guestStep");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<bool>("guest");

    const QByteArray zero = headerBytes();
    const Expected::AllianceRow &redGreen = *Expected::alliance("RG");
    const Expected::SwitchRow &god = *Expected::switchOf("Command2");

    QTest::newRow("the same") << zero << zero << QStringList() << 0 << QStringList() << false;
    // flipped names fields whose shown value the test inverts in the second state while its bytes
    // stay equal. A view change alone counts as a difference.
    QTest::newRow("an icon's view alone") << zero << zero << QStringList{"spell.volcano"} << 0
                                          << QStringList{"spell.volcano"} << false;
    // Per this row, bit 0x80 of byte 5 belongs to the balloon hut icon.
    QTest::newRow("an icon's bit alone") << zero << headerBytes({{5, 0x80}}) << QStringList() << 0
                                         << QStringList{"hut.balloon-hut"} << false;
    QTest::newRow("bits no field owns") << zero << headerBytes({{0, 0x03}, {3, 0xFF}, {98, 0xFC}, {615, 0x01}})
                                        << QStringList() << 0 << QStringList() << false;
    // Only the pair's second bit differs, and the alliance is still reported.
    QTest::newRow("an alliance's second bit") << zero << headerBytes({{redGreen.second, redGreen.secondBit}})
                                              << QStringList() << 0 << QStringList{redGreen.key} << false;
    QTest::newRow("a switch") << zero << headerBytes({{god.offset, god.mask}}) << QStringList{god.key} << 0
                              << QStringList{god.key} << false;
    QTest::newRow("a byte field") << headerBytes({{96, 3}}) << headerBytes({{96, 4}}) << QStringList() << 0
                                  << QStringList{"landscape"} << false;
    // Only the guest step differs, so no field is named but the guest flag is set.
    QTest::newRow("the guest alone") << zero << zero << QStringList() << 3 << QStringList() << true;
    // Script bytes 89 and 90 change, the tribes view is flipped and the guest moves to step 1, so
    // the result combines all three.
    QTest::newRow("several") << zero << headerBytes({{89, 1}, {90, 2}}) << QStringList{"tribes"} << 1
                             << QStringList{"script.viriri", "script.rezezuv", "tribes"} << true;
}
// clang-format on

// Two states differ in the fields whose shown value or stored bits differ, and in the guest.
void TstEditorModel::difference()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, flipped);
    QFETCH(int, guestStep);
    QFETCH(QStringList, changed);
    QFETCH(bool, guest);

    // Both states start as the start state with the row's header. The second is a copy, so only
    // the listed edits separate them.
    EditorState first = EditorModel::startState();
    first.header = headerOf(before);
    EditorState second = first;
    second.header = headerOf(after);
    for (const QString &key : flipped) {
        int &shown = second.shown[size_t(indexOf(qPrintable(key)))];
        // Any nonzero shown value becomes 0 and 0 becomes 1. For example, tribes' start-up 4 flips
        // to 0.
        shown = shown == 0 ? 1 : 0;
    }
    second.guestStep = guestStep;

    const Changes changes = EditorModel::difference(first, second);
    QCOMPARE(changedKeys(changes), sorted(changed));
    QCOMPARE(changes.guest, guest);
    // Swapping the arguments must name the same fields, so the difference is symmetric.
    QCOMPARE(changedKeys(EditorModel::difference(second, first)), sorted(changed));
}

// Runs the tests with a QCoreApplication, so no window system is needed.
QTEST_GUILESS_MAIN(TstEditorModel)
#include "tst_editormodel.moc"
