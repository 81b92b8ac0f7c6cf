// SPDX-License-Identifier: MIT
#pragma once

#include "packmodel.h"

#include <cerrno>

// The folder watch's start failing as it does when the user's inotify instances are used up, for
// as long as it lives.
struct WatchesUsedUp
{
    WatchesUsedUp()
    {
        PackModel::setWatchStart([](int) {
            errno = EMFILE;
            return -1;
        });
    }
    ~WatchesUsedUp() { PackModel::setWatchStart(nullptr); }
    WatchesUsedUp(const WatchesUsedUp &) = delete;
    WatchesUsedUp &operator=(const WatchesUsedUp &) = delete;
};
