// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// A push button whose caption wraps onto several lines when it is wider than the button,
// so that long captions on narrow buttons stay readable; text() is the caption as set.
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};
