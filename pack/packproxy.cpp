// SPDX-License-Identifier: MIT
#include "packproxy.h"

#include "fieldtext.h"
#include "packmodel.h"
#include "picturestore.h"
#include "rules.h"
#include "windowlayout.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStyle>

namespace {

// The window's own picture of a spell or hut, as its icon in the main window shows it; empty for
// other fields.
const char *pictureOf(int field)
{
    // The first icon row whose field key equals this field's key gives the picture; rows without a
    // field are skipped.
    for (const WindowLayout::ControlRow &row : WindowLayout::Controls)
        if (row.role == WindowLayout::Role::Icon && row.field && Fields[field].key == row.field)
            return row.picture;
    return nullptr;
}

// The colours of the tribes an alliance joins, by the first letters of its key's two halves.
struct TribeColour
{
    char initial;
    QRgb rgb;
};

constexpr TribeColour TribeColours[] = {
    {'b', 0x2f6fe0},
    {'r', 0xd83a2e},
    {'y', 0xe8c31a},
    {'g', 0x2fa84a},
};

// An initial not in the table gives gray.
QColor tribeColour(char initial)
{
    for (const TribeColour &tribe : TribeColours)
        if (tribe.initial == initial)
            return QColor(tribe.rgb);
    return Qt::gray;
}

// An alliance's header: the two tribes' colours side by side, in a column no wider than its box.
QPixmap alliancePicture(const Field &field, qreal ratio)
{
    // The pair is the text after the first '.', and its two initials are its first letter and the
    // first letter after '-'; e.g. "alliance.blue-red" gives 'b' and 'r'.
    const std::string_view pair = field.key.substr(field.key.find('.') + 1);
    const char first = pair.front(), second = pair.substr(pair.find('-') + 1).front();
    constexpr int Side = 10, Gap = 2;
    // Sized in device pixels and then marked with the ratio; at ratio 2 a 22×24 logical picture
    // holds 44×48 pixels.
    QPixmap picture(QSize(2 * Side + Gap, PackProxy::HeaderPictureHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter paint(&picture);
    paint.setPen(QColor(40, 40, 40));
    // Centres the squares: (24 - 10) / 2 = 7.
    const int top = (PackProxy::HeaderPictureHeight - Side) / 2;
    paint.setBrush(tribeColour(first));
    // With a pen, drawRect covers one pixel more than the rectangle in each direction, so 9×9
    // outlined fills exactly Side by Side.
    paint.drawRect(QRect(0, top, Side - 1, Side - 1));
    paint.setBrush(tribeColour(second));
    paint.drawRect(QRect(Side + Gap, top, Side - 1, Side - 1));
    return picture;
}

} // namespace

PackProxy::PackProxy(const PictureStore &pictures, QObject *parent)
    : QSortFilterProxyModel(parent)
    , m_pictures(pictures)
{
    setSortRole(PackModel::ValueRole);
    // Hooks are made on each new source; the judged paths are cleared on reset and dropped per
    // removed row, read in the about-to signals while the rows can still be read.
    connect(this, &QAbstractProxyModel::sourceModelChanged, this, [this] {
        if (!sourceModel())
            return;
        connect(sourceModel(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_judged.clear(); });
        connect(sourceModel(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    for (int row = first; row <= last; ++row)
                        m_judged.remove(sourceModel()->index(row, 0).data(PackModel::PathRole).toString());
                });
    });
}

// Columns outside the proxy's range give -1, as the name column does.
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
    // The cheapest roles of a value cell are answered here, before any other source data is read.
    if (field >= 0) {
        switch (role) {
        case Qt::TextAlignmentRole:
            // A row that was not read spans its value cells with why, which must start where the
            // eye looks, not in the middle of forty columns.
            return mapToSource(index).data(PackModel::ErrorRole).toString().isEmpty()
                       ? int(Qt::AlignCenter)
                       : int(Qt::AlignLeft | Qt::AlignVCenter);
        // Value cells have no font, picture, check box, background or size hint of their own.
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
    // The pack model's own roles pass through untouched, so filter, sort and delegates see raw
    // values.
    if (role >= PackModel::FieldRole && role <= PackModel::OpenInLevelWindowRole)
        return source.data(role);
    const QString error = source.data(PackModel::ErrorRole).toString();
    // The name column's text, font, icon and tip are built from the row's unsaved, open, error and
    // link states.
    if (field < 0) {
        const bool unsaved = source.data(PackModel::UnsavedRole).toBool();
        const bool open = source.data(PackModel::OpenInLevelWindowRole).toBool();
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole: {
            const QString name = source.data(Qt::DisplayRole).toString();
            // Screen readers get the states in words, since the star and icons are not read out.
            if (role == Qt::AccessibleTextRole)
                return name + (open ? tr(", open in the level window") : QString())
                       + (unsaved ? tr(", unsaved") : QString());
            // e.g. "level1" unsaved shows as "level1 *"; a name already ending in '*' is left as
            // it is.
            return unsaved && !name.endsWith(u'*') ? name + QStringLiteral(" *") : name;
        }
        case Qt::FontRole:
            if (unsaved) {
                QFont bold = QApplication::font();
                bold.setBold(true);
                return bold;
            }
            return {};
        // Only one icon shows, by priority: an error, then a change on disk, then open in the
        // level window.
        case Qt::DecorationRole:
            if (!error.isEmpty())
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            if (source.data(PackModel::ChangedOnDiskRole).toBool())
                return QApplication::style()->standardIcon(QStyle::SP_BrowserReload);
            if (open)
                return QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView);
            return {};
        case Qt::ToolTipRole: {
            QString tip = source.data(PackModel::PathRole).toString();
            // A link's row shows the source's own tip in place of the error text.
            if (!source.data(PackModel::LinkRole).toString().isEmpty())
                tip += u'\n' + source.data(Qt::ToolTipRole).toString();
            else if (!error.isEmpty())
                tip += QStringLiteral("\n") + error;
            if (source.data(PackModel::ChangedOnDiskRole).toBool())
                tip += tr("\nChanged by another program since it was read; saving asks first.");
            if (open)
                tip += tr("\nOpen in the level window, which shows and edits the same level");
            if (unsaved)
                tip += tr("\nUnsaved edits");
            return tip;
        }
        default:
            return source.data(role);
        }
    }
    // An unread row puts its message only in the first value column, the one just right of the
    // names; the others are empty and grey.
    if (!error.isEmpty()) {
        const bool first = index.column() == PackModel::NameColumn + 1;
        switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
        case Qt::ToolTipRole:
            if (!first)
                return QString();
            // A link's row shows its error alone, without the "Cannot be read" prefix.
            return source.data(PackModel::LinkRole).toString().isEmpty() ? tr("Cannot be read: ") + error : error;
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
        // A missing value gives an empty cell, not the text for zero.
        return value.isValid() ? CellText::shown(Fields[field], value.toInt()) : QString();
    }
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
        const QString note = source.data(PackModel::NoteRole).toString();
        // Only the tooltip falls back to the field's wording of the value; the accessible
        // description is the note, which may be empty.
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

// A row's header is its number to the eye and its file's name to screen readers, which announce
// it as the name of the row.
QVariant PackProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal) {
        // Only sections inside the proxy's rows are mapped to a name; the row is the sorted,
        // filtered one, so the name read matches the row shown.
        if (role == Qt::AccessibleTextRole && section >= 0 && section < rowCount())
            return index(section, PackModel::NameColumn).data(Qt::DisplayRole);
        return QSortFilterProxyModel::headerData(section, orientation, role);
    }
    const int field = fieldOf(section);
    const QString name = field < 0 ? tr("File") : Fields[field].displayName();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return name;
    // No picture for the name column or while names are shown; a field without a picture gives a
    // null pixmap.
    case HeaderPictureRole:
        if (m_namesShown || field < 0)
            return {};
        return headerPicture(field);
    case HeaderRotatedRole:
        // Only columns that have a picture turn their names upright.
        return m_namesShown && field >= 0 && !headerPicture(field).isNull();
    default:
        return QSortFilterProxyModel::headerData(section, orientation, role);
    }
}

