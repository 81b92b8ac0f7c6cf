// SPDX-License-Identifier: MIT
#include "packheader.h"

#include "fieldtable.h"
#include "packmodel.h"
#include "packproxy.h"

#include <QPainter>

#include <algorithm>

namespace {

// The name of each group of columns, by the kind of field the group holds.
struct GroupRow
{
    FieldKind kind;
    const char *name;
};

constexpr GroupRow Groups[] = {
    {FieldKind::Spell, "Spells"},         {FieldKind::Hut, "Huts"},
    {FieldKind::Switch, "Switches"},      {FieldKind::Landscape, "Landscape"},
    {FieldKind::TreeStyle, "Tree style"}, {FieldKind::Tribes, "Tribes"},
    {FieldKind::Alliance, "Alliances"},   {FieldKind::Script, "Scripts"},
};
static_assert(std::size(Groups) == size_t(FieldKind::Script) + 1, "every kind of field names its group");

int fieldOfSection(const QAbstractItemModel *model, int section)
{
    const QVariant field = model ? model->headerData(section, Qt::Horizontal, PackModel::FieldRole) : QVariant();
    return field.isValid() ? field.toInt() : -1;
}

} // namespace

PackHeader::PackHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("PackHeader"));
    setSectionsClickable(true);
    setHighlightSections(true);
    setDefaultAlignment(Qt::AlignCenter);
}

QString PackHeader::groupOf(int section) const
{
    const int field = fieldOfSection(model(), section);
    if (field < 0)
        return {};
    for (const GroupRow &group : Groups)
        if (group.kind == Fields[field].kind)
            return QLatin1StringView(group.name);
    return {};
}

// A group of one column named as the column itself (Landscape, Tree style, Tribes) needs no band:
// its column's name fills the header's whole height.
QString PackHeader::bandOf(int section) const
{
    const QString group = groupOf(section);
    const bool alone = (section == 0 || groupOf(section - 1) != group) && groupOf(section + 1) != group;
    if (alone && group == model()->headerData(section, orientation(), Qt::AccessibleTextRole).toString())
        return {};
    return group;
}

int PackHeader::bandHeight() const
{
    return fontMetrics().height() + 6;
}

QSize PackHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(std::max(size.height(), PackProxy::HeaderPictureHeight + 8 + bandHeight()));
    return size;
}

// A section with a picture is as wide as its picture; its name is for tooltips and screen readers.
QSize PackHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QPixmap picture =
        model()->headerData(logicalIndex, orientation(), PackProxy::HeaderPictureRole).value<QPixmap>();
    QSize size = picture.isNull() ? QHeaderView::sectionSizeFromContents(logicalIndex)
                                  : picture.deviceIndependentSize().toSize() + QSize(14, 0);
    size.setHeight(std::max(size.height(), PackProxy::HeaderPictureHeight + 8) + bandHeight());
    return size;
}

void PackHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (!model()->headerData(logicalIndex, orientation(), PackProxy::HeaderPictureRole).value<QPixmap>().isNull())
        option->text.clear();
}

void PackHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect.adjusted(0, bandOf(logicalIndex).isEmpty() ? 0 : bandHeight(), 0, 0),
                              logicalIndex);
}

// The sections' pictures are drawn over them, and the group bands over their upper strip, one
// across each run of columns of a group that the viewport shows.
void PackHeader::paintEvent(QPaintEvent *event)
{
    QHeaderView::paintEvent(event);
    if (!model() || count() == 0)
        return;
    QPainter painter(viewport());
    const int band = bandHeight();
    int first = logicalIndexAt(0);
    if (first < 0)
        first = 0;
    const int lastShown = logicalIndexAt(viewport()->width() - 1);
    const int last = std::max(first, lastShown < 0 ? count() - 1 : lastShown);
    for (int section = first; section <= last; ++section) {
        const QPixmap picture =
            model()->headerData(section, orientation(), PackProxy::HeaderPictureRole).value<QPixmap>();
        if (picture.isNull())
            continue;
        const QRect lower(sectionViewportPosition(section), band, sectionSize(section), height() - band);
        const QSize size = picture.deviceIndependentSize().toSize();
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, lower).topLeft(), picture);
    }
    int start = first;
    while (start <= last) {
        const QString group = bandOf(start);
        int end = start;
        while (end + 1 < count() && bandOf(end + 1) == group)
            ++end;
        while (start > 0 && bandOf(start - 1) == group && !group.isEmpty())
            --start;
        if (!group.isEmpty()) {
            const int left = sectionViewportPosition(start);
            const int right = sectionViewportPosition(end) + sectionSize(end);
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, band);
            opt.section = start;
            opt.text = group;
            opt.textAlignment = Qt::AlignCenter;
            opt.position = QStyleOptionHeader::Middle;
            opt.state |= QStyle::State_Raised;
            style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
        }
        start = end + 1;
    }
}
