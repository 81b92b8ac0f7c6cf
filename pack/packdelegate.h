// SPDX-License-Identifier: MIT
#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Draws flags as check marks and a marker on values the single window would repair; the typed
// value of a cell is handed to the window, which applies it to every selected cell of the column.
class PackDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    void typed(const QModelIndex &index, const QString &text) const;

private:
    const QPixmap &checkMark(bool on, const QStyleOptionViewItem &option, QPaintDevice *device) const;

    mutable QPixmap m_checks[2];
    mutable qint64 m_checkKey = -1;
};
