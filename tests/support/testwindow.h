// SPDX-License-Identifier: MIT
#pragma once

// The window fixture for widget tests, the fuzzer and the benchmarks: a real MainWindow whose file
// dialog and message boxes answer from a script, and files made from bytes.

#include "expected.h"
#include "failure.h"
#include "headerbytes.h"
#include "mainwindow.h"
#include "picturebox.h"
#include "prompts.h"
#include "testfiles.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

// A message box as the user would have seen it.
struct ShownMessage
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QString details;
};

// A question as the user would have seen it.
struct AskedQuestion
{
    QString title;
    QString question;
    QString details;
    QList<Prompts::Answer> answers;
    Prompts::Answer preferred;
};

// Answers the open dialog, the save dialog, the folder dialog and the text asked for from a queue (an empty optional
// is Cancel) and questions from another (Cancel once it is empty), and records every message and
// question.
class ScriptedPrompts : public Prompts
{
public:
    std::deque<std::optional<QString>> answers;
    std::deque<Answer> replies;
    QList<ShownMessage> messages;
    QList<AskedQuestion> questions;
    QStringList filters;
    QStringList textsAskedFor; // the labels of the text questions
    QString startsAt;
    QStringList startFolders;   // the folder each open or folder dialog was told to start in
    QStringList suggestedNames; // the name each save dialog offered
    QStringList saveNotes;      // the line of text each save dialog showed

    std::optional<QString> chooseSaveFile(QWidget *, const QString &filter, const QString &folder,
                                          const QString &suggestedName, const QString &note) override;

    void startAt(const QString &file) override;
    std::optional<QString> chooseFolder(QWidget *, const QString &folder) override;
    std::optional<QString> askText(QWidget *, const QString &title, const QString &label,
                                   const QString &initial) override;
    Answer ask(QWidget *, const QString &title, const QString &question, const QString &details,
               const QList<Answer> &offered, Answer preferred) override;
    std::optional<QString> chooseFile(QWidget *, const QString &filter, const QString &folder) override;
    void message(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                 const QString &details) override;
};

// Answers the next modal dialog of the real prompts: runs action on it once it is on screen,
// from inside the dialog's own event loop.
void whenModalShows(std::function<void(QWidget *)> action);

// Presses one key in a control: a key name ("Home", "Backspace", "SelectAll" for Ctrl+A), a
// character typed with AltGr ("AltGr+@"), or the text of a key.
void press(QWidget *control, const QString &key);

// Runs one step inside the application's event loop, after those queued before it.
template<typename F>
void later(QObject *context, F step)
{
    QMetaObject::invokeMethod(context, step, Qt::QueuedConnection);
}

// Runs a step once the event loop has gone round many times, long after any chain of queued
// events that a close or a quit sets off has run its course.
template<typename F>
void whenSettled(QObject *context, F step, int rounds = 100)
{
    later(context, [context, step, rounds] {
        if (rounds > 0)
            whenSettled(context, step, rounds - 1);
        else
            step();
    });
}

// Runs a step inside the application's event loop; true when the step ended the run, false when
// the loop was still going long after it (and was then stopped).
template<typename F>
bool stepEndsTheRun(F step)
{
    QObject steps;
    bool stillRunning = false;
    later(&steps, step);
    whenSettled(&steps, [&] {
        stillRunning = true;
        QCoreApplication::exit(1);
    });
    const int code = QApplication::exec();
    return !stillRunning && code == 0;
}

// A fresh MainWindow with scripted prompts and a folder of its own for files.
class Editor
{
public:
    Editor();

    // Writes bytes to a file of that name in the editor's folder; its path, or empty on failure.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("LEVL0001.HDR"),
                  CallSite caller = CallSite::current());

    // Chooses path in the open dialog and runs Load from the File menu.
    void load(const QString &path);

    // Writes bytes to a file and loads it.
    QString loadBytes(const QByteArray &bytes);

    // Runs Save and returns the file's bytes afterwards.
    QByteArray saveAndRead(CallSite caller = CallSite::current());

    // Runs a step that may ask about unsaved edits, answering Discard if it does.
    template<typename Step>
    void discardingEdits(Step step)
    {
        prompts->replies.assign(1, Prompts::Answer::Discard);
        step();
        prompts->replies.clear();
    }

    // The title as the window's frame shows it: "[*]" marks unsaved edits with "*" or nothing,
    // and "[*][*]" stands for a literal "[*]".
    QString title() const;

    void trigger(const char *action, CallSite caller = CallSite::current());

    template<typename T = QWidget>
    T *get(const char *name, CallSite caller = CallSite::current()) const
    {
        auto *w = window.findChild<T *>(QLatin1StringView(name));
        if (!w)
            helperFailed(qPrintable(QStringLiteral("no control ") + QLatin1StringView(name)), caller);
        return w;
    }

    // Clicks a control in its middle, as a user would.
    void click(const char *name, CallSite caller = CallSite::current()) const;

    quint8 byte(int offset);

    // Which tribe bar a tribe button shows (TribeImage 0 to 3), Expected::NoBar for none, or -1
    // for a picture that is no bar.
    int barOf(const QAbstractButton *button) const;

    // One element of a control array (the four "Tribe" buttons), found by its "index" property.
    template<typename T = QWidget>
    T *element(const char *name, int index, CallSite caller = CallSite::current()) const
    {
        for (T *w : window.findChildren<T *>(QLatin1StringView(name)))
            if (w->property("index").toInt() == index)
                return w;
        helperFailed(qPrintable(QStringLiteral("no control %1(%2)").arg(QLatin1StringView(name)).arg(index)), caller);
        return nullptr;
    }

    QTemporaryDir dir;
    MainWindow window;
    ScriptedPrompts *prompts = nullptr;
};
