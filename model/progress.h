// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <utility>

class ProgressWork;

// What a long piece of work tells whoever shows it, at its start, after every step and at its end;
// returns false to ask a work that can be cancelled to stop.
using ProgressHook = std::function<bool(const ProgressWork &work)>;

// One long piece of work (reading a folder, saving rows) while it lives: it reports itself through
// the hook when made, at every step and when it ends, and remembers a request to stop. The hook
// is called at every step so that whoever shows it decides how often to draw; with no hook it
// costs a test of an empty function.
class ProgressWork
{
public:
    // The text for people of how far the work has come ("Saving 1,234 of 20,000 levels…").
    using Text = std::function<QString(int done, int total)>;

    ProgressWork(const ProgressHook &hook, int total, Text text, bool cancellable)
        : m_hook(hook)
        , m_text(std::move(text))
        , m_total(total)
        , m_cancellable(cancellable)
    {
        tell();
    }
    ~ProgressWork()
    {
        m_over = true;
        tell();
    }
    ProgressWork(const ProgressWork &) = delete;
    ProgressWork &operator=(const ProgressWork &) = delete;

    // Counts one more step done; false once the work was asked to stop.
    bool step()
    {
        ++m_done;
        return tell();
    }

    int done() const { return m_done; }
    int total() const { return m_total; }
    bool cancellable() const { return m_cancellable; }
    // True in the last report, when the work has ended, finished or stopped.
    bool over() const { return m_over; }
    bool stopped() const { return m_stopped; }
    QString text() const { return m_text ? m_text(m_done, m_total) : QString(); }

private:
    bool tell()
    {
        if (m_hook && !m_hook(*this) && m_cancellable && !m_over)
            m_stopped = true;
        return !m_stopped;
    }

    const ProgressHook &m_hook;
    Text m_text;
    int m_done = 0;
    int m_total;
    bool m_cancellable;
    bool m_over = false;
    bool m_stopped = false;
};
