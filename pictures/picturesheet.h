// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// A sheet of pictures already decoded, each at the size it is shown, as raw pixels: the window's
// first frame takes its pictures from it without decoding anything. Made at build time.
//
// Layout (little-endian): "GDSHEET1", a u32 count, then count records of a 48-byte file name
// (NUL-padded) and u32 width, height, QImage format, natural (1 when stored at the file's own
// size), offset and bytes per line; then the pixels of each, from a 16-byte aligned offset.
namespace PictureSheet {

// One picture of a sheet: the file it was read from, at its own size or stretched to a size.
struct Picture
{
    QString file;
    bool natural = true;
    QImage image;
};

// The sheet holding the given pictures; opaque pictures are kept as RGB32, the others as
// premultiplied ARGB32, the formats a pixmap uses as they are.
QByteArray write(const QList<Picture> &pictures);

// The picture of a file at its own size (an invalid size) or at the given size, or a null image.
// Where the pixels lie suitably aligned, the image refers to the sheet's memory without copying;
// the sheet must then outlive it.
QImage find(QByteArrayView sheet, QStringView file, QSize size);

// Every picture a sheet holds, for checking one; a malformed sheet gives none.
QList<Picture> contents(QByteArrayView sheet);

} // namespace PictureSheet
