// SPDX-License-Identifier: MIT
#include "packnames.h"

#include "packheader.h"
#include "packmodel.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>

// The table is both this view's parent and the view it copies, so this view is a child widget
// drawn over the table's own and is moved by place() in the table's coordinates.
PackNames::PackNames(QTableView *table)
    : QTableView(table)
    , m_table(table)
{
    setObjectName(QStringLiteral("PackNames"));
    setAccessibleName(tr("File names"));
    // The table's header is cast to PackHeader below as well, so both headers share that class and
    // its signal.
    setHorizontalHeader(new PackHeader(this));
    horizontalHeader()->setObjectName(QStringLiteral("PackNamesHeader"));
    // The width is only ever copied from the table's name column (see below), so it cannot be
    // dragged here.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(table->selectionMode());
    setSelectionBehavior(table->selectionBehavior());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setAlternatingRowColors(table->alternatingRowColors());
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // Each bar drives the other; setValue with an unchanged value emits nothing, so the pair
    // settles after one round.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, table->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(table->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    // A resize of the table's name column is copied here and place() then narrows or widens the
    // overlay and the header's covered strip.
    connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        if (section == PackModel::NameColumn) {
            setColumnWidth(PackModel::NameColumn, size);
            place();
        }
    });
    connect(this, &QAbstractItemView::activated, table, &QAbstractItemView::activated);
    // The point is carried from this viewport through global coordinates into the table's
    // viewport, so the table's menu handler sees it as a point over its own name cell.
    connect(this, &QWidget::customContextMenuRequested, table, [this](const QPoint &at) {
        emit m_table->customContextMenuRequested(m_table->viewport()->mapFromGlobal(viewport()->mapToGlobal(at)));
    });
    // Menu requests on this header are re-emitted by the table's header, so one handler serves
    // both.
    connect(static_cast<PackHeader *>(horizontalHeader()), &PackHeader::sectionMenuRequested,
            static_cast<PackHeader *>(table->horizontalHeader()), &PackHeader::sectionMenuRequested);
}

void PackNames::follow()
{
    if (model() != m_table->model())
        setModel(m_table->model());
    // The view's own selection model, parented to it, is deleted once replaced; a shared one owned
    // elsewhere is left alone.
    if (selectionModel() != m_table->selectionModel()) {
        QItemSelectionModel *own = selectionModel();
        setSelectionModel(m_table->selectionModel());
        if (own && own->parent() == this)
            delete own;
    }
    // The vertical header is hidden but still sizes the rows, so each name stays level with its
    // row in the table.
    verticalHeader()->setDefaultSectionSize(m_table->verticalHeader()->defaultSectionSize());
    // Without a model the loop runs zero times.
    for (int c = 0; c < (model() ? model()->columnCount() : 0); ++c)
        setColumnHidden(c, c != PackModel::NameColumn);
    setColumnWidth(PackModel::NameColumn, m_table->columnWidth(PackModel::NameColumn));
    place();
}

void PackNames::place()
{
    // A hidden table header counts as zero height, and this header copies the height so the rows
    // line up.
    const int header = m_table->horizontalHeader()->isVisible() ? m_table->horizontalHeader()->height() : 0;
    horizontalHeader()->setFixedHeight(header);
    const QRect viewport = m_table->viewport()->geometry();
    // Clamped so the overlay never runs past the table's right edge when the viewport is narrower
    // than the name column.
    const int width = std::min(m_table->columnWidth(PackModel::NameColumn), viewport.width());
    // Starts one header height above the viewport; e.g. a viewport at (2, 40) sized 600×300, a 40
    // px header and a 180 px column give (2, 0) sized 180×340.
    setGeometry(viewport.left(), viewport.top() - header, width, viewport.height() + header);
    verticalScrollBar()->setValue(m_table->verticalScrollBar()->value());
    setVisible(model() && model()->columnCount() > 0 && !m_table->isColumnHidden(PackModel::NameColumn));
    // Zero when hidden, so the table's header hides no group name behind an overlay that is not
    // there.
    static_cast<PackHeader *>(m_table->horizontalHeader())->setCovered(isVisible() ? width : 0);
}

// A click in the names gives the keyboard to the table, whose keys then act on the name clicked.
bool PackNames::viewportEvent(QEvent *event)
{
    // Focus moves before the base class handles the press, so the selection change happens while
    // the table holds the keyboard.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        m_table->setFocus(Qt::MouseFocusReason);
    return QTableView::viewportEvent(event);
}
