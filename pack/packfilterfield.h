// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

class QAction;

// The field that filters the pack's rows: Escape empties it, and Enter or Down hands the keyboard
// back to the table; a wrong filter is marked in the field with why.
class PackFilterField : public QLineEdit
{
    Q_OBJECT

public:
    explicit PackFilterField(QWidget *parent = nullptr);

    // Marks the field with why its text is not the filter applied; an empty why clears the mark.
    void setTrouble(const QString &why);

signals:
    // Enter: the rows are to be judged again, and the table to take the keyboard.
    void applyRequested();
    // Escape or Down: the table is to take the keyboard.
    void leaveRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QAction *m_trouble = nullptr;
};
