// SPDX-License-Identifier: MIT
#include "windowfonts.h"

// Both faces come from the system's font packages (installed with the program), so fontconfig's
// cache already knows them and nothing has to be scanned or copied at start-up. Where a face is
// missing, fontconfig stands in the nearest one of the same kind.
namespace WindowFonts {

QFont body()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

QFont title(qreal points)
{
    QFont font(QStringLiteral("Linux Libertine Display O"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    return font;
}

} // namespace WindowFonts
