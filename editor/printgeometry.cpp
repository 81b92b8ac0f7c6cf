// SPDX-License-Identifier: MIT
// Prints where the window's layout places each control, in pixels of the client area below the
// menu bar, as the window places them: each frame's place and the control's own place within it,
// twips to pixels each. scripts/xvfb-check clicks controls by these rectangles.
//
//   glimmerdeck_geometry
//
// One line per control, "NAME X Y WIDTH HEIGHT", after a first line "client WIDTH HEIGHT".

#include "windowlayout.h"

#include <cstdio>
#include <map>
#include <string>

int main()
{
    std::printf("client %d %d\n", Twips::toPixels(WindowLayout::ClientWidth),
                Twips::toPixels(WindowLayout::ClientHeight));
    std::map<std::string, QPoint> frames;
    for (const WindowLayout::ControlRow &row : WindowLayout::Controls) {
        const QPoint origin = row.parent ? frames.at(row.parent) : QPoint();
        const QRect place = Twips::toPixels(row.left, row.top, row.width, row.height).translated(origin);
        if (row.kind == WindowLayout::Kind::Frame)
            frames[row.name] = place.topLeft();
        std::printf("%s %d %d %d %d\n", row.name, place.x(), place.y(), place.width(), place.height());
    }
    return 0;
}
