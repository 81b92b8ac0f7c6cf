// SPDX-License-Identifier: MIT
// Build step: reads pictures that the window's first frame shows stretched in a box, at that
// box's size, and writes each as an uncompressed BMP of the same name, so that start-up copies
// them out instead of decoding and scaling the full picture.
//
//   glimmerdeck_prescale SOURCE_DIR OUTPUT_DIR FILE=BOX ...
//
// BOX names a control of the window's layout; its inner size (less a border line) is the size.

#include "pictureread.h"
#include "windowlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <cstdio>
#include <optional>

namespace {

std::optional<QSize> boxSize(const QString &name)
{
    for (const auto &row : WindowLayout::Controls) {
        if (name != QLatin1StringView(row.name))
            continue;
        const int border = row.bordered ? 2 : 0;
        return QSize(row.width / WindowLayout::TwipsPerPixel - border, row.height / WindowLayout::TwipsPerPixel - border);
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: glimmerdeck_prescale SOURCE_DIR OUTPUT_DIR FILE=BOX ...\n");
        return 2;
    }
    const QDir source(args[1]);
    const QDir output(args[2]);
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "glimmerdeck_prescale: cannot make %s\n", qPrintable(args[2]));
        return 1;
    }
    for (const QString &pair : args.mid(3)) {
        const QString file = pair.section(QLatin1Char('='), 0, 0);
        const std::optional<QSize> size = boxSize(pair.section(QLatin1Char('='), 1));
        if (!size || !size->isValid()) {
            std::fprintf(stderr, "glimmerdeck_prescale: no box for %s\n", qPrintable(pair));
            return 1;
        }
        const QImage picture = readPicture(source.filePath(file), *size);
        const QString target = output.filePath(QFileInfo(file).completeBaseName() + QStringLiteral(".bmp"));
        QImageWriter writer(target, "bmp");
        if (picture.hasAlphaChannel()) {
            std::fprintf(stderr, "glimmerdeck_prescale: %s is not opaque; a BMP copy would lose that\n", qPrintable(file));
            return 1;
        }
        if (picture.isNull() || !writer.write(picture)) {
            std::fprintf(stderr, "glimmerdeck_prescale: cannot write %s\n", qPrintable(target));
            return 1;
        }
    }
    return 0;
}
