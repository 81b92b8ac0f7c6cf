// SPDX-License-Identifier: MIT
// Undo, redo and unsaved edits through the real window: the Edit menu and its keys, the title's
// mark, the question before close, Exit and Load drop edits, and the question before Save
// writes over a file that another program changed.

#include "maskedentry.h"
#include "testwindow.h"

#include <QMenuBar>
#include <QSignalSpy>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using Answer = Prompts::Answer;

// Each test slot builds a fresh Editor over a header file it writes to disk, then drives the real
// window through its actions, clicks and keys, and checks the bytes held and on disk, the title's
// star, the Undo and Redo actions and what the scripted prompts recorded. Before any step that may
// ask, a test pushes a reply onto `prompts->replies`; `prompts->questions` and `prompts->messages`
// then show how many questions were asked and what was said. The order is part of every check: the
// record or the disk bytes are captured first, then the reply is queued, then the step runs. A row
// where nothing is unsaved still queues Cancel, so a question asked by mistake would stop the step
// and fail the row.
const QString SaveQuestion = QStringLiteral("Save changes to LEVL0001.HDR?");
const QString ChangedQuestion =
    QStringLiteral("LEVL0001.HDR was changed by another program since it was loaded. Overwrite it?");

// Finds a window action by its object name, such as "Undo1"; callers use the result at once, so
// the name must match one the window defines.
QAction *action(const Editor &editor, const char *name)
{
    return editor.window.findChild<QAction *>(QLatin1StringView(name));
}

} // namespace

class TstUnsaved : public QObject
{
    Q_OBJECT

private slots:
    void editMenuUndoesAndRedoes();
    void undoKeysWorkInAScriptBox();
    void titleMarksUnsavedEdits();
    void nothingAsksBeforeALoad();
    void loadingTheSameFileAgain_data();
    void loadingTheSameFileAgain();
    void askBeforeDroppingEdits_data();
    void askBeforeDroppingEdits();
    void exitAsks_data();
    void exitAsks();
    void changedBehindTheEditorsBack_data();
    void changedBehindTheEditorsBack();
    void enterKeepsTheOtherProgramsChange();
    void sessionEnds_data();
    void sessionEnds();
};

void TstUnsaved::editMenuUndoesAndRedoes()
{
    Editor editor;
    const QByteArray file = headerBytes({{0, 0x04}, {88, 2}});
    editor.loadBytes(file);
    QAction *undo = action(editor, "Undo1");
    QAction *redo = action(editor, "Redo1");
    // A fresh load leaves no history, so both actions start disabled.
    QVERIFY(!undo->isEnabled() && !redo->isEnabled());

    editor.click("Image16");
    editor.click("BR");
    // The Undo label names the most recent step; after one undo it names the step before, and Redo
    // takes over the undone one.
    QCOMPARE(undo->text(), QStringLiteral("&Undo Blue + Red"));
    undo->trigger();
    QCOMPARE(undo->text(), QStringLiteral("&Undo Blast unavailable"));
    QCOMPARE(redo->text(), QStringLiteral("&Redo Blue + Red"));
    QVERIFY(!editor.get<QCheckBox>("BR")->isChecked());
    undo->trigger();
    QVERIFY(!undo->isEnabled());
    // After both undos the record equals the loaded file byte for byte, and the picture is back to
    // its loaded tag and image.
    QCOMPARE(editor.window.header().copyOut(), file);
    QCOMPARE(editor.get<PictureBox>("Image16")->tag(), QStringLiteral("2"));
    QCOMPARE(editor.get<PictureBox>("Image16")->pictureName(), QStringLiteral("Image34"));

    // Two redos replay the steps in their first order, so both the picture and the checkbox
    // return, and bytes 0, 92 and 93 hold the edited values.
    redo->trigger();
    redo->trigger();
    QCOMPARE(editor.get<PictureBox>("Image16")->pictureName(), QStringLiteral("Nothing2"));
    QVERIFY(editor.get<QCheckBox>("BR")->isChecked());
    QCOMPARE(editor.byte(0), quint8(0x00));
    QCOMPARE(editor.byte(92), quint8(0x02));
    QCOMPARE(editor.byte(93), quint8(0x01));
}

