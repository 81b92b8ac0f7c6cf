// SPDX-License-Identifier: MIT
#pragma once

#include <QTableView>

// The file names kept at the table's left edge however far it is scrolled: a view of the name
// column alone laid over the table's own, sharing its model and selection, so that a click on a
// name selects, opens and pastes as a click on the table's name cell does. The keyboard stays
// with the table.
class PackNames : public QTableView
{
    Q_OBJECT

public:
    explicit PackNames(QTableView *table);

    // Takes the table's model and selection, and shows only their name column.
    void follow();
    // Lies over the table's name column, as wide as it and as high as the header and viewport.
    void place();

protected:
    bool viewportEvent(QEvent *event) override;

private:
    QTableView *m_table;
};
