// SPDX-License-Identifier: MIT
#include "testwindow.h"

#include <QHash>

void ScriptedPrompts::startAt(const QString &file)
{
    startsAt = file;
}

Prompts::Answer ScriptedPrompts::ask(QWidget *, const QString &title, const QString &question, const QString &details,
                                     const QList<Answer> &offered, Answer preferred)
{
    questions.append({title, question, details, offered, preferred});
    // The question is recorded before the replies are checked, so it is kept even when it is
    // answered Cancel.
    if (replies.empty())
        return Answer::Cancel;
    const Answer reply = replies.front();
    replies.pop_front();
    return reply;
}

std::optional<QString> ScriptedPrompts::chooseSaveFile(QWidget *, const QString &filter, const QString &folder,
                                                       const QString &suggestedName, const QString &note)
{
    suggestedNames.append(suggestedName);
    saveNotes.append(note);
    // The save dialog draws from the same answers queue as the open dialog, so its filter and
    // folder are also appended to filters and startFolders.
    return chooseFile(nullptr, filter, folder);
}

std::optional<QString> ScriptedPrompts::chooseFolder(QWidget *, const QString &folder)
{
    // The folder dialog takes the next entry of the answers queue and is recorded with the filter
    // "folder".
    return chooseFile(nullptr, QStringLiteral("folder"), folder);
}

std::optional<QString> ScriptedPrompts::askText(QWidget *, const QString &, const QString &label, const QString &)
{
    textsAskedFor.append(label);
    const std::optional<QString> text = chooseFile(nullptr, QStringLiteral("text"), QString());
    // chooseFile appended an empty start folder for this text question. Removing it keeps
    // startFolders to dialogs only, while filters still records "text".
    startFolders.removeLast();
    return text;
}

std::optional<QString> ScriptedPrompts::chooseFile(QWidget *, const QString &filter, const QString &folder)
{
    filters.append(filter);
    startFolders.append(folder);
    // An empty queue means Cancel, but only after the filter and folder have been recorded.
    if (answers.empty())
        return std::nullopt;
    // An entry without a value is used up and read as Cancel.
    const bool cancelled = !answers.front().has_value();
    const QString path = answers.front().value_or(QString());
    answers.pop_front();
    if (cancelled)
        return std::nullopt;
    return path;
}

void ScriptedPrompts::message(QWidget *, QMessageBox::Icon icon, const QString &title, const QString &text,
                              const QString &details)
{
    messages.append({icon, title, text, details});
}

void whenModalShows(std::function<void(QWidget *)> action)
{
    // The timer has no parent and polls every 10 ms. Its ticks are also delivered inside a modal's
    // nested event loop, so the action runs while exec() is still blocking. It stops and deletes
    // itself at the first visible modal, so the action runs only once.
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

void press(QWidget *control, const QString &key)
{
    static const QHash<QString, Qt::Key> named = {
        {QStringLiteral("Home"), Qt::Key_Home},           {QStringLiteral("End"), Qt::Key_End},
        {QStringLiteral("Left"), Qt::Key_Left},           {QStringLiteral("Right"), Qt::Key_Right},
        {QStringLiteral("Backspace"), Qt::Key_Backspace}, {QStringLiteral("Delete"), Qt::Key_Delete},
        {QStringLiteral("Space"), Qt::Key_Space},
    };
    // "AltGr+@" sends Key_Q with Ctrl+Alt and the text after the six-character prefix, here "@". A
    // single ASCII character is clicked as that key. Any other string is sent as text with
    // Key_unknown.
    if (key == u"SelectAll")
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    else if (key.startsWith(u"AltGr+"))
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_Q, key.mid(6), Qt::ControlModifier | Qt::AltModifier);
    else if (named.contains(key))
        QTest::keyClick(control, named[key]);
    else if (key.size() == 1 && key[0].unicode() < 128)
        QTest::keyClick(control, key[0].toLatin1());
    else
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, key, Qt::NoModifier);
}

Editor::Editor()
{
    auto scripted = std::make_unique<ScriptedPrompts>();
    // The raw pointer is taken before ownership moves to the window, so prompts stays valid for as
    // long as window lives.
    prompts = scripted.get();
    window.setPrompts(std::move(scripted));
}

QString Editor::write(const QByteArray &bytes, const QString &name, CallSite caller)
{
    const QString path = dir.filePath(name);
    return writeFile(path, bytes, caller) ? path : QString();
}

void Editor::load(const QString &path)
{
    // The answer is queued first so that the open dialog Load shows takes it.
    prompts->answers.push_back(path);
    trigger("Load1");
}

QString Editor::loadBytes(const QByteArray &bytes)
{
    const QString path = write(bytes);
    load(path);
    return path;
}

QByteArray Editor::saveAndRead(CallSite caller)
{
    trigger("Save1", caller);
    // The file is read from wherever the window now says its current file is.
    return readFile(window.currentFile(), caller);
}

QString Editor::title() const
{
    // "\x01" shields each "[*][*]" from the marker replacement. For example, "A[*][*] B[*]" with
    // unsaved edits becomes "A[*] B*".
    const QString escaped = QStringLiteral("\x01");
    QString t = window.windowTitle();
    t.replace(QStringLiteral("[*][*]"), escaped);
    t.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
    return t.replace(escaped, QStringLiteral("[*]"));
}

void Editor::trigger(const char *action, CallSite caller)
{
    // The action is looked up by its object name. If it is missing, the failure is reported at the
    // caller's site.
    auto *a = window.findChild<QAction *>(QLatin1StringView(action));
    if (!a) {
        helperFailed(qPrintable(QStringLiteral("no action ") + QLatin1StringView(action)), caller);
        return;
    }
    a->trigger();
}

void Editor::click(const char *name, CallSite caller) const
{
    // get has already reported a missing control and returned null, so the click is skipped.
    if (QWidget *control = get(name, caller))
        QTest::mouseClick(control, Qt::LeftButton);
}

quint8 Editor::byte(int offset)
{
    return window.header().byteAt(offset);
}

int Editor::barOf(const QAbstractButton *button) const
{
    if (button->icon().isNull())
        return Expected::NoBar;
    // The icon is rendered at 24x13 and compared in ARGB32 with each of the four TribeImage
    // pictures. The result is the first index that matches.
    const QImage shown = button->icon().pixmap(QSize(24, 13)).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int i = 0; i < 4; ++i)
        if (shown == window.pictures().picture(u"TribeImage", i).toImage().convertToFormat(QImage::Format_ARGB32))
            return i;
    return -1;
}
