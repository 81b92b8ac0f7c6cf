// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QTableView>

class PackNames;
class PictureStore;
class QLabel;

// The table: keys and clicks of a spreadsheet (Space toggles flags, typing a value and Enter sets
// the column's selected cells), the landscape's preview on hover, and the file names kept in view
// at the left edge however far it is scrolled.
class PackTable : public QTableView
{
    Q_OBJECT

public:
    PackTable(const PictureStore &pictures, QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    // Under the names kept in view, a point is on the name of its row.
    QModelIndex indexAt(const QPoint &point) const override;
    // Brings a cell out from under the names kept in view; a name keeps the columns where they are.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    // The width the whole table needs to show every column without scrolling sideways.
    int neededWidth() const;
    // The height that shows every row and the header, without scrolling.
    int neededHeight() const;
    // Lays the header, the names kept in view and the scroll bars out again, now.
    void updateGeometries() override;

signals:
    void toggleRequested();
    void copyRequested();
    void pasteRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void showPreview(const QModelIndex &index, const QPoint &at);

    const PictureStore &m_pictures;
    QPointer<QLabel> m_preview;
    PackNames *m_names = nullptr;
};
