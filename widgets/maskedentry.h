// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// A three-digit entry box: each position holds one decimal digit, an empty position reads as
// the prompt "0", typing overwrites the digit under the cursor, and the text is always three
// digits. A number above the box's maximum is refused: the box reads "000" and the entry starts
// again at the first position. valueEdited follows every change the user makes to the digits
// (typing, deleting, pasting, cutting), and never a value set by setValue.
class MaskedEntry : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int Positions = 3;
    static constexpr QChar Prompt = u'0';

    explicit MaskedEntry(QWidget *parent = nullptr);

    int value() const { return text().toInt(); }
    // Shows the value with the display format "000"; a value above the maximum shows "000".
    void setValue(int value);

    int maximum() const { return m_maximum; }
    void setMaximum(int maximum) { m_maximum = maximum; }

signals:
    void valueEdited(int value);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void replaceAt(int position, const QString &digits, int cursorAfter);
    void blankSelection();

    int m_maximum = 999;
};
