// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The window's style: a tighter gap after a check box's tick, and group box frames painted
// with solid colours where the base style would stretch a translucent picture over the frame.
class WindowStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

private:
    void drawGroupBoxFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;
};
