// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QAnyStringView>
#include <QString>

// The window's named pictures (own pictures of the icons, placeholders, previews, tribe bars),
// each decoded from the embedded artwork the first time it is asked for and kept from then on.
class PictureStore
{
public:
    static constexpr int LandscapePreviews = 36, TreePreviews = 7; // the elements of Image49 and Treepic

    // Returns the picture of an entry ("Image34", "Nothing2") or of an element of an entry array
    // ("Image49", 12). An unknown entry, or TribeImage(4), gives a null picture.
    QPixmap picture(QAnyStringView entry, int index = -1) const;

    // The same picture stretched to fill a box, decoded straight at the box's size on screen so
    // that neither a full-size copy nor a scaled copy of it is kept.
    QPixmap picture(QAnyStringView entry, int index, QSize box, qreal devicePixelRatio) const;

    // The embedded file that holds an entry's picture, or an empty string.
    static QString fileOf(QAnyStringView entry, int index = -1);

private:
    QPixmap decode(const QString &file, QSize size, qreal devicePixelRatio) const;

    mutable QHash<QString, QPixmap> m_cache;
};
