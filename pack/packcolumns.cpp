// SPDX-License-Identifier: MIT
#include "packcolumns.h"

#include "fieldtable.h"
#include "packheader.h"
#include "packmodel.h"
#include "packproxy.h"
#include "packtable.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>

PackColumns::PackColumns(PackTable *table, PackProxy *proxy, QObject *parent)
    : QObject(parent)
    , m_table(table)
    , m_proxy(proxy)
{
    m_showNames = new QAction(tr("Show &Names"), this);
    m_showNames->setObjectName(QStringLiteral("PackShowNames"));
    m_showNames->setCheckable(true);
    m_showNames->setToolTip(tr("Shows the fields' names in the column headers instead of pictures"));
    connect(m_showNames, &QAction::toggled, this, &PackColumns::showNames);
    m_showAll = new QAction(tr("Show &All Columns"), this);
    m_showAll->setObjectName(QStringLiteral("PackShowAllColumns"));
    connect(m_showAll, &QAction::triggered, this, &PackColumns::showAllColumns);

    m_headerMenu = new QMenu(m_table);
    m_headerMenu->setObjectName(QStringLiteral("PackHeaderMenu"));
    // This assumes the table's horizontal header is a PackHeader, since its signal and groupOf are
    // used.
    auto *header = static_cast<PackHeader *>(m_table->horizontalHeader());
    connect(header, &PackHeader::sectionMenuRequested, this, &PackColumns::headerMenu);
    // After each proxy reset, the hidden flags of the table's columns are set again from m_hidden.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &PackColumns::applyHidden);
}

void PackColumns::addTo(QMenu *view)
{
    view->addAction(m_showNames);
    // m_columns exists only from here on; headerMenu offers Columns only once it is set.
    m_columns = view->addMenu(tr("&Columns"));
    m_columns->setObjectName(QStringLiteral("PackColumns"));
    fillColumnsMenu();
    view->addAction(m_showAll);
}

void PackColumns::sortBy(int column)
{
    // Sorting flips to descending only when the same column is already ascending. Column 3 goes
    // ascending, then descending, then ascending again.
    const bool again = m_proxy->sortColumn() == column && m_proxy->sortOrder() == Qt::AscendingOrder;
    m_proxy->sort(column, again ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void PackColumns::setColumnShown(int column, bool shown)
{
    // The name column and out-of-range columns are ignored, so the file names can never be hidden.
    if (column == PackModel::NameColumn || column < 0 || column >= m_proxy->columnCount())
        return;
    // Removing before appending keeps each column in m_hidden at most once.
    m_hidden.removeAll(column);
    if (!shown)
        m_hidden.append(column);
    m_table->setColumnHidden(column, !shown);
    // The Columns menu is ticked again, so hiding from the header menu shows there too.
    tickShown();
}

void PackColumns::showAllColumns()
{
    m_hidden.clear();
    applyHidden();
}

void PackColumns::applyHidden()
{
    // The loop starts after the name column, so that column is never hidden. Listed columns beyond
    // the current count are kept in m_hidden but not applied.
    for (int c = PackModel::NameColumn + 1; c < m_proxy->columnCount(); ++c)
        m_table->setColumnHidden(c, m_hidden.contains(c));
    tickShown();
}

void PackColumns::tickShown()
{
    for (int c = 0; c < int(m_columnEntries.size()); ++c) {
        if (QAction *entry = m_columnEntries[c]) {
            // The blocker stops setChecked from emitting toggled, which would call setColumnShown
            // again.
            const QSignalBlocker quiet(entry);
            entry->setChecked(!m_hidden.contains(c));
        }
    }
}

void PackColumns::showNames(bool shown)
{
    m_proxy->setNamesShown(shown);
    emit headersChanged();
}

// One entry a column, ticked while it is shown, for every field; the columns of a group of more than one in a menu
// named for the group.
void PackColumns::fillColumnsMenu()
{
    m_columns->clear();
    const auto *header = static_cast<const PackHeader *>(m_table->horizontalHeader());
    QMenu *group = nullptr;
    QString groupName;
    for (int c = PackModel::NameColumn + 1; c < m_proxy->columnCount(); ++c) {
        const int field = m_proxy->fieldOf(c);
        const QString name = header->groupOf(c);
        // A column goes into a submenu only when a neighbour shares its group, so a lone group's
        // column sits directly in Columns.
        const bool many = header->groupOf(c - 1) == name || header->groupOf(c + 1) == name;
        // A new submenu is made only when the group changes from the last column's, so a run of
        // columns shares one.
        if (many && name != groupName) {
            group = m_columns->addMenu(name);
            group->setObjectName(QStringLiteral("PackColumns.") + name);
        }
        groupName = name;
        QAction *column = (many ? group : m_columns)->addAction(Fields[field].displayName());
        column->setObjectName(QStringLiteral("PackColumn.") + QLatin1StringView(Fields[field].key));
        column->setCheckable(true);
        column->setChecked(!m_hidden.contains(c));
        connect(column, &QAction::toggled, this, [this, c](bool shown) { setColumnShown(c, shown); });
        // The list grows to c + 1. Slots before the first field column stay null, and tickShown
        // skips them.
        m_columnEntries.resize(c + 1);
        m_columnEntries[c] = column;
    }
}

// The header's menu: sort by the column clicked, hide it, or choose the columns shown.
void PackColumns::headerMenu(int section, const QPoint &globalPos)
{
    m_headerMenu->clear();
    // section is -1 when the click hits no section; the menu then offers only Columns, Show All
    // Columns and Show Names.
    if (section >= 0) {
        QAction *sort = m_headerMenu->addAction(tr("&Sort by This Column"), this, [this, section] { sortBy(section); });
        sort->setObjectName(QStringLiteral("PackHeaderSort"));
        QAction *hide =
            m_headerMenu->addAction(tr("&Hide This Column"), this, [this, section] { setColumnShown(section, false); });
        hide->setObjectName(QStringLiteral("PackHideColumn"));
        // Disabled for the name column, matching setColumnShown's refusal to hide it.
        hide->setEnabled(section != PackModel::NameColumn);
        m_headerMenu->addSeparator();
    }
    if (m_columns)
        m_headerMenu->addMenu(m_columns);
    m_headerMenu->addAction(m_showAll);
    m_headerMenu->addAction(m_showNames);
    m_headerMenu->popup(globalPos);
}
