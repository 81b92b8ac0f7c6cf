// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QStringView>
#include <QtGlobal>

#include <span>

// A picture the window's first frame shows, decoded at build time into the program's read-only
// data, at its own size or at the size it is stretched to: start-up decodes none of them and
// loads no image reader for them.
struct FirstFramePicture
{
    const char *file; // the name of its file in assets/
    bool natural;     // at the file's own size, not stretched
    int width, height;
    QImage::Format format; // RGB32 when opaque, else premultiplied ARGB32, as a pixmap keeps them
    const quint32 *pixels; // width * height, line after line
};

namespace FirstFrame {

// Every picture decoded at build time (made by tools/make_first_frame.cpp).
std::span<const FirstFramePicture> pictures();

// The picture of a file at its own size (an invalid size) or stretched to the given size, over
// the program's own memory without a copy; a null image if it was not decoded ahead.
QImage find(QStringView file, QSize size);

// The image of one picture, over the program's own memory without a copy.
QImage imageOf(const FirstFramePicture &picture);

} // namespace FirstFrame
