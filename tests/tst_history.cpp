// SPDX-License-Identifier: MIT
// The history of steps without a window: each kind of step undone and redone exactly, the names
// the steps go by, typed digits merging into one step, the clean state around a save, and random
// sessions of steps, undos and redos checked against the states they passed through.

#include "edithistory.h"
#include "expected.h"
#include "headerbytes.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// A loaded header whose fields are all set one way or another.
LevelHeader loaded()
{
    return headerOf(headerBytes({{0, 0x04},
                                 {2, 0x01},
                                 {4, 0x02},
                                 {88, 2},
                                 {89, 7},
                                 {92, 0x02},
                                 {93, 0x01},
                                 {96, 4},
                                 {97, 3},
                                 {98, 0x02},
                                 {300, 0x99}}));
}

} // namespace

// Each slot builds its own EditorModel with an EditHistory bound to it, so no test sees another's
// steps or clean state; the history changes the model and reports what it changed through
// perform's result and its changed signal.
class TstHistory : public QObject
{
    Q_OBJECT

private slots:
    void stepIsUndoneAndRedone_data();
    void stepIsUndoneAndRedone();
    void typedDigitsMergeIntoOneStep();
    void noChangeIsNoStep();
    void guestViewerIsNoStep();
    void cleanAroundSave();
    void clearStartsAnew();
    void randomSessions();
};

// clang-format off
void TstHistory::stepIsUndoneAndRedone_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("action"); // 0 toggle, 1 tick, 2 untick, 3 next, 4 previous, 5 tribes, 6 script
    QTest::addColumn<int>("argument");
    QTest::addColumn<QString>("name");

    QTest::newRow("spell off") << "spell.blast" << 0 << 0 << "Blast unavailable";
    QTest::newRow("spell on") << "spell.convert" << 0 << 0 << "Convert available";
    QTest::newRow("hut off") << "hut.hut" << 0 << 0 << "Hut unavailable";
    QTest::newRow("fog") << "fog" << 0 << 0 << "FOG is ON";
    QTest::newRow("god") << "god" << 0 << 0 << "GOD is OFF";
    // Next and previous start from the same loaded header, so their names land two values apart.
    QTest::newRow("landscape next") << "landscape" << 3 << 0 << "Landscape 5";
    QTest::newRow("landscape previous") << "landscape" << 4 << 0 << "Landscape 3";
    QTest::newRow("tree style next") << "tree-style" << 3 << 0 << "Tree style 4";
    // The argument counts from zero: argument 2 names 3 tribes, argument 0 names the single tribe
    // without a plural.
    QTest::newRow("tribes") << "tribes" << 5 << 2 << "3 tribes";
    QTest::newRow("one tribe") << "tribes" << 5 << 0 << "1 tribe";
    QTest::newRow("ally") << "alliance.red-green" << 1 << 0 << "Red + Green";
    QTest::newRow("end an alliance") << "alliance.blue-red" << 2 << 0 << "Blue + Red off";
    // The script number is shown with three digits, so 42 reads as 042.
    QTest::newRow("script") << "script.viriri" << 6 << 42 << "Viriri script 042";
}
// clang-format on

// Undo puts back the whole state before the step, markers and ticks included; redo the state
// after it.
void TstHistory::stepIsUndoneAndRedone()
{
    QFETCH(QString, key);
    QFETCH(int, action);
    QFETCH(int, argument);
    QFETCH(QString, name);
    EditorModel model;
    EditHistory history(model);
    model.showLoaded(loaded());
    const EditorState before = model.state();
    // The same field index serves the action and the check that both redraws name that field.
    const int f = indexOf(key.toLatin1().constData());
    using Kind = EditAction::Kind;
    // Both tables are indexed by the action column: untick (2) is SetTicked with 0, previous (4)
    // is Step with 1, and for tribes and script the row's own argument passes through.
    const Kind kinds[] = {Kind::Toggle, Kind::SetTicked,    Kind::SetTicked, Kind::Step,
                          Kind::Step,   Kind::SelectTribes, Kind::SetScript};
    const int arguments[] = {0, 1, 0, 0, 1, argument, argument};
    history.perform({kinds[action], f, arguments[action]});
    const EditorState after = model.state();
    // Without a real change the undo and redo checks below would pass whatever the history did.
    QVERIFY(!(after == before));
    QCOMPARE(history.stack().count(), 1);
    QCOMPARE(history.stack().undoText(), name);

    // Connected only after perform, so the two redraws counted are the undo's and the redo's.
    QList<Changes> redraws;
    connect(&history, &EditHistory::changed, this, [&](const Changes &c) { redraws.append(c); });
    history.stack().undo();
    QVERIFY(model.state() == before);
    QCOMPARE(history.stack().redoText(), name);
    history.stack().redo();
    QVERIFY(model.state() == after);
    QCOMPARE(redraws.size(), 2);
    QVERIFY(redraws[0].has(f) && redraws[1].has(f));
}

