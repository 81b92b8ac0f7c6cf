// SPDX-License-Identifier: MIT
#include "pictureread.h"

#include <QImageReader>

QImage readPicture(const QString &file, QSize size)
{
    QImageReader reader(file);
    // An invalid size leaves the reader at the file's own size.
    if (size.isValid())
        reader.setScaledSize(size);
    return reader.read();
}
