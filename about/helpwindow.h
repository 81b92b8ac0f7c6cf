// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The help text in a window of the program's own, for a desktop with no viewer for text files:
// read only, and Escape closes it.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(const QString &text, QWidget *parent = nullptr);
};
