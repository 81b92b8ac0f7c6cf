// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// A three-digit entry box: each position holds one decimal digit, an empty position reads as
// the prompt "0", typing overwrites the digit under the cursor, and the text is always three
// digits. textChanged follows every change of the text, typed or set.
class MaskedEntry : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int Positions = 3;
    static constexpr QChar Prompt = u'0';

    explicit MaskedEntry(QWidget *parent = nullptr);

    // Shows the value with the display format "000"; text that is not three digits is fitted to it.
    void setDigits(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void replaceAt(int position, const QString &digits, int cursorAfter);
    void blankSelection();
};