// Ctrl+Z and Ctrl+Y reach the window's history from inside a script box, whose digits typed in a
// row are one step.
void TstUnsaved::undoKeysWorkInAScriptBox()
{
    Editor editor;
    editor.loadBytes(headerBytes({{88, 2}, {89, 7}}));
    // The window is shown and made active so that the Ctrl key presses reach its shortcuts.
    editor.window.show();
    editor.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&editor.window));
    auto *box = editor.get<MaskedEntry>("MaskEdBox1");
    box->setFocus();
    // The box overwrites rather than inserts: typing "04" at position 0 turns the loaded "007"
    // into "047", and the Undo label names only that final value.
    box->setCursorPosition(0);
    QTest::keyClicks(box, QStringLiteral("04"));
    QCOMPARE(box->text(), QStringLiteral("047"));
    QCOMPARE(action(editor, "Undo1")->text(), QStringLiteral("&Undo Viriri script 047"));

    // One Ctrl+Z takes back both digits at once, so the box reads "007" again and byte 89 stays 7.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("007"));
    QCOMPARE(editor.byte(89), quint8(7));
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(box->text(), QStringLiteral("047"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes just as Ctrl+Y does, leaving 47 in byte 89.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(editor.byte(89), quint8(47));
}

void TstUnsaved::titleMarksUnsavedEdits()
{
    Editor editor;
    editor.loadBytes(headerBytes({{88, 3}}));
    // The star follows whether the record differs from what was last saved: Undo after Save adds
    // it, and Redo back to the saved state removes it.
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR"));
    editor.click("Command1");
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR*"));
    editor.trigger("Save1");
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR"));
    editor.trigger("Undo1");
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR*"));
    editor.trigger("Redo1");
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR"));
    editor.click("Command2");
    // Loading the same file over an unsaved edit drops that edit, clears the star and empties the
    // history.
    editor.discardingEdits([&] { editor.load(editor.window.currentFile()); });
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR"));
    QVERIFY(!action(editor, "Undo1")->isEnabled());
}

// Before any file is loaded there is nowhere to save, so nothing asks.
void TstUnsaved::nothingAsksBeforeALoad()
{
    Editor editor;
    editor.click("Image2");
    // The load replaces the click's edit without a question, and the close then finds nothing
    // unsaved.
    editor.loadBytes(headerBytes({{88, 2}}));
    QVERIFY(editor.window.close());
    QVERIFY(editor.prompts->questions.isEmpty());
}

// clang-format off
void TstUnsaved::loadingTheSameFileAgain_data()
{
    QTest::addColumn<QString>("before"); // what happened since Volcano was clicked
    QTest::addColumn<bool>("kept");
    QTest::newRow("saved, then cancelled") << "save" << true;
    QTest::newRow("undone to the file, then cancelled") << "undo" << true;
    QTest::newRow("saved, changed elsewhere, then cancelled") << "change" << false;
    QTest::newRow("saved, another file put in its place, then cancelled") << "replace" << false;
    QTest::newRow("unsaved and discarded, then cancelled") << "discard" << false;
    QTest::newRow("saved, then a copy loaded") << "copy" << false;
}
// clang-format on

// Load reads the file again; when it holds what was last loaded or saved, is still the same file,
// and nothing is unsaved, the steps to undo and redo stay. Anything else starts afresh.
void TstUnsaved::loadingTheSameFileAgain()
{
    QFETCH(QString, before);
    QFETCH(bool, kept);
    Editor editor;
    const QString path = editor.loadBytes(headerBytes({{2, 0x01}, {88, 2}}));
    editor.click("Image2");
    // Undo brings the record back to the loaded file without a save; the "discard" row leaves the
    // Volcano click unsaved.
    if (before == u"undo")
        editor.trigger("Undo1");
    else if (before != u"discard")
        editor.trigger("Save1");
    // Captured after any save, so the "change" and "replace" rows start from what the editor last
    // wrote.
    const QByteArray onDisk = readFile(path);
    if (before == u"change") {
        QByteArray other = onDisk;
        // Changing one byte in place keeps the same file but not the same contents.
        other[96] = 9;
        editor.write(other);
    } else if (before == u"replace") {
        // Same bytes under the same name, but as a different file, so the check that it is still
        // the same file fails.
        const QString fresh = editor.write(onDisk, QStringLiteral("fresh"));
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(fresh, path));
    }

    if (before == u"copy") {
        editor.load(editor.write(onDisk, QStringLiteral("LEVL0002.HDR")));
    } else {
        // Every row that reaches here is named "then cancelled"; whatever the Load step does, the
        // window must keep path as its current file.
        editor.prompts->answers.push_back(std::nullopt);
        editor.discardingEdits([&] { editor.trigger("Load1"); });
        QCOMPARE(editor.window.currentFile(), path);
    }

    QAction *undo = action(editor, "Undo1");
    QAction *redo = action(editor, "Redo1");
    // A kept history shows as at least one of Undo and Redo enabled; either way nothing is left
    // unsaved.
    QCOMPARE(undo->isEnabled() || redo->isEnabled(), kept);
    QVERIFY(!editor.window.isWindowModified());
    if (!kept)
        return;
    // In the "undo" row the Volcano step waits on Redo, which turns byte 2 from 0x01 to 0x00; in
    // the others Undo turns it back to 0x01.
    if (before == u"undo") {
        QCOMPARE(redo->text(), QStringLiteral("&Redo Volcano unavailable"));
        redo->trigger();
        QCOMPARE(editor.byte(2), quint8(0x00));
    } else {
        QCOMPARE(undo->text(), QStringLiteral("&Undo Volcano unavailable"));
        undo->trigger();
        QCOMPARE(editor.byte(2), quint8(0x01));
    }
    // Either step leaves the record different from the disk, so the star returns.
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR*"));
}

