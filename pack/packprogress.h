// SPDX-License-Identifier: MIT
#pragma once

#include "progress.h"

#include <QElapsedTimer>
#include <QWidget>

#include <chrono>

class QLabel;
class QProgressBar;
class QPushButton;

// The pack window's progress in its status bar: the text and a bar of a long piece of work, and
// a Cancel button when it can be stopped. It shows only once the work has run longer than the
// delay; from then on the window is drawn anew every time slice, and what the user does goes
// nowhere but to Cancel and to Escape, as in a modal progress dialog.
class PackProgress : public QWidget
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds DefaultDelay{500};

    explicit PackProgress(QWidget *parent = nullptr);
    ~PackProgress() override;

    // How long a piece of work runs before its progress shows; zero shows it at once.
    void setDelay(std::chrono::milliseconds delay);
    // The hook for the model's work: shows it, draws the window, and says whether to go on.
    bool report(const ProgressWork &work);
    // The user asked the work shown to stop.
    void cancel();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void begin();
    void end();
    void draw(const ProgressWork &work);

    QLabel *m_text = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
    std::chrono::milliseconds m_delay = DefaultDelay;
    QElapsedTimer m_running; // since the work began
    QElapsedTimer m_drawn;   // since the window was last drawn
    bool m_working = false;  // a piece of work is under way
    bool m_cancellable = false;
    bool m_cancelled = false;
};
