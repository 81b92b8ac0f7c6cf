// SPDX-License-Identifier: MIT
#include "conversation.h"

#include "filename.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <sys/stat.h>

namespace Conversation {

QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, QKeyCombination usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // Qt returns no bindings where the platform defines none for the key; then the given
    // combination alone is used.
    return keys.isEmpty() ? QList<QKeySequence>{QKeySequence(usual)} : keys;
}

QString literalTitle(QString text)
{
    // Every "[*]" is doubled in the copy taken by value, so "Level [*]" becomes "Level [*][*]".
    return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

QString levels(int n)
{
    // n fills %n and picks the plural form that the loaded translation gives for it.
    return QCoreApplication::translate("Conversation", "%n level(s)", nullptr, n);
}

// The address's percent-encoding is decoded to the name's bytes, and the system is asked about
// those bytes, so a name in another encoding than UTF-8 is found as it is.
Dropped droppedPath(const QMimeData *data)
{
    // A drag of two or more paths yields None rather than a choice of one.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    struct stat st = {};
    // stat follows symbolic links, so a link to a folder counts as a Folder; a name that names
    // nothing yields None.
    if (bytes.isEmpty() || ::stat(bytes.constData(), &st) != 0)
        return {};
    return {S_ISDIR(st.st_mode) ? Dropped::Kind::Folder : Dropped::Kind::File, FileName::fromNative(bytes)};
}

Dropped takeAsCopy(QDropEvent *event)
{
    const Dropped dropped = droppedPath(event->mimeData());
    if (!(event->possibleActions() & Qt::CopyAction) || dropped.kind == Dropped::Kind::None) {
        event->ignore();
        return {};
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return dropped;
}

DropTarget::DropTarget(QWidget *window, Step openFolder, Step openFile)
    : QObject(window)
    , m_openFolder(std::move(openFolder))
    , m_openFile(std::move(openFile))
{
    // Parented to the window, the target lives as long as it; the window must accept drops for
    // drag events to reach the filter.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool DropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        takeAsCopy(static_cast<QDropEvent *>(event));
        // Returning true keeps the window's own drag handlers from seeing the event, whether it
        // was accepted or refused.
        return true;
    case QEvent::Drop: {
        const Dropped dropped = takeAsCopy(static_cast<QDropEvent *>(event));
        // The path is handed on only after the drop has been accepted as a copy.
        if (dropped.kind == Dropped::Kind::Folder)
            m_openFolder(dropped.path);
        else if (dropped.kind == Dropped::Kind::File)
            m_openFile(dropped.path);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool mayLoseEdits(Prompts &prompts, QWidget *parent, const QString &title, const QString &question,
                  Prompts::Answer keep, const std::function<bool()> &save, const std::function<void()> &discard,
                  const QString &details)
{
    using Answer = Prompts::Answer;
    const Answer answer = prompts.ask(parent, title, question, details, {keep, Answer::Discard, Answer::Cancel}, keep);
    // The keep answer returns what save returns, so a failed save stops the step.
    if (answer == keep)
        return save();
    if (answer == Answer::Discard) {
        discard();
        return true;
    }
    // Cancel, or any other answer, stops the step.
    return false;
}

} // namespace Conversation
