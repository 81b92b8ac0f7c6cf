// SPDX-License-Identifier: MIT
#include "windowfonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

QString embeddedFamily(const char *file, const char *fallback)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/") + QLatin1StringView(file));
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
