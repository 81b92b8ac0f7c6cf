// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>
#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

// The modal questions the window asks the user: which file to open, a message to read, and
// what to do with edits that a step would lose or overwrite. Tests put their own answers in its
// place.
class Prompts
{
public:
    // The answers a question offers.
    enum class Answer { Save, SaveAll, Discard, Overwrite, Skip, Cancel };

    virtual ~Prompts() = default;

    // Shows the open dialog with the given filter, in folder unless it is empty or a file opened
    // another way is to be shown; the chosen full path, or nothing when cancelled.
    virtual std::optional<QString> chooseFile(QWidget *parent, const QString &filter, const QString &folder) = 0;
    // The open dialog shows the file's folder and name next time, as if the user had chosen it.
    virtual void startAt(const QString &file) = 0;
    // Shows the save dialog with the given filter, in folder with suggestedName filled in, and note,
    // when not empty, as a line of text below the name; the chosen full path, or nothing when
    // cancelled. A file that is there already is written over only once the user agrees.
    virtual std::optional<QString> chooseSaveFile(QWidget *parent, const QString &filter, const QString &folder,
                                                  const QString &suggestedName, const QString &note) = 0;
    // Shows the dialog that picks a folder, starting in folder unless it is empty; the chosen full
    // path, or nothing when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &folder) = 0;
    // Asks for one line of text, offering initial; nothing when cancelled.
    virtual std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label,
                                           const QString &initial) = 0;
    // Shows a message; details, when not empty, are shown below it.
    virtual void message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                         const QString &details) = 0;
    // Asks a question with the given answers; Escape and closing the box are Cancel, which is
    // always one of them, and Enter gives the preferred answer. details is shown below the
    // question, when not empty.
    virtual Answer ask(QWidget *parent, const QString &title, const QString &question, const QString &details,
                       const QList<Answer> &answers, Answer preferred) = 0;
};

// The real dialogs: one file dialog, Open1, kept for the whole run, and standard message boxes.
class DialogPrompts : public Prompts
{
public:
    std::optional<QString> chooseFile(QWidget *parent, const QString &filter, const QString &folder) override;
    void startAt(const QString &file) override;
    std::optional<QString> chooseSaveFile(QWidget *parent, const QString &filter, const QString &folder,
                                          const QString &suggestedName, const QString &note) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &folder) override;
    std::optional<QString> askText(QWidget *parent, const QString &title, const QString &label,
                                   const QString &initial) override;
    void message(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                 const QString &details) override;
    Answer ask(QWidget *parent, const QString &title, const QString &question, const QString &details,
               const QList<Answer> &answers, Answer preferred) override;

    // The folder the open dialog starts in: the game's levels folder when it is installed.
    static QString initialFolder(const QString &home);

    // Turns "Description|PATTERN" into a Qt name filter, "Description (PATTERN)".
    static QString nameFilter(const QString &filter);

    // Qt's file dialog reads its history from the settings file that all of the user's Qt
    // programs share, and writes it back there when it is destroyed. Pointing the user's
    // settings below /dev/null, where no file can be made, leaves nothing behind but the
    // headers the user saves; the editor keeps no settings of its own.
    static void keepNoDialogSettings();

private:
    QFileDialog *m_open = nullptr;
    QString m_startAt; // a file opened another way, for the dialog to show next
};
