// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reads a picture file at its own size, or straight at a given size in device pixels (stretched
// to fill it). The window's store and the build step that prepares its start-up copies both read
// through here, so that a copy is the very picture the store would have decoded.
QImage readPicture(const QString &file, QSize size = QSize());