// Unchanged calls send no signal; with no columns there is no range to announce, since the last
// section would be -1.
void PackProxy::setNamesShown(bool shown)
{
    if (shown == m_namesShown)
        return;
    m_namesShown = shown;
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// The small picture a field's column header shows: the window's own picture of a spell or hut,
// an alliance's two colours; null for other fields.
QPixmap PackProxy::headerPicture(int field) const
{
    // Pictures are built on first request and kept per field; a null result is not kept, so a
    // field without a picture is looked up again on every call.
    QPixmap &small = m_headerPictures[size_t(field)];
    if (!small.isNull())
        return small;
    if (Fields[field].kind == FieldKind::Alliance) {
        // Drawn at the application's device pixel ratio as it is on that first request.
        small = alliancePicture(Fields[field], qApp->devicePixelRatio());
    } else if (const char *picture = pictureOf(field)) {
        // Scaled to the header height with the width kept in proportion; e.g. 48×48 becomes 24×24.
        const QPixmap full = m_pictures.picture(QLatin1StringView(picture));
        if (!full.isNull())
            small = full.scaledToHeight(HeaderPictureHeight, Qt::SmoothTransformation);
    }
    return small;
}

// A value cell is typed into wherever the pack model lets it be changed, which a link's row never is.
Qt::ItemFlags PackProxy::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return QSortFilterProxyModel::flags(index);
    // Every valid cell is enabled and selectable; a value cell is typed into if the source lets it
    // be edited or checked, and the name column is never editable.
    Qt::ItemFlags flags = QSortFilterProxyModel::flags(index) | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (fieldOf(index.column()) >= 0 && (mapToSource(index).flags() & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        flags |= Qt::ItemIsEditable;
    else
        flags &= ~Qt::ItemIsEditable;
    return flags;
}

void PackProxy::setRowFilter(const PackFilter &filter)
{
    m_filter = filter;
    judgeRowsAgain();
}

void PackProxy::judgeRowsAgain()
{
    m_judged.clear();
    invalidateRowsFilter();
}

bool PackProxy::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // An empty filter keeps every row without filling the cache.
    if (m_filter.isEmpty())
        return true;
    const QString path = sourceModel()->index(sourceRow, 0, sourceParent).data(PackModel::PathRole).toString();
    // The first verdict for a path is kept until judgeRowsAgain() or the file leaves, so an edit
    // that would no longer match does not hide the row.
    const auto judged = m_judged.constFind(path);
    if (judged != m_judged.cend())
        return *judged;
    const bool kept = m_filter.matches(*sourceModel(), sourceRow);
    m_judged.insert(path, kept);
    return kept;
}

// Rows sort by the value stored, names by their text; rows that could not be read go last.
bool PackProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const bool leftError = !left.data(PackModel::ErrorRole).toString().isEmpty();
    const bool rightError = !right.data(PackModel::ErrorRole).toString().isEmpty();
    // When only one side failed to read, the readable side is less; e.g. left readable and right
    // unread returns true, so errors sink to the end of an ascending sort.
    if (leftError != rightError)
        return rightError;
    if (fieldOf(left.column()) < 0)
        return left.data(Qt::DisplayRole).toString() < right.data(Qt::DisplayRole).toString();
    // Values compare as whole numbers; an invalid value counts as 0.
    return left.data(PackModel::ValueRole).toInt() < right.data(PackModel::ValueRole).toInt();
}
