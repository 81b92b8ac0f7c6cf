// SPDX-License-Identifier: MIT
#include "windowfonts.h"

// Both faces come from the system's font packages (installed with the program), so fontconfig's
// cache already knows them and nothing has to be scanned or copied at start-up. Where a face is
// missing, fontconfig stands in the nearest one of the same kind. Both are drawn with the faces'
// own full hinting: crisp stems at the window's small sizes, and no automatic hinter has to
// survey each face before its first letter is drawn.
namespace WindowFonts {

QFont body()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont title(qreal points)
{
    QFont font(QStringLiteral("Linux Libertine Display O"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace WindowFonts
