// SPDX-License-Identifier: MIT
#include "firstframe.h"

#include <QLatin1StringView>

namespace FirstFrame {

QImage imageOf(const FirstFramePicture &picture)
{
    // Lines lie packed with no padding, so each is width * 4 bytes; the image reads the program's
    // data in place.
    return QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.width, picture.height,
                  qsizetype(picture.width) * 4, picture.format);
}

QImage find(QStringView file, QSize size)
{
    for (const FirstFramePicture &p : pictures()) {
        // An invalid size wants the natural entry; a valid one wants a stretched entry of exactly
        // that size.
        const bool sized = size.isValid() ? !p.natural && size == QSize(p.width, p.height) : p.natural;
        if (sized && file == QLatin1StringView(p.file))
            return imageOf(p);
    }
    return {};
}

} // namespace FirstFrame
