// SPDX-License-Identifier: MIT
#include "packtable.h"

#include "fieldtable.h"
#include "packheader.h"
#include "packmodel.h"
#include "packnames.h"
#include "packproxy.h"
#include "picturestore.h"
#include "rules.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>

namespace {

// The size each landscape preview is asked for from the picture store, which also gets the
// screen's pixel ratio.
constexpr QSize PreviewSize(158, 126);

} // namespace

PackTable::PackTable(const PictureStore &pictures, QWidget *parent)
    : QTableView(parent)
    , m_pictures(pictures)
{
    setObjectName(QStringLiteral("PackTable"));
    setAccessibleName(tr("Levels of the folder"));
    setHorizontalHeader(new PackHeader(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::DoubleClicked);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // A click on a column's header selects the column; sorting is a command of its own.
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setAlternatingRowColors(true);
    setTabKeyNavigation(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of the font's height plus 8, so a 16-pixel font gives 24-pixel
    // rows; neededHeight counts on every row having this height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The names are made last; updateGeometries checks m_names for null because the view can lay
    // itself out before this line runs.
    m_names = new PackNames(this);
}

void PackTable::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    m_names->follow();
}

QModelIndex PackTable::indexAt(const QPoint &point) const
{
    // A point within the names' width from the viewport's left edge maps to the name column of the
    // row under it, whatever column is scrolled beneath; a point below the last row gives an
    // invalid index.
    if (m_names->isVisible() && point.x() >= 0 && point.x() < m_names->width() && model()) {
        const int row = rowAt(point.y());
        return row < 0 ? QModelIndex() : model()->index(row, PackModel::NameColumn);
    }
    return QTableView::indexAt(point);
}

void PackTable::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QScrollBar *sideways = horizontalScrollBar();
    // The sideways position is read before the base scroll so that a name cell can put it back:
    // the name already shows in the names strip, and scrolling to its column would only shift the
    // other columns.
    const int was = sideways->value();
    QTableView::scrollTo(index, hint);
    if (!index.isValid() || !m_names->isVisible())
        return;
    if (index.column() == PackModel::NameColumn) {
        sideways->setValue(was);
        return;
    }
    // A cell that starts left of the names' right edge lies under them; scrolling back by the
    // overlap uncovers it. With names 120 wide and a cell starting at 80, the bar moves back 40
    // pixels and the cell starts at 120.
    const QRect cell = visualRect(index);
    if (cell.left() < m_names->width())
        sideways->setValue(sideways->value() - (m_names->width() - cell.left()));
}

void PackTable::updateGeometries()
{
    QTableView::updateGeometries();
    // The names are placed after the base layout, so they use the new header and viewport
    // geometry.
    if (m_names)
        m_names->place();
}

int PackTable::neededWidth() const
{
    // The row header, every column, the frame on both sides, and a vertical scroll bar's width
    // that is always reserved, even when every row fits.
    return verticalHeader()->sizeHint().width() + horizontalHeader()->length() + 2 * frameWidth()
           + verticalScrollBar()->sizeHint().width();
}

int PackTable::neededHeight() const
{
    const int rows = model() ? model()->rowCount() : 0;
    // With no model this is just the header and frames; the fixed row height makes the product
    // exact.
    return horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
}

// Space, copy and paste belong to the table whenever it has the keyboard, also when the item view
// would otherwise take them for its own selection or copy.
void PackTable::keyPressEvent(QKeyEvent *event)
{
    // While a cell is being edited, every key goes to the base view unchanged.
    if (state() != QAbstractItemView::EditingState) {
        // The keypad flag is dropped so that a Space from the numeric keypad matches like the main
        // key.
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
            // Selecting a row or column can move the current cell; setting it back with NoUpdate
            // restores it without touching the new selection.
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
        // This is the overriding indexAt, so a tooltip over the names strip counts as over the
        // name column.
        const QModelIndex index = indexAt(help->pos());
        const auto *proxy = qobject_cast<const PackProxy *>(model());
        const int field = proxy && index.isValid() ? proxy->fieldOf(index.column()) : -1;
        // Only a landscape cell with a value gets the preview; returning true keeps the base view
        // from showing the cell's own tooltip as well.
        if (field >= 0 && Fields[field].kind == FieldKind::Landscape && index.data(PackModel::ValueRole).isValid()) {
            showPreview(index, help->globalPos());
            return true;
        }
    } else if (event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress
               || event->type() == QEvent::Wheel) {
        // m_preview is a QPointer and stays null until the first preview is shown.
        if (m_preview)
            m_preview->hide();
    } else if (event->type() == QEvent::MouseMove && m_preview && m_preview->isVisible()) {
        const QModelIndex index = indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        // The preview stays up while the pointer moves within the cell it was shown for, read back
        // from the properties showPreview set; another cell, or no cell at all (row -1), hides it.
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
        // Made once as a tooltip window and reused for every later preview, with the tooltip's
        // palette and roles.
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
    const QString name = tr("Landscape %1").arg(Rules::landscapeLabel(value));
    m_preview->setToolTip(QString());
    m_preview->setAccessibleName(note.isEmpty() ? name : tr("%1: %2").arg(name, note));
    if (!note.isEmpty()) {
        // The note shows as an ordinary tooltip that lasts while the pointer stays within the
        // cell's rectangle.
        QToolTip::showText(at, note, this, visualRect(index));
    }
    m_preview->setProperty("row", index.row());
    m_preview->setProperty("column", index.column());
    m_preview->adjustSize();
    // The preview sits 12 pixels right of the pointer and 16 below it, or 44 below when the note's
    // tooltip fills the space under the pointer.
    m_preview->move(at + QPoint(12, note.isEmpty() ? 16 : 44));
    m_preview->show();
}
