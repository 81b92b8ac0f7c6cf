// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include <QMouseEvent>

#include <utility>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
}

void PictureBox::setPicture(const QPixmap &picture, const QString &name)
{
    m_pictureName = name;
    setPixmap(picture);
}

// The second press of a double-click comes as a double-click; its release is no second click.
void PictureBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        m_doubleClicked = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(m_doubleClicked, false))
        return;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

// A picture says nothing to a screen reader; its tooltip names it.
bool PictureBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QLabel::event(event);
}
