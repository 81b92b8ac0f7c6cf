// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

class QSessionManager;
class QWidget;

// A window's files as the end of the program or of the desktop session asks about them.
class UnsavedWork
{
public:
    virtual ~UnsavedWork() = default;

    // The window that holds the files.
    virtual QWidget *workWindow() = 0;
    // A load or save is under way; what would end the program waits its turn.
    virtual bool busyWithFiles() const = 0;
    virtual bool hasUnsavedEdits() const = 0;
    // Asks Save, Discard or Cancel; true when no edits are left to lose.
    virtual bool mayLoseEdits() = 0;
    // Saves where that needs no answer from the user; false when edits are left unsaved.
    virtual bool saveWithoutAsking() = 0;
    // Where the edits left unsaved are, for a line on standard error, with control characters
    // escaped: "to /levels/LEVL0001.HDR".
    virtual QByteArray unsavedPlace() const = 0;
};

// The end of the program: Exit, closing the first window, and the end of the desktop session ask
// each window's unsaved work in the order it joined, and one Cancel keeps the program running.
// The windows join it; it knows none of them.
class ProgramEnd : public QObject
{
    Q_OBJECT

public:
    // first is the window whose closing ends the program.
    explicit ProgramEnd(UnsavedWork &first, QObject *parent = nullptr);

    // Asked after the work that joined before it, until its window is destroyed.
    void join(UnsavedWork &work);

    // Exit has been answered and the program is quitting.
    bool leaving() const { return m_leaving; }

    // Exit: once nothing is busy and every window's edits are saved or let go, quits.
    void exit();
    // Closing the first window: asks about its edits, then closes every other window shown, each
    // asking about its own. True when the first window may close.
    bool mayClose();
    // Answers the end of the desktop session: false when the user cancelled it. With leave to ask,
    // unsaved edits are asked about as before closing; without it each window saves what needs no
    // answer, and the rest is left unsaved with a line on standard error.
    bool endSession(bool mayAsk);

private:
    void commitData(QSessionManager &manager);

    QList<UnsavedWork *> m_works;
    bool m_leaving = false;
};
