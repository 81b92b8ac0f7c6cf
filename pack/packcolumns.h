// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class PackProxy;
class PackTable;
class QAction;
class QMenu;

// What the table shows of its columns and in which order its rows stand: names or pictures in the
// headers, which columns are hidden, and the sort by a column. The choices last as long as the
// window, which lasts as long as the program; none is written to a file.
class PackColumns : public QObject
{
    Q_OBJECT

public:
    PackColumns(PackTable *table, PackProxy *proxy, QObject *parent);

    // Adds Show Names, Columns and Show All Columns to the View menu.
    void addTo(QMenu *view);
    // Sorts the rows by column; by the same column again, the other way round.
    void sortBy(int column);
    // Hides a field's column, or shows it again; the file names are always shown.
    void setColumnShown(int column, bool shown);
    void showAllColumns();

signals:
    // The headers changed their size: names for pictures, or the other way round.
    void headersChanged();

private:
    void showNames(bool shown);
    void headerMenu(int section, const QPoint &globalPos);
    void fillColumnsMenu();
    void applyHidden();
    void tickShown();

    PackTable *m_table;
    PackProxy *m_proxy;
    QMenu *m_columns = nullptr;
    QMenu *m_headerMenu = nullptr;
    QAction *m_showNames = nullptr;
    QAction *m_showAll = nullptr;
    QList<int> m_hidden;              // the hidden columns, put back on each folder opened
    QList<QAction *> m_columnEntries; // the Columns menu's entry of each column; none for the names
};