// clang-format off
void TstUnsaved::askBeforeDroppingEdits_data()
{
    QTest::addColumn<QString>("step");   // "close" or "load"
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("reply");      // an Answer; Save with a read-only file fails
    QTest::addColumn<bool>("failingSave");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("savedEdits");

    // Five rows for each step, ten in all; only "Save fails" makes the file read-only.
    for (const char *step : {"close", "load"}) {
        const QByteArray name(step);
        QTest::newRow(name + ", nothing edited") << step << false << int(Answer::Cancel) << false << true << false;
        QTest::newRow(name + ", Save") << step << true << int(Answer::Save) << false << true << true;
        QTest::newRow(name + ", Discard") << step << true << int(Answer::Discard) << false << true << false;
        QTest::newRow(name + ", Cancel") << step << true << int(Answer::Cancel) << false << false << false;
        QTest::newRow(name + ", Save fails") << step << true << int(Answer::Save) << true << false << false;
    }
}
// clang-format on

// Closing the window and Load ask only when there are unsaved edits; Save writes them first,
// Discard lets them go, Cancel and a Save that fails keep the window and the edits.
void TstUnsaved::askBeforeDroppingEdits()
{
    QFETCH(QString, step);
    QFETCH(bool, edited);
    QFETCH(int, reply);
    QFETCH(bool, failingSave);
    QFETCH(bool, goesOn);
    QFETCH(bool, savedEdits);
    // The superuser writes past mode 0444, so the failing row would not fail there.
    if (failingSave && ::geteuid() == 0)
        QSKIP("file modes do not bind the superuser; run as an ordinary user to check a failing save");

    Editor editor;
    const QByteArray file = headerBytes({{88, 2}});
    const QString path = editor.loadBytes(file);
    if (edited)
        editor.click("Image2");
    // The record after any edit is what a successful Save must write; with no edit it equals the
    // file.
    const QByteArray record = editor.window.header().copyOut();
    // Mode 0444 turns the Save answer into a failed write for an ordinary user.
    if (failingSave)
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);

    editor.prompts->replies.push_back(Answer(reply));
    bool wentOn = false;
    if (step == u"close") {
        wentOn = editor.window.close();
    } else {
        const QString other = editor.write(headerBytes({{88, 4}}), QStringLiteral("LEVL0002.HDR"));
        editor.load(other);
        // Load counts as gone on only when the window's current file became the other one.
        wentOn = editor.window.currentFile() == other;
    }

    QCOMPARE(editor.prompts->questions.size(), edited ? 1 : 0);
    if (edited) {
        const AskedQuestion &asked = editor.prompts->questions.constFirst();
        QCOMPARE(asked.title, QStringLiteral("Tectora Glimmerdeck"));
        QCOMPARE(asked.question, SaveQuestion);
        QCOMPARE(asked.answers, (QList<Answer>{Answer::Save, Answer::Discard, Answer::Cancel}));
    }
    QCOMPARE(wentOn, goesOn);
    // The disk holds the record only where Save succeeded; every other row leaves the loaded
    // bytes.
    QCOMPARE(readFile(path), savedEdits ? record : file);
    if (failingSave)
        QCOMPARE(editor.prompts->messages.constLast().icon, QMessageBox::Warning);
    // A step that stopped keeps both the edited record and the star.
    if (!goesOn) {
        QCOMPARE(editor.window.header().copyOut(), record);
        QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR*"));
    }
}

