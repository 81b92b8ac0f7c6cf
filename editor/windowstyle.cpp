// SPDX-License-Identifier: MIT
#include "windowstyle.h"

#include <QGroupBox>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace {

// The space the base style leaves between a group box's caption line and its frame.
constexpr int GroupBoxTopMargin = 3;

// One pixel of a frame's rounded top-left corner, mirrored to the other three: a grey laid over
// the window's background with the given opacity.
struct CornerPixel
{
    int dx, dy, grey, alpha;
};

constexpr CornerPixel Corner[] = {
    {0, 0, 0x27, 0x0d}, {1, 0, 0x5d, 0x34}, {2, 0, 0x6c, 0x34},
    {0, 1, 0x62, 0x39}, {1, 1, 0x5a, 0x1f}, {0, 2, 0x6c, 0x34},
};

constexpr int EdgeGrey = 0x75, EdgeAlpha = 0x32, ShadeAlpha = 0x07, FillAlpha = 0x03;

QColor over(const QColor &back, int grey, int alpha)
{
    auto mix = [&](int channel) { return (grey * alpha + channel * (255 - alpha) + 127) / 255; };
    return QColor(mix(back.red()), mix(back.green()), mix(back.blue()));
}

} // namespace

int WindowStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_CheckBoxLabelSpacing)
        return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void WindowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
    if (element == PE_FrameGroupBox && baseStyle()->name() == QLatin1StringView("fusion"))
        drawGroupBoxFrame(option, painter, widget);
    else
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

// The same frame as the base style's, a faint rounded outline over a barely darker fill, laid
// down as opaque rectangles: blending the translucent picture nearly doubled the time of a full
// repaint of the window (bench_repaint) and added a few milliseconds to the first frame.
void WindowStyle::drawGroupBoxFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const bool bare = box && !box->isCheckable() && box->title().isEmpty();
    const int top =
        bare ? GroupBoxTopMargin
             : std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height())
                   + GroupBoxTopMargin;
    const QRect f = option->rect.adjusted(1, top + 1, 0, 0);
    if (f.width() < 6 || f.height() < 6)
        return;
    const QColor back = option->palette.color(QPalette::Window);
    const QColor edge = over(back, EdgeGrey, EdgeAlpha);
    const QColor shade = over(back, 0, ShadeAlpha);

    painter->fillRect(f.adjusted(1, 1, -1, -1), over(back, 0, FillAlpha));
    painter->fillRect(QRect(f.left() + 1, f.top(), f.width() - 2, 1), edge);
    painter->fillRect(QRect(f.left() + 1, f.bottom(), f.width() - 2, 1), edge);
    painter->fillRect(QRect(f.left(), f.top() + 1, 1, f.height() - 2), edge);
    painter->fillRect(QRect(f.right(), f.top() + 1, 1, f.height() - 2), edge);
    painter->fillRect(QRect(f.left() + 1, f.top() + 1, f.width() - 2, 1), shade);
    painter->fillRect(QRect(f.left() + 1, f.bottom() - 1, f.width() - 2, 1), shade);
    painter->fillRect(QRect(f.left() + 1, f.top() + 2, 1, f.height() - 4), shade);
    painter->fillRect(QRect(f.right() - 1, f.top() + 2, 1, f.height() - 4), shade);
    for (const CornerPixel &c : Corner) {
        const QColor colour = over(back, c.grey, c.alpha);
        for (const QPoint p : {QPoint(f.left() + c.dx, f.top() + c.dy), QPoint(f.right() - c.dx, f.top() + c.dy),
                               QPoint(f.left() + c.dx, f.bottom() - c.dy), QPoint(f.right() - c.dx, f.bottom() - c.dy)})
            painter->fillRect(QRect(p, QSize(1, 1)), colour);
    }
}
