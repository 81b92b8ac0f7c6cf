// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtable.h"

#include <QHeaderView>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include <array>

class PictureStore;
class QLabel;

// The pack model as the table shows it: sorted by any column without touching a file, each cell's
// text for the eye and for screen readers (on/off, the number, the landscape's label), unsaved rows
// in bold with a "*", and the value cells editable by typing, except a link's, which are greyed.
class PackProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // A column header's small picture, drawn by the header itself in place of text.
    static constexpr int HeaderPictureRole = Qt::UserRole + 100;

    PackProxy(const PictureStore &pictures, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The field a column shows, or -1 for the file name.
    int fieldOf(int column) const;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const PictureStore &m_pictures;
    mutable std::array<QPixmap, FieldCount> m_headerPictures;
};

// Draws flags as check marks and a marker on values the single window would repair; the typed
// value of a cell is handed to the window, which applies it to every selected cell of the column.
class PackDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

signals:
    void typed(const QModelIndex &index, const QString &text) const;

private:
    const QPixmap &checkMark(bool on, const QStyleOptionViewItem &option, QPaintDevice *device) const;

    mutable QPixmap m_checks[2];
    mutable qint64 m_checkKey = -1;
};

// Column headers in two bands: the group's name (Spells, Huts, ...) across its columns on top,
// and each column's picture or name below.
class PackHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit PackHeader(QWidget *parent = nullptr);

    // The group name of a column, empty for the file name.
    QString groupOf(int section) const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;

private:
    QString bandOf(int section) const;
    int bandHeight() const;
};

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
