// SPDX-License-Identifier: MIT
#include "packheader.h"

#include "fieldtable.h"
#include "packmodel.h"
#include "packproxy.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace {

// The name of each group of columns, by the kind of field the group holds.
struct GroupRow
{
    FieldKind kind;
    const char *name;
};

constexpr GroupRow Groups[] = {
    {FieldKind::Spell, QT_TRANSLATE_NOOP("PackHeader", "Spells")},
    {FieldKind::Hut, QT_TRANSLATE_NOOP("PackHeader", "Huts")},
    {FieldKind::Switch, QT_TRANSLATE_NOOP("PackHeader", "Switches")},
    {FieldKind::Landscape, QT_TRANSLATE_NOOP("PackHeader", "Landscape")},
    {FieldKind::TreeStyle, QT_TRANSLATE_NOOP("PackHeader", "Tree style")},
    {FieldKind::Tribes, QT_TRANSLATE_NOOP("PackHeader", "Tribes")},
    {FieldKind::Alliance, QT_TRANSLATE_NOOP("PackHeader", "Alliances")},
    {FieldKind::Script, QT_TRANSLATE_NOOP("PackHeader", "Scripts")},
};
static_assert(std::size(Groups) == size_t(FieldKind::Script) + 1, "every kind of field names its group");

// The strip below each section's name or picture that holds the sort arrow.
constexpr int ArrowRoom = 9;

int fieldOfSection(const QAbstractItemModel *model, int section)
{
    const QVariant field = model ? model->headerData(section, Qt::Horizontal, PackModel::FieldRole) : QVariant();
    return field.isValid() ? field.toInt() : -1;
}

// The untranslated name of the group a section belongs to, or nullptr for the file names.
const char *groupNameOf(const QAbstractItemModel *model, int section)
{
    const int field = fieldOfSection(model, section);
    if (field < 0)
        return nullptr;
    for (const GroupRow &group : Groups)
        if (group.kind == Fields[field].kind)
            return group.name;
    return nullptr;
}

} // namespace

PackHeader::PackHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("PackHeader"));
    setSectionsClickable(true);
    setHighlightSections(true);
    setDefaultAlignment(Qt::AlignCenter);
    // The arrow, drawn here in its own strip, shows the model's sort; the header's own would move
    // with every click.
    setSortIndicatorShown(false);
}

void PackHeader::contextMenuEvent(QContextMenuEvent *event)
{
    emit sectionMenuRequested(logicalIndexAt(event->pos()), event->globalPos());
    event->accept();
}

bool PackHeader::rotated(int section) const
{
    return model()->headerData(section, orientation(), PackProxy::HeaderRotatedRole).toBool();
}

void PackHeader::setCovered(int width)
{
    if (width != m_covered) {
        m_covered = width;
        viewport()->update();
    }
}

QString PackHeader::groupOf(int section) const
{
    const char *name = groupNameOf(model(), section);
    return name ? tr(name) : QString();
}

// A group of one column named as the column itself (Landscape, Tree style, Tribes) needs no band:
// its column's name fills the header's whole height.
QString PackHeader::bandOf(int section) const
{
    const QString group = groupOf(section);
    const bool alone = (section == 0 || groupOf(section - 1) != group) && groupOf(section + 1) != group;
    const char *name = groupNameOf(model(), section);
    if (alone && name && Fields[fieldOfSection(model(), section)].name == name)
        return {};
    return group;
}

int PackHeader::bandHeight() const
{
    return fontMetrics().height() + 6;
}

// As high as the highest section, measured again each time, since names shown upright change it.
QSize PackHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    int height = PackProxy::HeaderPictureHeight + 8 + ArrowRoom + bandHeight();
    for (int section = 0; model() && section < count(); ++section)
        if (!isSectionHidden(section))
            height = std::max(height, sectionSizeFromContents(section).height());
    size.setHeight(height);
    return size;
}

// A section with a picture is as wide as its picture, and one with a name turned upright as a line
// of text is high; their names are for tooltips and screen readers. Other names are measured in
// bold, as the header shows the selected columns'.
QSize PackHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QPixmap picture =
        model()->headerData(logicalIndex, orientation(), PackProxy::HeaderPictureRole).value<QPixmap>();
    const QString name = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    QSize size;
    if (!picture.isNull())
        size = picture.deviceIndependentSize().toSize() + QSize(6, 0);
    else if (rotated(logicalIndex))
        size = QSize(metrics.height() + 2 * margin, metrics.horizontalAdvance(name) + 4 * margin);
    else
        size = QSize(metrics.horizontalAdvance(name) + 2 * margin + 4, metrics.height());
    size.setHeight(std::max(size.height(), PackProxy::HeaderPictureHeight + 8) + ArrowRoom + bandHeight());
    return size;
}

// The style draws each section's frame and, when it has neither picture nor upright name, its
// name; the arrow is drawn in its own strip instead of over the name.
void PackHeader::initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    option->sortIndicator = QStyleOptionHeader::None;
    if (rotated(logicalIndex)
        || !model()->headerData(logicalIndex, orientation(), PackProxy::HeaderPictureRole).value<QPixmap>().isNull())
        option->text.clear();
}

void PackHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    const QRect lower = rect.adjusted(0, bandOf(logicalIndex).isEmpty() ? 0 : bandHeight(), 0, 0);
    painter->save();
    QHeaderView::paintSection(painter, lower, logicalIndex);
    painter->restore();
    if (rotated(logicalIndex)) {
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        const QRect text = lower.adjusted(0, margin, 0, -ArrowRoom - margin);
        painter->save();
        painter->setPen(palette().color(QPalette::ButtonText));
        painter->translate(text.left(), text.bottom());
        painter->rotate(-90);
        painter->drawText(QRect(0, 0, text.height(), text.width()), Qt::AlignLeft | Qt::AlignVCenter,
                          model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString());
        painter->restore();
    }
    const auto *sorted = qobject_cast<const QSortFilterProxyModel *>(model());
    if (sorted && sorted->sortColumn() == logicalIndex) {
        QStyleOptionHeader arrow;
        arrow.initFrom(this);
        arrow.rect =
            QRect(lower.center().x() - ArrowRoom / 2, lower.bottom() - ArrowRoom + 1, ArrowRoom, ArrowRoom - 2);
        arrow.sortIndicator =
            sorted->sortOrder() == Qt::AscendingOrder ? QStyleOptionHeader::SortDown : QStyleOptionHeader::SortUp;
        style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
    }
}

// The sections' pictures are drawn over them, and the group bands over their upper strip, one
// across each run of columns of a group that the viewport shows, named in the part not covered.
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
        const QRect lower(sectionViewportPosition(section), band, sectionSize(section), height() - band - ArrowRoom);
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
            style()->drawControl(QStyle::CE_HeaderSection, &opt, &painter, this);
            opt.rect = opt.rect.intersected(QRect(m_covered, 0, viewport()->width() - m_covered, band));
            if (!opt.rect.isEmpty())
                style()->drawControl(QStyle::CE_HeaderLabel, &opt, &painter, this);
        }
        start = end + 1;
    }
}