// clang-format off
void TstUnsaved::exitAsks_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("quits");
    QTest::newRow("nothing edited") << false << int(Answer::Cancel) << true;
    QTest::newRow("Discard") << true << int(Answer::Discard) << true;
    QTest::newRow("Cancel") << true << int(Answer::Cancel) << false;
}
// clang-format on

void TstUnsaved::exitAsks()
{
    QFETCH(bool, edited);
    QFETCH(int, reply);
    QFETCH(bool, quits);
    Editor editor;
    editor.loadBytes(headerBytes({{88, 2}}));
    if (edited)
        editor.click("Command2");
    editor.prompts->replies.push_back(Answer(reply));

    // Reports whether triggering Exit ends the run; with nothing edited no question is asked, so
    // the queued Cancel is never read.
    QCOMPARE(stepEndsTheRun([&] { editor.trigger("Exit1"); }), quits);
    QCOMPARE(editor.prompts->questions.size(), edited ? 1 : 0);
}

// clang-format off
void TstUnsaved::changedBehindTheEditorsBack_data()
{
    QTest::addColumn<QString>("change");
    // The last two rows leave the header unchanged and expect no question at all.
    QTest::addColumn<QString>("details"); // empty: Save asks nothing
    QTest::newRow("a header byte") << "byte" << "Settings changed there: Landscape, Viriri script.";
    QTest::newRow("a bit no field owns") << "unowned" << "Bytes that the editor does not show changed there.";
    QTest::newRow("the second bit of an alliance pair") << "pair" << "Settings changed there: Blue + Red.";
    QTest::newRow("deleted") << "delete" << "It is no longer there.";
    QTest::newRow("replaced") << "replace" << "Another file has taken its name.";
    QTest::newRow("only the tail") << "tail" << "";
    QTest::newRow("only the time") << "time" << "";
}
// clang-format on

// Save reads the file again first: when another program changed its header, deleted it or put
// another file in its place, it asks, and Cancel writes nothing; a change beyond byte 616 or to
// the file's time alone asks nothing, and Save keeps the tail.
void TstUnsaved::changedBehindTheEditorsBack()
{
    QFETCH(QString, change);
    QFETCH(QString, details);
    // Each row runs twice with a fresh editor, answering Cancel and then Overwrite; rows that
    // expect no question stop after the first pass.
    for (const Answer reply : {Answer::Cancel, Answer::Overwrite}) {
        Editor editor;
        // A 700-byte file: the checks treat its first 616 bytes as the header and the other 84 as
        // a tail.
        QByteArray file = headerBytes({{88, 2}, {96, 4}}, 700);
        const QString path = editor.loadBytes(file);
        editor.click("Image2");
        const QByteArray record = editor.window.header().copyOut();

        QByteArray other = file;
        if (change == u"byte") {
            // Two header bytes change, and details names two settings.
            other[96] = 9;
            other[89] = 1;
        } else if (change == u"unowned") {
            other[3] = 1;
        } else if (change == u"pair") {
            // Sets only the low bit of byte 93.
            other[93] = char(other[93] | 0x01);
        } else if (change == u"tail") {
            other[650] = 'x';
        }
        if (change == u"delete") {
            QVERIFY(QFile::remove(path));
        } else if (change == u"replace") {
            const QString fresh = editor.write(file, QStringLiteral("fresh"));
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(fresh, path));
        } else if (change == u"time") {
            QFile touched(path);
            QVERIFY(touched.open(QIODevice::ReadWrite));
            // Moves the modification time back three days and leaves the contents alone.
            QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
        } else {
            editor.write(other);
        }
        // A deleted file has nothing to read, so its snapshot is empty.
        const QByteArray before = change == u"delete" ? QByteArray() : readFile(path);

        editor.prompts->replies.push_back(reply);
        editor.trigger("Save1");
        if (details.isEmpty()) {
            QVERIFY(editor.prompts->questions.isEmpty());
            // With no question, Save writes the 616 record bytes followed by the disk's own bytes
            // from 616 onward, so the 'x' at 650 survives.
            QCOMPARE(readFile(path), record + before.mid(616));
            break;
        }
        QCOMPARE(editor.prompts->questions.size(), 1);
        const AskedQuestion &asked = editor.prompts->questions.constFirst();
        QCOMPARE(asked.question, ChangedQuestion);
        QCOMPARE(asked.details, details);
        QCOMPARE(asked.answers, (QList<Answer>{Answer::Overwrite, Answer::Cancel}));
        // Cancel is the preferred answer, which keeps the other program's change.
        QCOMPARE(asked.preferred, Answer::Cancel);
        if (reply == Answer::Cancel) {
            // Cancel writes nothing and shows no message; a deleted file stays gone.
            QVERIFY(editor.prompts->messages.isEmpty());
            QCOMPARE(QFile::exists(path), change != u"delete");
            if (change != u"delete")
                QCOMPARE(readFile(path), before);
            QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR*"));
        } else {
            QCOMPARE(editor.prompts->messages.constLast().text, path + QStringLiteral(" saved"));
            QCOMPARE(readFile(path).left(616), record);
            QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR"));
            // What was just saved is what the file now holds: the next Save asks nothing.
            editor.trigger("Save1");
            // Still the one question from the first Save.
            QCOMPARE(editor.prompts->questions.size(), 1);
        }
    }
}

