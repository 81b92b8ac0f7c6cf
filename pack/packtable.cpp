// SPDX-License-Identifier: MIT
#include "packtable.h"

#include "fieldtable.h"
#include "fieldtext.h"
#include "packmodel.h"
#include "picturestore.h"
#include "rules.h"
#include "windowlayout.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <array>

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

constexpr int HeaderPictureHeight = 28;
constexpr QSize PreviewSize(158, 126);

// The window's own picture of a spell or hut, as its icon in the main window shows it; empty for
// other fields.
const char *pictureOf(int field)
{
    for (const WindowLayout::ControlRow &row : WindowLayout::Controls)
        if (row.role == WindowLayout::Role::Icon && row.field && Fields[field].key == row.field)
            return row.picture;
    return nullptr;
}

int fieldOfSection(const QAbstractItemModel *model, int section)
{
    const QVariant field = model ? model->headerData(section, Qt::Horizontal, PackModel::FieldRole) : QVariant();
    return field.isValid() ? field.toInt() : -1;
}

} // namespace

PackProxy::PackProxy(const PictureStore &pictures, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_pictures(pictures)
{
    setSortRole(PackModel::ValueRole);
}

int PackProxy::fieldOf(int column) const
{
    return column >= 0 && column < columnCount() ? PackModel::fieldOfColumn(column) : -1;
}

// A value cell asks the pack model only for what the role needs, since the table asks each shown
// cell for every role it paints.
QVariant PackProxy::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int field = fieldOf(index.column());
    if (field >= 0) {
        switch (role) {
        case Qt::TextAlignmentRole:
            return int(Qt::AlignCenter);
        case Qt::FontRole:
        case Qt::DecorationRole:
        case Qt::CheckStateRole:
        case Qt::BackgroundRole:
        case Qt::SizeHintRole:
            return {};
        default:
            break;
        }
    }
    const QModelIndex source = mapToSource(index);
    if (role >= PackModel::FieldRole && role <= PackModel::LinkedRowRole)
        return source.data(role);
    const QString error = source.data(PackModel::ErrorRole).toString();
    if (field < 0) {
        const bool unsaved = source.data(PackModel::UnsavedRole).toBool();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: {
            const QString name = source.data(Qt::DisplayRole).toString();
            if (role == Qt::AccessibleTextRole && unsaved)
                return name + QStringLiteral(", unsaved");
            return unsaved && !name.endsWith(u'*') ? name + QStringLiteral(" *") : name;
        }
        case Qt::FontRole:
            if (unsaved) {
                QFont bold = QApplication::font();
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::DecorationRole:
            if (!error.isEmpty())
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            if (source.data(PackModel::ChangedOnDiskRole).toBool())
                return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
            return {};
        case Qt::ToolTipRole: {
            QString tip = source.data(PackModel::PathRole).toString();
            if (!source.data(PackModel::LinkRole).toString().isEmpty())
                tip += u'\n' + source.data(Qt::ToolTipRole).toString();
            else if (!error.isEmpty())
                tip += QStringLiteral("\n") + error;
            if (source.data(PackModel::ChangedOnDiskRole).toBool())
                tip += QStringLiteral("\nChanged by another program since it was read; saving asks first.");
            if (unsaved)
                tip += QStringLiteral("\nUnsaved edits");
            return tip;
        }
        default:
            return source.data(role);
        }
    }
    if (!error.isEmpty()) {
        const bool first = index.column() == PackModel::NameColumn + 1;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            if (!first)
                return QString();
            return source.data(PackModel::LinkRole).toString().isEmpty() ? QStringLiteral("Cannot be read: ") + error
                                                                         : error;
        case Qt::ForegroundRole:
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        default:
            return {};
        }
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: {
        const QVariant value = source.data(PackModel::ValueRole);
        return value.isValid() ? CellText::shown(Fields[field], value.toInt()) : QString();
    }
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
        const QString note = source.data(PackModel::NoteRole).toString();
        if (role == Qt::ToolTipRole && note.isEmpty())
            return CellText::tip(Fields[field], source.data(PackModel::ValueRole).toInt());
        return note;
    }
    case Qt::ForegroundRole:
        if (!source.data(PackModel::LinkRole).toString().isEmpty())
            return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return {};
    default:
        return source.data(role);
    }
}

QVariant PackProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QSortFilterProxyModel::headerData(section, orientation, role);
    const int field = fieldOf(section);
    const QString name = field < 0 ? QStringLiteral("File") : Fields[field].displayName();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return name;
    case HeaderPictureRole:
        if (const char *picture = field >= 0 ? pictureOf(field) : nullptr) {
            QPixmap &small = m_headerPictures[size_t(field)];
            if (small.isNull()) {
                const QPixmap full = m_pictures.picture(QLatin1StringView(picture));
                if (full.isNull())
                    return {};
                small = full.scaledToHeight(HeaderPictureHeight, Qt::SmoothTransformation);
            }
            return small;
        }
        return {};
    default:
        return QSortFilterProxyModel::headerData(section, orientation, role);
    }
}

