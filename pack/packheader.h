// SPDX-License-Identifier: MIT
#pragma once

#include <QHeaderView>

// Column headers in two bands: the group's name (Spells, Huts, ...) across its columns on top,
// and each column's picture or name below, with the sort arrow in a strip of its own at the bottom
// so that it never covers a name or picture.
class PackHeader : public QHeaderView
{
    Q_OBJECT

public:
    explicit PackHeader(QWidget *parent = nullptr);

    // The group name of a column, empty for the file name.
    QString groupOf(int section) const;
    QSize sizeHint() const override;
    // How much of the header's left edge something else covers, where a group's name would be hidden.
    void setCovered(int width);

signals:
    // The header's menu was asked for over a section (-1 beside the last) at a point of the screen.
    void sectionMenuRequested(int section, const QPoint &globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;

private:
    QString bandOf(int section) const;
    int bandHeight() const;
    bool rotated(int section) const;

    int m_covered = 0;
};
