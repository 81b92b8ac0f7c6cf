// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

// The About box: the program's name, version and purpose; OK (Enter or Escape) closes it.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(const QPixmap &icon, QWidget *parent = nullptr);
};
