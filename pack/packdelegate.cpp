// SPDX-License-Identifier: MIT
#include "packdelegate.h"

#include "fieldtable.h"
#include "fieldtext.h"
#include "packmodel.h"
#include "packproxy.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// The edge of a flag's box: the cell's text mixed with its ground, so that an unticked box shows
// as plainly as a ticked one under a light palette and a dark one alike, where some styles draw
// it in a shade of the ground.
QColor boxEdge(const QPalette &palette)
{
    const QColor text = palette.color(QPalette::Text), ground = palette.color(QPalette::Base);
    const auto mix = [](int a, int b) { return (a * 3 + b * 2) / 5; };
    return QColor(mix(text.red(), ground.red()), mix(text.green(), ground.green()), mix(text.blue(), ground.blue()));
}

} // namespace

void PackDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *proxy = qobject_cast<const PackProxy *>(index.model());
    const int field = proxy ? proxy->fieldOf(index.column()) : -1;
    const bool readable =
        index.data(PackModel::ErrorRole).toString().isEmpty() && index.data(PackModel::ValueRole).isValid();
    if (field >= 0 && readable && FieldText::isOnOff(Fields[field])) {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        opt.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        const QPixmap &check = checkMark(index.data(PackModel::ValueRole).toInt() != 0, opt, painter->device());
        const QSize size = check.deviceIndependentSize().toSize();
        painter->drawPixmap(QStyle::alignedRect(opt.direction, Qt::AlignCenter, size, opt.rect).topLeft(), check);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    if (field >= 0 && !index.data(PackModel::NoteRole).toString().isEmpty()) {
        const QRect r = option.rect;
        const int side = std::min(9, r.height() / 2);
        QPainterPath corner;
        corner.moveTo(r.topRight() + QPoint(1, 0));
        corner.lineTo(r.topRight() + QPoint(1 - side, 0));
        corner.lineTo(r.topRight() + QPoint(1, side));
        corner.closeSubpath();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(corner, QColor(214, 110, 0));
        painter->restore();
    }
}

// The style's check box of a state, with an edge that stands out from the ground, drawn once and then copied into each
// cell, which is far cheaper than drawing it in every cell of a scroll.
const QPixmap &PackDelegate::checkMark(bool on, const QStyleOptionViewItem &option, QPaintDevice *device) const
{
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const int side = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
    const qreal ratio = device ? device->devicePixelRatioF() : 1.0;
    const bool enabled = option.state & QStyle::State_Enabled;
    const qint64 key = option.palette.cacheKey() ^ (qint64(side) << 40) ^ (qint64(ratio * 100) << 48) ^ enabled;
    if (key != m_checkKey) {
        m_checkKey = key;
        for (const bool state : {false, true}) {
            QPixmap &mark = m_checks[state];
            mark = QPixmap(QSize(side, side) * ratio);
            mark.setDevicePixelRatio(ratio);
            mark.fill(Qt::transparent);
            QPainter paint(&mark);
            QStyleOptionViewItem check = option;
            check.rect = QRect(0, 0, side, side);
            check.state =
                (enabled ? QStyle::State_Enabled : QStyle::State_None) | (state ? QStyle::State_On : QStyle::State_Off);
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, &paint, widget);
            paint.setPen(boxEdge(option.palette));
            paint.setBrush(Qt::NoBrush);
            paint.drawRect(QRectF(0.5, 0.5, side - 1, side - 1));
        }
    }
    return m_checks[on];
}

QWidget *PackDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    editor->setObjectName(QStringLiteral("PackEntry"));
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setAlignment(Qt::AlignCenter);
    return editor;
}

// The table's cells are never written through the view: the window reads the typed text as the
// command line reads a value and applies it to the column's selected cells as one step.
void PackDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        emit typed(index, line->text());
}
