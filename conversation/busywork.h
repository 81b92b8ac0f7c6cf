// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QCoreApplication>

#include <functional>

// Whether a window is busy with its files (a load or save under way, perhaps waiting for another
// program's lock), and the busy pointer it shows while it waits. What would start other work on
// the files (loading, saving, closing, drops) asks busy() and waits its turn.
class BusyWork
{
public:
    BusyWork() = default;
    BusyWork(const BusyWork &) = delete;
    BusyWork &operator=(const BusyWork &) = delete;

    bool busy() const { return m_busy; }

    // What runs between the tries for a lock: the window goes on drawing itself and running its
    // timers under a busy pointer, and what the user types or clicks meanwhile waits.
    std::function<void()> whileWaiting()
    {
        return [this] {
            if (!m_waitingCursor) {
                QApplication::setOverrideCursor(Qt::BusyCursor);
                m_waitingCursor = true;
            }
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
    }

    // Marks the work under way for as long as it lives; the busy pointer goes with it.
    class Guard
    {
    public:
        explicit Guard(BusyWork &work)
            : m_work(work)
        {
            m_work.m_busy = true;
        }
        ~Guard()
        {
            m_work.m_busy = false;
            if (m_work.m_waitingCursor) {
                QApplication::restoreOverrideCursor();
                m_work.m_waitingCursor = false;
            }
        }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

    private:
        BusyWork &m_work;
    };

private:
    bool m_busy = false;
    bool m_waitingCursor = false;
};
