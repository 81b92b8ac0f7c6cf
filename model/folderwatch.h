// SPDX-License-Identifier: MIT
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

class QSocketNotifier;

// Follows a folder: any change to it or to a file in it asks for a look at the folder soon after,
// once for a burst of changes. Files coming and going are the folder watcher's; files written in
// place are reported by one inotify watch on the folder, which Qt's folder watch does not ask for,
// while a watch of each file costs Qt time that grows with the square of their number. Both stay
// for the watch's life and follow the next folder followed: closing an inotify instance waits for
// the kernel's grace period, milliseconds that each open of a folder would pay again. Where the
// watch cannot be had (the user's inotify instances or watches used up), or while files of the
// folder are held locked, a look is asked for on a timer instead.
class FolderWatch : public QObject
{
    Q_OBJECT

public:
    // What starts the watch of the folder's files: inotify_init1 unless a test stands in for it.
    using Start = int (*)(int flags);
    static void setStart(Start start);

    // Asks for a look every timedLook while the folder cannot be followed or files are held.
    explicit FolderWatch(std::chrono::milliseconds timedLook, QObject *parent = nullptr);
    ~FolderWatch() override;

    // Stops following the folder followed so far, and follows this one.
    void follow(const QString &folder);
    // Asks for a look soon, as a change to the folder does.
    void schedule();
    // Why the folder's files are not followed as they are written; 0 when they are.
    int error() const;
    // Whether files of the folder are held locked, to be tried again at the next timed look.
    void setHeld(bool held);

signals:
    // The folder should be looked at again.
    void lookDue();

private:
    void timeLooks();

    QTimer m_timer;
    QTimer m_timedLook;
    QFileSystemWatcher m_folder;
    QString m_followed;
    int m_inotify = -1;
    int m_watch = -1;
    int m_startError = 0;
    int m_error = 0;
    bool m_held = false;
    std::unique_ptr<QSocketNotifier> m_written;
};
