// SPDX-License-Identifier: MIT
#include "picturestore.h"

#include "pictureread.h"
#include "firstframe.h"

#include <cmath>

namespace {

// One named entry of the store and the embedded file that holds its picture.
struct PictureRow
{
    const char *entry;
    const char *file;
};

// Single entries, each found by a linear scan in fileOf once no entry array matches the name; the
// file is taken under ":/assets/".
constexpr PictureRow Pictures[] = {
    {"Image33", "spell_convert.gif"},
    {"Image34", "spell_blast.gif"},
    {"Image35", "spell_magical_shield.gif"},
    {"Image36", "spell_hypnotise.gif"},
    {"Image37", "spell_invisibility.gif"},
    {"Image38", "spell_swarm.gif"},
    {"Image39", "spell_lightning.gif"},
    {"Image40", "spell_landbridge.gif"},
    {"Image41", "spell_flatten.gif"},
    {"Image42", "spell_firestorm.gif"},
    {"Image43", "spell_swamp.gif"},
    {"Image44", "spell_tornado.gif"},
    {"Image45", "spell_erode.gif"},
    {"Image46", "spell_earthquake.gif"},
    {"Image47", "spell_volcano.gif"},
    {"Image48", "spell_angle_of_death.gif"},
    {"Image53", "spell_ghost_army.gif"},
    {"Image25", "hut_hut.gif"},
    {"Image26", "hut_guard_tower.gif"},
    {"Image27", "hut_warrior_hut.gif"},
    {"Image28", "hut_temple.gif"},
    {"Image29", "hut_spy_training_hut.gif"},
    {"Image30", "hut_firewarrior_hut.gif"},
    {"Image31", "hut_boat_hut.gif"},
    {"Image32", "hut_balloon_hut.gif"},
    {"Nothing2", "spell_blank.gif"},
    {"Nothing3", "hut_blank.gif"},
    {"Bloodlust", "guest_bloodlust.gif"},
    {"Teleport", "guest_teleport.gif"},
    {"Armageddon", "guest_armageddon.gif"},
    {"Banner", "banner.bmp"},
    {"SmallFigure", "figure_small.gif"},
    {"LargeFigure", "figure_large.gif"},
    {"Globe", "globe.ico"},
};

// An entry array whose elements are numbered files; Treepic(0..2) share the first picture.
struct PictureArray
{
    const char *entry;
    // Only indices 0 to count - 1 are accepted; any other index gives an empty file name.
    int count;
    // With no pattern, the file is taken from TribeBars at the same index.
    const char *pattern;
    // Indices up to and including this one all use number 0: for Treepic, indices 0, 1 and 2 give
    // tree_0.jpg and index 3 gives tree_3.jpg.
    int firstDistinct;
};

// Arrays with more than ten elements get two-digit numbers: Image49 index 5 gives
// landscape_05.jpg, while Treepic index 5 gives tree_5.jpg.
constexpr PictureArray Arrays[] = {
    {"Image49", PictureStore::LandscapePreviews, "landscape_%1.jpg", 0},
    {"Treepic", PictureStore::TreePreviews, "tree_%1.jpg", 2},
    {"TribeImage", 4, nullptr, 0},
};

// Indexed straight by the TribeImage index, so its length must be at least that entry's count of
// 4.
constexpr const char *TribeBars[] = {"tribe_blue.bmp", "tribe_red.bmp", "tribe_yellow.bmp", "tribe_green.bmp"};

const PictureArray *arrayOf(QAnyStringView entry)
{
    for (const auto &a : Arrays)
        if (entry == QLatin1StringView(a.entry))
            return &a;
    return nullptr;
}

} // namespace

QString PictureStore::fileOf(QAnyStringView entry, int index)
{
    // Entry arrays are checked before single entries; a single entry ignores the index.
    if (const PictureArray *a = arrayOf(entry)) {
        if (index < 0 || index >= a->count)
            return {};
        if (!a->pattern)
            return QStringLiteral(":/assets/") + QLatin1StringView(TribeBars[index]);
        // With firstDistinct 0, index 0 maps to 0 anyway, so only Treepic's shared first picture
        // changes the number.
        const int n = index <= a->firstDistinct ? 0 : index;
        const QString number =
            a->count > 10 ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n);
        return QStringLiteral(":/assets/") + QLatin1StringView(a->pattern).arg(number);
    }
    for (const auto &row : Pictures)
        if (entry == QLatin1StringView(row.entry))
            return QStringLiteral(":/assets/") + QLatin1StringView(row.file);
    return {};
}

QPixmap PictureStore::picture(QAnyStringView entry, int index) const
{
    // An invalid box makes decode keep the file's own size, and the cache key then ends in
    // "@-1x-1".
    return picture(entry, index, QSize(), 1.0);
}

QPixmap PictureStore::picture(QAnyStringView entry, int index, QSize box, qreal devicePixelRatio) const
{
    const QString file = fileOf(entry, index);
    if (file.isEmpty())
        return {};
    // The box is rounded up to device pixels: a 50x30 box at ratio 1.25 gives 63x38.
    const QSize device = box.isValid() ? QSize(int(std::ceil(box.width() * devicePixelRatio)),
                                               int(std::ceil(box.height() * devicePixelRatio)))
                                       : QSize();
    // Ratios that round to the same device size share one cached pixmap, while each distinct size
    // of a file gets its own entry.
    const QString key =
        file + QLatin1Char('@') + QString::number(device.width()) + QLatin1Char('x') + QString::number(device.height());
    auto it = m_cache.constFind(key);
    if (it == m_cache.constEnd())
        it = m_cache.insert(key, decode(file, device, devicePixelRatio));
    return *it;
}

QPixmap PictureStore::decode(const QString &file, QSize size, qreal devicePixelRatio) const
{
    // The sheet is searched by the part after the last '/', so ":/assets/banner.bmp" is looked up
    // as "banner.bmp".
    const QImage ahead = FirstFrame::find(QStringView(file).mid(file.lastIndexOf(u'/') + 1), size);
    // Sheet pictures are already stored as RGB32 or premultiplied ARGB32 by opacity, so scanning
    // for transparency is skipped; otherwise the file is decoded at the asked size.
    QPixmap picture =
        ahead.isNull() ? QPixmap::fromImage(readPicture(file, size)) : QPixmap::fromImage(ahead, Qt::NoOpaqueDetection);
    // Only a real change of ratio touches the pixmap: that would copy a picture decoded ahead.
    if (size.isValid() && picture.devicePixelRatio() != devicePixelRatio)
        picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