void TstHistory::typedDigitsMergeIntoOneStep()
{
    EditorModel model;
    EditHistory history(model);
    model.showLoaded(loaded());
    const int viriri = indexOf("script.viriri");
    const int vuziv = indexOf("script.vuziv");
    const EditorState start = model.state();
    // Three values typed into one field in a row make one step, named after the last value.
    for (const int typed : {2, 20, 200})
        history.perform({EditAction::Kind::SetScript, viriri, typed});
    QCOMPARE(history.stack().count(), 1);
    QCOMPARE(history.stack().undoText(), QStringLiteral("Viriri script 200"));

    // Another field's script ends the merge, and returning to viriri starts a new step, giving
    // three.
    history.perform({EditAction::Kind::SetScript, vuziv, 5});
    history.perform({EditAction::Kind::SetScript, viriri, 201});
    QCOMPARE(history.stack().count(), 3);

    // closeTyping ends the merge even for the same field, so 202 becomes a fourth step.
    history.closeTyping();
    history.perform({EditAction::Kind::SetScript, viriri, 202});
    QCOMPARE(history.stack().count(), 4);

    // Undoing all four must reach the loaded state, so the merged step keeps the value from before
    // its first digit.
    while (history.stack().canUndo())
        history.stack().undo();
    QVERIFY(model.state() == start);
}

void TstHistory::noChangeIsNoStep()
{
    EditorModel model;
    EditHistory history(model);
    model.showLoaded(loaded());
    const int blueRed = indexOf("alliance.blue-red");
    const int tribes = indexOf("tribes");
    // Both actions set what the loaded header already holds, so neither makes a step and the
    // history stays clean.
    history.perform({EditAction::Kind::SetTicked, blueRed, 1});
    history.perform({EditAction::Kind::SelectTribes, tribes, 1});
    QCOMPARE(history.stack().count(), 0);
    QVERIFY(history.isClean());

    // Nor does it drop the steps to redo.
    history.perform({EditAction::Kind::SelectTribes, tribes, 0});
    // This undo leaves a step to redo; the no-change action after it must leave that step in
    // place.
    history.stack().undo();
    history.perform({EditAction::Kind::SetTicked, blueRed, 1});
    QVERIFY(history.stack().canRedo());
}

// The guest viewer saves nothing: it is no step, and undoing a step leaves it where it is.
void TstHistory::guestViewerIsNoStep()
{
    EditorModel model;
    EditHistory history(model);
    model.showLoaded(loaded());
    const int fog = indexOf("fog");
    history.perform({EditAction::Kind::Toggle, fog});
    // Two cycles move the guest to step 2, and the undo of fog must leave it there while fog
    // returns to 0.
    model.cycleGuest();
    model.cycleGuest();
    QCOMPARE(history.stack().count(), 1);
    history.stack().undo();
    QCOMPARE(model.guestStep(), 2);
    QCOMPARE(Rules::value(model.header(), Fields[fog]), 0);
}

void TstHistory::cleanAroundSave()
{
    EditorModel model;
    EditHistory history(model);
    model.showLoaded(loaded());
    const int blast = indexOf("spell.blast");
    QVERIFY(history.isClean());
    history.perform({EditAction::Kind::Toggle, blast});
    QVERIFY(!history.isClean());
    // Cleanness is tied to the stack position: undo leaves the saved position and redo returns to
    // it.
    history.setClean();
    QVERIFY(history.isClean());
    history.stack().undo();
    QVERIFY(!history.isClean());
    history.stack().redo();
    QVERIFY(history.isClean());
    // The new step drops the saved position from the redo side, so the history is not clean even
    // though this toggle gives the same header as the save.
    history.stack().undo();
    history.perform({EditAction::Kind::Toggle, blast});
    QVERIFY(!history.isClean());
}

