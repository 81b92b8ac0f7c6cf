// SPDX-License-Identifier: MIT
// Preloaded into glimmerdeck-hdr by a test: syncfs fails with EIO, and so does fsync of a file
// whose name starts with "bad"; every other fsync goes on to the system.

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

extern "C" int syncfs(int)
{
    errno = EIO;
    return -1;
}

extern "C" int fsync(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n > 0) {
        target[n] = '\0';
        const char *slash = std::strrchr(target, '/');
        if (std::strncmp(slash ? slash + 1 : target, "bad", 3) == 0) {
            errno = EIO;
            return -1;
        }
    }
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}
