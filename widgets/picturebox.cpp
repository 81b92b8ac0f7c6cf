// SPDX-License-Identifier: MIT
#include "picturebox.h"

#include <QMouseEvent>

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

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// A picture says nothing to a screen reader; its tooltip names it.
bool PictureBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange)
        setAccessibleName(toolTip());
    return QLabel::event(event);
}
