// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QTableView>

class PictureStore;
class QLabel;

// The table: keys and clicks of a spreadsheet (Space toggles flags, typing a value and Enter sets
// the column's selected cells), the landscape's preview on hover.
class PackTable : public QTableView
{
    Q_OBJECT

public:
    PackTable(const PictureStore &pictures, QWidget *parent = nullptr);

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
};