// A value cell is typed into wherever the pack model lets it be changed, which a link's row never is.
Qt::ItemFlags PackProxy::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QSortFilterProxyModel::flags(index) | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.isValid() && fieldOf(index.column()) >= 0
        && (mapToSource(index).flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        flags |= Qt::ItemIsEditable;
    else
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

// Rows sort by the value stored, names by their text; rows that could not be read go last.
bool PackProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftError = !left.data(PackModel::ErrorRole).toString().isEmpty();
    const bool rightError = !right.data(PackModel::ErrorRole).toString().isEmpty();
    if (leftError != rightError)
        return rightError;
    if (fieldOf(left.column()) < 0)
        return left.data(Qt::DisplayRole).toString() < right.data(Qt::DisplayRole).toString();
    return left.data(PackModel::ValueRole).toInt() < right.data(PackModel::ValueRole).toInt();
}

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

// The style's check box of a state, drawn once and then copied into each cell, which is far
// cheaper than drawing it in every cell of a scroll.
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
    size.setHeight(std::max(size.height(), HeaderPictureHeight + 8 + bandHeight()));
    return size;
}

// A section with a picture is as wide as its picture; its name is for tooltips and screen readers.
QSize PackHeader::sectionSizeFromContents(int logicalIndex) const
{
    const QPixmap picture =
        model()->headerData(logicalIndex, orientation(), PackProxy::HeaderPictureRole).value<QPixmap>();
    QSize size = picture.isNull() ? QHeaderView::sectionSizeFromContents(logicalIndex)
                                  : picture.deviceIndependentSize().toSize() + QSize(14, 0);
    size.setHeight(std::max(size.height(), HeaderPictureHeight + 8) + bandHeight());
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

PackTable::PackTable(const PictureStore &pictures, QWidget *parent)
    : QTableView(parent)
    , m_pictures(pictures)
{
    setObjectName(QStringLiteral("PackTable"));
    setAccessibleName(QStringLiteral("Levels of the folder"));
    setHorizontalHeader(new PackHeader(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::DoubleClicked);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setSortingEnabled(true);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setSortIndicatorShown(true);
}

// Space, copy and paste belong to the table whenever it has the keyboard, also when the item view
// would otherwise take them for its own selection or copy.
void PackTable::keyPressEvent(QKeyEvent *event)
{
    if (state() != QAbstractItemView::EditingState) {
        const Qt::KeyboardModifiers keys = event->modifiers() & ~Qt::KeypadModifier;
        if (event->key() == Qt::Key_Space && keys == Qt::NoModifier) {
            emit toggleRequested();
            event->accept();
            return;
        }
        // As in a spreadsheet: Shift+Space selects the current row, Ctrl+Space its column.
        if (event->key() == Qt::Key_Space && (keys == Qt::ShiftModifier || keys == Qt::ControlModifier)
            && currentIndex().isValid()) {
            const QModelIndex current = currentIndex();
            if (keys == Qt::ShiftModifier)
                selectRow(current.row());
            else
                selectColumn(current.column());
            selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Copy)) {
            emit copyRequested();
            event->accept();
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            emit pasteRequested();
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

bool PackTable::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const auto *proxy = qobject_cast<const PackProxy *>(model());
        const int field = proxy && index.isValid() ? proxy->fieldOf(index.column()) : -1;
        if (field >= 0 && Fields[field].kind == FieldKind::Landscape && index.data(PackModel::ValueRole).isValid()) {
            showPreview(index, help->globalPos());
            return true;
        }
    } else if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress
               || event->type() == QEvent::Wheel) {
        if (m_preview)
            m_preview->hide();
    } else if (event->type() == QEvent::MouseMove && m_preview && m_preview->isVisible()) {
        const QModelIndex index = indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (index.row() != m_preview->property("row").toInt()
            || index.column() != m_preview->property("column").toInt())
            m_preview->hide();
    }
    return QTableView::viewportEvent(event);
}

// The landscape's preview, with the cell's note below it when it has one, in a tooltip of its own.
void PackTable::showPreview(const QModelIndex &index, const QPoint &at)
{
    if (!m_preview) {
        m_preview = new QLabel(this, Qt::ToolTip);
        m_preview->setObjectName(QStringLiteral("LandscapePreview"));
        m_preview->setAlignment(Qt::AlignCenter);
        m_preview->setFrameStyle(QFrame::Box | QFrame::Plain);
        m_preview->setMargin(4);
        m_preview->setForegroundRole(QPalette::ToolTipText);
        m_preview->setBackgroundRole(QPalette::ToolTipBase);
        m_preview->setPalette(QToolTip::palette());
    }
    const int value = index.data(PackModel::ValueRole).toInt();
    const QPixmap picture =
        m_pictures.picture(u"Image49", Rules::landscapePreview(value), PreviewSize, devicePixelRatioF());
    m_preview->setPixmap(picture);
    const QString note = index.data(PackModel::NoteRole).toString();
    const QString name = QStringLiteral("Landscape %1").arg(Rules::landscapeLabel(value));
    m_preview->setToolTip(QString());
    m_preview->setAccessibleName(note.isEmpty() ? name : name + QStringLiteral(": ") + note);
    if (!note.isEmpty()) {
        QToolTip::showText(at, note, this, visualRect(index));
    }
    m_preview->setProperty("row", index.row());
    m_preview->setProperty("column", index.column());
    m_preview->adjustSize();
    m_preview->move(at + QPoint(12, note.isEmpty() ? 16 : 44));
    m_preview->show();
}
