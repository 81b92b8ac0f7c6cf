// SPDX-License-Identifier: MIT
#include "windowfonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace {

// Registers an embedded face straight from the program's own mapped data: the artwork is stored
// uncompressed, so neither Qt nor the font engine needs a private copy of the file.
QString embeddedFamily(const char *file, const char *fallback)
{
    const QResource resource(QStringLiteral(":/assets/fonts/") + QLatin1StringView(file));
    const QByteArray data = resource.compressionAlgorithm() == QResource::NoCompression
        ? QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size())
        : resource.uncompressedData();
    const int id = QFontDatabase::addApplicationFontFromData(data);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString::fromLatin1(fallback) : families.constFirst();
}

} // namespace

namespace WindowFonts {

QFont body()
{
    static const QString family = embeddedFamily("LiberationSans-Regular.ttf", "sans-serif");
    QFont font(family);
    font.setPointSizeF(8.25);
    return font;
}

QFont title(qreal points)
{
    static const QString family = embeddedFamily("LinLibertine_DR.otf", "serif");
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

} // namespace WindowFonts
