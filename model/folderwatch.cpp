// SPDX-License-Identifier: MIT
#include "folderwatch.h"

#include "filename.h"

#include <QSocketNotifier>

#include <cerrno>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

int startInotify(int flags)
{
    return ::inotify_init1(flags);
}

// This is shared by the whole process, so every FolderWatch built after setStart uses the given
// function.
FolderWatch::Start watchStart = &startInotify;

} // namespace

void FolderWatch::setStart(Start start)
{
    // Passing null goes back to inotify_init1.
    watchStart = start ? start : &startInotify;
}

FolderWatch::FolderWatch(std::chrono::milliseconds timedLook, QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // start() restarts a running timer, so a burst of changes yields one lookDue, 100 ms after the
    // last change.
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, &FolderWatch::lookDue);
    connect(&m_folder, &QFileSystemWatcher::directoryChanged, &m_timer, qOverload<>(&QTimer::start));
    m_timedLook.setInterval(timedLook);
    connect(&m_timedLook, &QTimer::timeout, this, &FolderWatch::lookDue);
    m_inotify = watchStart(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0) {
        // The errno is kept, and each later follow reports it as the error, so timed looks take
        // over.
        m_startError = errno;
        return;
    }
    m_written = std::make_unique<QSocketNotifier>(m_inotify, QSocketNotifier::Read);
    connect(m_written.get(), &QSocketNotifier::activated, &m_timer, [this] {
        alignas(inotify_event) char events[4096];
        // Events are drained but never parsed, since any write means a look. Reading until read
        // fails on the nonblocking descriptor empties the queue, so the notifier does not fire
        // again for the same events.
        while (::read(m_inotify, events, sizeof events) > 0) {
        }
        m_timer.start();
    });
}

FolderWatch::~FolderWatch()
{
    // The notifier goes before the descriptor it watches is closed.
    m_written.reset();
    if (m_inotify >= 0)
        ::close(m_inotify);
}

void FolderWatch::follow(const QString &folder)
{
    // A look still pending for the previous folder is dropped.
    m_timer.stop();
    if (!m_followed.isEmpty())
        m_folder.removePath(m_followed);
    if (m_watch >= 0)
        ::inotify_rm_watch(m_inotify, m_watch);
    m_watch = -1;
    m_followed = folder;
    m_folder.addPath(folder);
    m_error = m_startError;
    if (m_inotify >= 0) {
        m_watch = ::inotify_add_watch(m_inotify, FileName::toNative(folder).constData(),
                                      IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_ONLYDIR);
        // When the start failed, this line is skipped and m_error keeps the start's errno.
        m_error = m_watch < 0 ? errno : 0;
    }
    // Following a folder clears any hold left from the previous one.
    m_held = false;
    timeLooks();
}

void FolderWatch::schedule()
{
    m_timer.start();
}

int FolderWatch::error() const
{
    return m_error;
}

void FolderWatch::setHeld(bool held)
{
    m_held = held;
    timeLooks();
}

void FolderWatch::timeLooks()
{
    if (m_error != 0 || m_held) {
        // An active timer is not restarted, so repeated calls do not push the next timed look
        // back.
        if (!m_timedLook.isActive())
            m_timedLook.start();
    } else {
        m_timedLook.stop();
    }
}