void TstHistory::clearStartsAnew()
{
    EditorModel model;
    EditHistory history(model);
    // No header is loaded here; a step on the bare model still counts until clear.
    const int volcano = indexOf("spell.volcano");
    history.perform({EditAction::Kind::Toggle, volcano});
    QVERIFY(history.stack().canUndo());
    // clear drops the steps in both directions and makes the empty history clean.
    history.clear();
    QVERIFY(!history.stack().canUndo() && !history.stack().canRedo());
    QVERIFY(history.isClean());
}

// Random steps with undos and redos mixed in: the model always equals the state recorded at the
// history's position, undoing everything gives the loaded state and redoing everything the end.
void TstHistory::randomSessions()
{
    // A fixed seed repeats the same sessions on every run, and the message names the session and
    // step that failed.
    QRandomGenerator random(20261213);
    for (int session = 0; session < 200; ++session) {
        EditorModel model;
        EditHistory history(model);
        // Random bytes give every field a random starting value.
        QByteArray bytes(LevelHeader::Size, '\0');
        for (char &b : bytes)
            b = char(random.bounded(256));
        model.showLoaded(headerOf(bytes));
        // states[i] is the model's state at stack index i, and at is the index the stack should be
        // at.
        std::vector<EditorState> states{model.state()};
        int at = 0;
        for (int n = 0; n < 60; ++n) {
            // Rolls 0 and 1 undo or redo when they can; every other roll, and an undo or redo that
            // cannot happen, performs a new action.
            const int roll = int(random.bounded(10));
            if (roll == 0 && history.stack().canUndo()) {
                history.stack().undo();
                --at;
            } else if (roll == 1 && history.stack().canRedo()) {
                history.stack().redo();
                ++at;
            } else {
                // The value below 300 is reduced per kind: % 2 picks tick or direction, % 5 - 1
                // gives tribe arguments from -1 to 3, and scripts take it whole.
                const int f = int(random.bounded(FieldCount));
                const int value = int(random.bounded(300));
                // The index before perform tells a step merged into the previous one from a new
                // one.
                const int before = history.stack().index();
                using Kind = EditAction::Kind;
                EditAction action{Kind::Toggle, f, 0};
                switch (Fields[f].kind) {
                case FieldKind::Spell:
                case FieldKind::Hut:
                case FieldKind::Switch:
                    break;
                case FieldKind::Alliance:
                    action = {Kind::SetTicked, f, value % 2};
                    break;
                case FieldKind::Landscape:
                case FieldKind::TreeStyle:
                    action = {Kind::Step, f, value % 2};
                    break;
                case FieldKind::Tribes:
                    action = {Kind::SelectTribes, f, value % 5 - 1};
                    break;
                case FieldKind::Script:
                    action = {Kind::SetScript, f, value};
                    break;
                }
                const Changes changes = history.perform(action);
                // An action that changed no field made no step, so the recorded states stay as
                // they are.
                if (changes.fields.any()) {
                    if (history.stack().index() == before)
                        states[size_t(at)] = model.state(); // merged into the step before
                    else {
                        // A new step discards the redo side: with at = 2 and five states, the
                        // resize keeps three and the push makes four, with at = 3.
                        states.resize(size_t(++at));
                        states.push_back(model.state());
                    }
                }
            }
            QCOMPARE(history.stack().index(), at);
            QVERIFY2(model.state() == states[size_t(at)],
                     qPrintable(QStringLiteral("session %1 step %2").arg(session).arg(n)));
        }
        // The state at the session's last position, compared below only when that position was the
        // newest step.
        const EditorState end = states[size_t(at)];
        while (history.stack().canUndo())
            history.stack().undo();
        QVERIFY(model.state() == states.front());
        while (history.stack().canRedo())
            history.stack().redo();
        QVERIFY(model.state() == states.back());
        if (at == int(states.size()) - 1)
            QVERIFY(model.state() == end);
    }
}

// The tests need no window, so they run without a GUI application.
QTEST_GUILESS_MAIN(TstHistory)
#include "tst_history.moc"
