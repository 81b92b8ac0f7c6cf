// SPDX-License-Identifier: MIT
// Build step: reads the pictures the window's first frame shows, each at the size it is shown,
// through the picture store's own reader, and writes them into one sheet of raw pixels that
// start-up takes them from.
//
//   glimmerdeck_sheet SOURCE_DIR OUTPUT FILE[=BOX] ...
//
// A bare FILE is shown at its own size; FILE=BOX is stretched to fill the control BOX of the
// window's layout, whose inner size (less its border line) is the size read.

#include "pictureread.h"
#include "picturesheet.h"
#include "windowlayout.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstdio>
#include <optional>

namespace {

std::optional<QSize> innerSize(const QString &box)
{
    for (const auto &row : WindowLayout::Controls) {
        if (box != QLatin1StringView(row.name))
            continue;
        const int border = row.bordered ? 2 : 0;
        return QSize(row.width / WindowLayout::TwipsPerPixel - border, row.height / WindowLayout::TwipsPerPixel - border);
    }
    return std::nullopt;
}

int fail(const QString &message)
{
    std::fprintf(stderr, "glimmerdeck_sheet: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: glimmerdeck_sheet SOURCE_DIR OUTPUT FILE[=BOX] ...\n");
        return 2;
    }
    const QDir source(args[1]);
    QList<PictureSheet::Picture> pictures;
    for (const QString &item : args.mid(3)) {
        const QString file = item.section(QLatin1Char('='), 0, 0);
        const QString box = item.section(QLatin1Char('='), 1);
        QSize size;
        if (!box.isEmpty()) {
            const std::optional<QSize> inner = innerSize(box);
            if (!inner || !inner->isValid())
                return fail(QStringLiteral("the layout has no box %1").arg(box));
            size = *inner;
        }
        const QImage image = readPicture(source.filePath(file), size);
        if (image.isNull())
            return fail(QStringLiteral("cannot read %1").arg(source.filePath(file)));
        pictures.append({file, box.isEmpty(), image});
    }
    const QByteArray sheet = PictureSheet::write(pictures);
    if (sheet.isEmpty())
        return fail(QStringLiteral("a file name is too long or not Latin-1"));
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(sheet) != sheet.size() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(args[2]));
    return 0;
}