// Enter in the real question about another program's change keeps that change: Cancel is the
// button Enter presses.
void TstUnsaved::enterKeepsTheOtherProgramsChange()
{
    Editor editor;
    const QByteArray file = headerBytes({{88, 2}});
    const QString path = editor.loadBytes(file);
    editor.click("Image2");
    QByteArray other = file;
    other[96] = 9;
    editor.write(other);
    // Swaps the scripted prompts for real dialogs, so Return reaches a real question box.
    editor.window.setPrompts(std::make_unique<DialogPrompts>());
    QString shown;
    whenModalShows([&](QWidget *modal) {
        shown = modal->objectName();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    editor.trigger("Save1");
    QCOMPARE(shown, QStringLiteral("Question"));
    // Return chose Cancel: the file still holds the other program's byte, and the edit stays
    // unsaved.
    QCOMPARE(readFile(path), other);
    QCOMPARE(editor.title(), QStringLiteral("LEVL0001.HDR*"));
}

// clang-format off
void TstUnsaved::sessionEnds_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("changedElsewhere");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<bool>("saved");
    // Used where no question is expected, so the reply is never read.
    const int none = int(Answer::Cancel);
    QTest::newRow("nothing unsaved") << false << true << none << false << true << false;
    QTest::newRow("asked, Save") << true << true << int(Answer::Save) << false << true << true;
    QTest::newRow("asked, Discard") << true << true << int(Answer::Discard) << false << true << false;
    QTest::newRow("asked, Cancel") << true << true << int(Answer::Cancel) << false << false << false;
    QTest::newRow("no asking, saved") << true << false << none << false << true << true;
    QTest::newRow("no asking, changed elsewhere") << true << false << none << true << true << false;
}
// clang-format on

// The end of the desktop session asks about unsaved edits when it may, and Cancel cancels the
// logout. When it may not ask, the edits are saved only where Save would ask nothing: another
// program's change is never written over unasked, and no box is shown.
void TstUnsaved::sessionEnds()
{
    QFETCH(bool, edited);
    QFETCH(bool, mayAsk);
    QFETCH(int, reply);
    QFETCH(bool, changedElsewhere);
    QFETCH(bool, goesOn);
    QFETCH(bool, saved);
    Editor editor;
    const QByteArray file = headerBytes({{88, 2}});
    const QString path = editor.loadBytes(file);
    if (edited)
        editor.click("Image2");
    const QByteArray record = editor.window.header().copyOut();
    QByteArray onDisk = file;
    if (changedElsewhere) {
        onDisk[96] = 9;
        editor.write(onDisk);
    }
    editor.prompts->replies.push_back(Answer(reply));

    // Returns whether the session may end; only the "asked, Cancel" row refuses.
    QCOMPARE(editor.window.endSession(mayAsk), goesOn);
    QCOMPARE(editor.prompts->questions.size(), edited && mayAsk ? 1 : 0);
    // Unasked, the edits reach the disk only when no other program changed the file; the changed
    // file keeps byte 96.
    QCOMPARE(readFile(path), saved ? record : onDisk);
    if (!mayAsk)
        QVERIFY(editor.prompts->messages.isEmpty());
    // The star goes only where the edits were saved or none were made.
    QCOMPARE(editor.title(), saved || !edited ? QStringLiteral("LEVL0001.HDR") : QStringLiteral("LEVL0001.HDR*"));
}

QTEST_MAIN(TstUnsaved)
#include "tst_unsaved.moc"
