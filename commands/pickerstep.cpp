// SPDX-License-Identifier: MIT
#include "pickerstep.h"

#include "levelheader.h"
#include "picturebox.h"
#include "picturestore.h"

#include <QLabel>

namespace {

// Previews exist for schemes 0 to 35 and styles 0 to 6; a larger value read from a file is
// previewed as entry 0.
constexpr int LandscapeCount = 36;
constexpr int TreeStyleCount = 7;

// Windows-1252 characters of the codes 128-159 (0 where the code names no character).
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

} // namespace

QString landscapeLabel(int scheme)
{
    if (scheme <= 9)
        return QString::number(scheme);
    // From 10 on the code is scheme + 87: scheme 10 gives 97, "a", and 35 gives 122, "z".
    const int code = scheme + 87;
    char16_t c = 0;
    // Codes 127 and 160, 0xAD, the table's zero entries and codes above 255 fall back to the
    // number; 161 to 255 are taken as the same Unicode code point.
    if (code < 127)
        c = char16_t(code);
    else if (code >= 128 && code < 160)
        c = Cp1252High[code - 128];
    else if (code > 160 && code <= 255 && code != 0xAD)
        c = char16_t(code);
    return c ? QString(QChar(c)) : QString::number(scheme);
}

int nextLandscape(int scheme, Step step)
{
    // Next wraps 35 to 0, and any larger value from a file, such as 200, also goes to 0.
    if (step == Step::Next)
        return scheme > 34 ? 0 : scheme + 1;
    // Previous wraps 0 to 35 but counts down from an out-of-range value: 200 gives 199.
    return scheme < 1 ? 35 : scheme - 1;
}

int nextTreeStyle(int style, Step step)
{
    // Next runs 0, 3, 4, 5, 6, 0; 1 and 2 step to 2 and 3.
    if (step == Step::Next)
        return style > 5 ? 0 : (style == 0 ? 3 : style + 1);
    // Previous runs 6, 5, 4, 3, 0, 6: 2 and 3 go to 0, and 0 and 1 go to 6.
    if (style < 4)
        return style <= 1 ? 6 : 0;
    return style - 1;
}

void setPreview(PictureBox &preview, const char *entry, int index, const PictureStore &store)
{
    const QLatin1StringView name(entry);
    // Fetched at the box's content size and pixel ratio, and named with its index, as
    // "Image49(3)".
    preview.setPicture(store.picture(name, index, preview.contentsRect().size(), preview.devicePixelRatioF()),
                       name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
}

void showLandscape(int scheme, const PickerControls &controls, const PictureStore &store)
{
    controls.label->setText(landscapeLabel(scheme));
    setPreview(*controls.preview, "Image49", scheme < LandscapeCount ? scheme : 0, store);
    controls.preview->setAccessibleDescription(QStringLiteral("Scheme %1").arg(scheme));
}

void showTreeStyle(int style, const PickerControls &controls, const PictureStore &store)
{
    setPreview(*controls.preview, "Treepic", style < TreeStyleCount ? style : 0, store);
    controls.preview->setAccessibleDescription(QStringLiteral("Style %1").arg(style));
    controls.label->setText(QString::number(style));
}

void stepLandscape(Step step, const PickerControls &controls, LevelHeader &header, const PictureStore &store)
{
    const int n = nextLandscape(header.byteAt(LandscapeOffset), step);
    header.updateByte(LandscapeOffset, LevelHeader::Update::Replace, quint8(n));
    showLandscape(n, controls, store);
}

void stepTreeStyle(Step step, const PickerControls &controls, LevelHeader &header, const PictureStore &store)
{
    const int u = nextTreeStyle(header.byteAt(TreeStyleOffset), step);
    header.updateByte(TreeStyleOffset, LevelHeader::Update::Replace, quint8(u));
    showTreeStyle(u, controls, store);
}
