// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>

// Layouts are given in twips, 15 to a pixel at 96 dpi, and placed in pixels.
namespace Twips {

inline constexpr int PerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / PerPixel;
}

constexpr QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace Twips
