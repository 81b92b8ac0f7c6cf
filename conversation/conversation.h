// SPDX-License-Identifier: MIT
#pragma once

#include "busywork.h"
#include "prompts.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QDropEvent;
class QMimeData;
class QWidget;

// What every window that opens level files says and asks alike: its keys and titles, the paths
// dropped on it, the question before a step that would lose unsaved edits, and the rounds of a
// save that found another program's change. Knows no window; each window brings its own words.
namespace Conversation {

// The desktop's keys for a standard command, or the usual one where the desktop names none.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, QKeyCombination usual);

// A window title that shows text exactly: Qt reads "[*]" in a title as the place of the modified
// mark and drops it, but shows "[*][*]" as "[*]".
QString literalTitle(QString text);

// How many levels, as the questions and the status bar count them: "1 level", "3 levels".
QString levels(int n);

// The one local path that a drag carries, by the bytes its address names, which need not be
// UTF-8; None for anything else: several paths, a name that names nothing, a remote address,
// plain text.
struct Dropped
{
    enum class Kind { None, File, Folder };
    Kind kind = Kind::None;
    QString path;
};
Dropped droppedPath(const QMimeData *data);

// Takes a drag of one file or folder as a copy, even when the source proposes a move, so that the
// source never deletes its file; refuses anything else. What the drag carries, or None when
// refused.
Dropped takeAsCopy(QDropEvent *event);

// Takes the drags of one file or folder on a window, each as takeAsCopy does, and hands a dropped
// folder or file to the window's own step for it.
class DropTarget : public QObject
{
public:
    using Step = std::function<void(const QString &path)>;
    DropTarget(QWidget *window, Step openFolder, Step openFile);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Step m_openFolder;
    Step m_openFile;
};

// Asks before a step that would drop unsaved edits: keep (Save, or Save All) runs save and goes on
// when it saved, Discard runs discard and goes on, Cancel stops the step. True to go on. details,
// when not empty, is shown below the question.
bool mayLoseEdits(Prompts &prompts, QWidget *parent, const QString &title, const QString &question,
                  Prompts::Answer keep, const std::function<bool()> &save, const std::function<void()> &discard,
                  const QString &details = QString());

// A save in rounds: save runs under the window's busy state, given the attempt whose changes on
// disk the user accepted (none at first), and took sees every attempt's outcome. While an attempt
// found files that another program changed, ask is asked about them; Overwrite saves again,
// accepting just what the question described, so a file changed again meanwhile is asked about
// again. Returns the answer that ended the rounds, or nothing when the last attempt found no
// change.
template<typename Attempt>
std::optional<Prompts::Answer> saveInRounds(BusyWork &work, const std::function<Attempt(const Attempt *accepted)> &save,
                                            const std::function<bool(const Attempt &)> &foundChanges,
                                            const std::function<Prompts::Answer(const Attempt &)> &ask,
                                            const std::function<void(const Attempt &)> &took)
{
    std::optional<Attempt> accepted;
    for (;;) {
        Attempt attempt;
        {
            const BusyWork::Guard busy(work);
            attempt = save(accepted ? &*accepted : nullptr);
        }
        took(attempt);
        if (!foundChanges(attempt))
            return std::nullopt;
        const Prompts::Answer answer = ask(attempt);
        if (answer != Prompts::Answer::Overwrite)
            return answer;
        accepted = std::move(attempt);
    }
}

} // namespace Conversation
