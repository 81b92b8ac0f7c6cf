// SPDX-License-Identifier: MIT
#pragma once

#include "fieldtable.h"
#include "packfilter.h"

#include <QHash>
#include <QPixmap>
#include <QSortFilterProxyModel>

#include <array>

class PictureStore;

// The pack model as the table shows it: sorted by any column without touching a file, each cell's
// text for the eye and for screen readers (on/off, the number, the landscape's label), unsaved rows
// in bold with a "*", and the value cells editable by typing, except a link's, which are greyed.
class PackProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // A column header's small picture, drawn by the header itself in place of text.
    static constexpr int HeaderPictureRole = Qt::UserRole + 100;
    // The height of those pictures, which the header makes room for.
    static constexpr int HeaderPictureHeight = 24;
    // Whether a column header draws its name turned upright: a picture column's while names are
    // shown instead of pictures.
    static constexpr int HeaderRotatedRole = Qt::UserRole + 101;

    PackProxy(const PictureStore &pictures, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The field a column shows, or -1 for the file name.
    int fieldOf(int column) const;
    // Shows the fields' names in the headers of the picture columns instead of their pictures.
    void setNamesShown(bool shown);
    bool namesShown() const { return m_namesShown; }

    // Keeps only the rows the filter matches; an empty filter keeps every row. Each row is judged
    // when the filter is set or the row comes into the pack, and keeps its place while it is
    // edited, so that a row never slips away under the user's hands.
    void setRowFilter(const PackFilter &filter);
    const PackFilter &rowFilter() const { return m_filter; }
    // Judges every row again by the filter set, as they are now.
    void judgeRowsAgain();

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QPixmap headerPicture(int field) const;

    const PictureStore &m_pictures;
    mutable std::array<QPixmap, FieldCount> m_headerPictures;
    PackFilter m_filter;
    // Whether the filter keeps a row, by its file's path; forgotten when the file leaves the pack or
    // another folder opens, so that a file that comes back is judged afresh.
    mutable QHash<QString, bool> m_judged;
    bool m_namesShown = false;
};
