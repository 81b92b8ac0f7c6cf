// SPDX-License-Identifier: MIT
#include "packfilterfield.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

PackFilterField::PackFilterField(QWidget *parent)
    : QLineEdit(parent)
{
    setObjectName(QStringLiteral("PackFilter"));
    setPlaceholderText(tr("Filter (Ctrl+F): words of the file name, or key=value as set takes them, "
                          "such as spell.volcano=on tribes=4"));
    setAccessibleName(tr("Filter the levels"));
    setClearButtonEnabled(true);
    // A trailing warning icon marks a wrong filter; it stays hidden until setTrouble is given a
    // reason.
    m_trouble =
        addAction(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::TrailingPosition);
    m_trouble->setObjectName(QStringLiteral("PackFilterTrouble"));
    m_trouble->setVisible(false);
}

void PackFilterField::setTrouble(const QString &why)
{
    // An empty why hides the mark and empties both tooltips and the accessible description.
    m_trouble->setVisible(!why.isEmpty());
    m_trouble->setToolTip(why);
    setToolTip(why);
    setAccessibleDescription(why);
}

void PackFilterField::keyPressEvent(QKeyEvent *event)
{
    // Only bare keys, or keys from the keypad so that keypad Enter counts, are caught here. Keys
    // with Ctrl or Shift go to the line edit.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            // Escape empties the text before the table takes the keyboard.
            clear();
            emit leaveRequested();
            event->accept();
            return;
        case Qt::Key_Down:
            emit leaveRequested();
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit applyRequested();
            event->accept();
            return;
        default:
            break;
        }
    }
    // Every other key edits the text as usual.
    QLineEdit::keyPressEvent(event);
}
