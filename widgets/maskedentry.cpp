// SPDX-License-Identifier: MIT
#include "maskedentry.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace {

QString onlyDigits(const QString &text)
{
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    return digits;
}

// The keys of undo and redo. The box keeps no history of its own; these keys belong to the
// window's, wherever the focus is.
bool isHistoryKey(const QKeyEvent *event)
{
    const QKeyCombination key = event->keyCombination();
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)
           || key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z)
           || key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

} // namespace

MaskedEntry::MaskedEntry(QWidget *parent)
    : QLineEdit(QString(Positions, Prompt), parent)
{
    setMaxLength(Positions);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setCursorPosition(0);
}

void MaskedEntry::setValue(int value)
{
    const QString digits =
        QStringLiteral("%1").arg(value >= 0 && value <= m_maximum ? value : 0, Positions, 10, Prompt);
    if (digits != text())
        setText(digits.right(Positions));
}

void MaskedEntry::replaceAt(int position, const QString &digits, int cursorAfter)
{
    QString t = text();
    for (int i = 0; i < digits.size() && position + i < Positions; ++i)
        t[position + i] = digits[i];
    const bool refused = t.toInt() > m_maximum;
    if (refused)
        t = QString(Positions, Prompt);
    const bool edited = t != text();
    if (edited)
        setText(t);
    setCursorPosition(refused ? 0 : qBound(0, cursorAfter, Positions));
    if (edited)
        emit valueEdited(value());
}

void MaskedEntry::blankSelection()
{
    const int start = selectionStart();
    const int length = selectedText().size();
    replaceAt(start, QString(length, Prompt), start);
}

bool MaskedEntry::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && isHistoryKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QLineEdit::event(event);
}

void MaskedEntry::keyPressEvent(QKeyEvent *event)
{
    const int cursor = cursorPosition();
    if (event->matches(QKeySequence::Paste)) {
        const QString digits = onlyDigits(QApplication::clipboard()->text());
        if (hasSelectedText())
            blankSelection();
        const int at = cursorPosition();
        replaceAt(at, digits.left(Positions - at), at + int(digits.size()));
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        if (hasSelectedText()) {
            copy();
            blankSelection();
        }
        return;
    }
    if (isHistoryKey(event))
        return;
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (hasSelectedText())
            blankSelection();
        else if (cursor > 0)
            replaceAt(cursor - 1, QString(Prompt), cursor - 1);
        return;
    case Qt::Key_Delete:
        if (hasSelectedText())
            blankSelection();
        else if (cursor < Positions)
            replaceAt(cursor, QString(Prompt), cursor);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9'
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (hasSelectedText())
            blankSelection();
        const int at = cursorPosition();
        if (at < Positions)
            replaceAt(at, typed, at + 1);
        return;
    }
    if (!typed.isEmpty() && typed[0].isPrint() && !(event->modifiers() & Qt::ControlModifier))
        return;
    // Left to the line edit are moving, selecting and copying. It would also insert characters
    // typed with AltGr, formatting and private-use characters, and carry out the platform's other
    // editing keys (deleting to the end of the line), which break the three digits, so it sees
    // the key as if the box were read-only.
    const bool readOnly = isReadOnly();
    setReadOnly(true);
    QLineEdit::keyPressEvent(event);
    setReadOnly(readOnly);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}
