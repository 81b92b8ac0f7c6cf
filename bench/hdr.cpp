// SPDX-License-Identifier: MIT
// glimmerdeck-hdr on a pack of 1,000 headers against its floor: this same program, which links
// nothing of Qt, making the same system calls per file in a bare loop (to read: open the path
// bare, fstat, open the file through /proc, close the bare one, fstat, a shared lock, pread,
// close; to set: the same open with an exclusive lock, pread, fallocate, pwrite, fsync, close). Both are started as
// processes the same way and timed from start to end, alternately, in the same run.
//
//   bench_hdr [runs] [glimmerdeck-hdr]
//
// It prints the medians and their ratios and never fails on them.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int Files = 1000;
constexpr int RecordSize = 616;
constexpr int FogOffset = 98;
constexpr unsigned char FogBit = 0x01;

[[noreturn]] void die(const char *what, const std::string &path)
{
    std::fprintf(stderr, "bench_hdr: %s %s: %s\n", what, path.c_str(), std::strerror(errno));
    std::exit(1);
}

// Opens a regular file and locks it as the format core does: the path opened bare and looked at,
// the very file it names opened through /proc, the descriptor looked at again and locked.
int openRegular(const char *path, int flags, short lockType)
{
    const int reference = ::open(path, O_PATH | O_CLOEXEC);
    struct stat st = {};
    if (reference < 0 || ::fstat(reference, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (reference >= 0)
            ::close(reference);
        return -1;
    }
    char through[64];
    std::snprintf(through, sizeof through, "/proc/self/fd/%d", reference);
    const int fd = ::open(through, flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    ::close(reference);
    struct flock whole = {};
    whole.l_type = lockType;
    whole.l_whence = SEEK_SET;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_OFD_SETLK, &whole) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool readRecord(const char *path, unsigned char *record)
{
    const int fd = openRegular(path, O_RDONLY, F_RDLCK);
    if (fd < 0)
        return false;
    const bool ok = ::pread(fd, record, RecordSize, 0) >= 0;
    return ::close(fd) == 0 && ok;
}

// The floor of `set -s fog=on|off`: read each record, set the bit, write it back, on one locked
// descriptor.
int floorSet(bool on, int count, char **paths)
{
    unsigned char record[RecordSize];
    int status = 0;
    for (int i = 0; i < count; ++i) {
        const int fd = openRegular(paths[i], O_RDWR, F_WRLCK);
        bool ok = fd >= 0 && ::pread(fd, record, RecordSize, 0) >= 0;
        record[FogOffset] = on ? record[FogOffset] | FogBit : record[FogOffset] & ~FogBit;
        ok = ok && ::fallocate(fd, 0, 0, RecordSize) == 0;
        ok = ok && ::pwrite(fd, record, RecordSize, 0) == RecordSize;
        ok = ok && ::fsync(fd) == 0;
        if (fd < 0 || ::close(fd) != 0 || !ok)
            status = 1;
    }
    return status;
}

// The floor of `show --json`: read each record.
int floorShow(int count, char **paths)
{
    unsigned char record[RecordSize];
    int status = 0;
    for (int i = 0; i < count; ++i)
        if (!readRecord(paths[i], record))
            status = 1;
    return status;
}

// Runs a program with its output thrown away; the wall time in milliseconds from start to end.
double timed(const std::vector<std::string> &arguments)
{
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ)) {
        errno = error;
        die("cannot start", arguments[0]);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "bench_hdr: %s ended with status %d\n", arguments[0].c_str(), status);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The medians of one comparison, in milliseconds.
struct Medians
{
    double program;
    double floor;
};

// One comparison: the program's and the floor's runs alternate, and which goes first swaps
// every round, so that neither always meets a cache the other warmed. One untimed run of each
// comes first.
Medians compare(int runs, const std::function<double()> &program, const std::function<double()> &floor)
{
    program();
    floor();
    std::vector<double> programTimes, floorTimes;
    for (int r = 0; r < runs; ++r) {
        if (r % 2) {
            floorTimes.push_back(floor());
            programTimes.push_back(program());
        } else {
            programTimes.push_back(program());
            floorTimes.push_back(floor());
        }
    }
    return {median(programTimes), median(floorTimes)};
}

// A line of figures; with start-up given, also the ratio of what is left once each process's
// start-up is taken off, which is what a larger pack of headers tends to.
void print(const char *title, Medians m, const Medians *startup = nullptr)
{
    std::printf("%-28s program %8.2f ms   floor %8.2f ms   ratio %5.2f", title, m.program, m.floor,
                m.program / m.floor);
    if (startup)
        std::printf("   without start-up %5.2f", (m.program - startup->program) / (m.floor - startup->floor));
    std::printf("\n");
}

std::vector<std::string> concat(std::vector<std::string> first, const std::vector<std::string> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::string selfPath()
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        die("cannot find", "/proc/self/exe");
    return std::string(buffer, size_t(n));
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strncmp(argv[1], "--floor-", 8) == 0) {
        const std::string mode = argv[1];
        if (mode == "--floor-show")
            return floorShow(argc - 2, argv + 2);
        if (mode == "--floor-set-on" || mode == "--floor-set-off")
            return floorSet(mode == "--floor-set-on", argc - 2, argv + 2);
        if (mode == "--floor-nothing")
            return 0;
        return 2;
    }

    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 11;
    const std::string program = argc >= 3 ? argv[2] : GLIMMERDECK_HDR;
    const std::string self = selfPath();

    const char *tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_hdr.XXXXXX";
    if (!::mkdtemp(folder.data()))
        die("cannot make a folder like", folder);

    unsigned char record[RecordSize];
    for (int i = 0; i < RecordSize; ++i)
        record[i] = (unsigned char)(i * 37);
    record[88] = 4;
    record[92] = record[93] = record[94] = record[95] = 0;
    record[FogOffset] &= ~FogBit;
    std::vector<std::string> files;
    for (int i = 0; i < Files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "/LEVL%04d.HDR", i);
        files.push_back(folder + name);
        const int fd = ::open(files.back().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, record, RecordSize) != RecordSize || ::close(fd) != 0)
            die("cannot write", files.back());
    }

    std::printf("glimmerdeck-hdr: %s\nheaders: %d in %s; medians of %d runs each\n", program.c_str(), Files,
                folder.c_str(), runs);

    const std::vector<std::string> version{program, "--version"}, nothing{self, "--floor-nothing"};
    const Medians startup = compare(
        runs, [&] { return timed(version); }, [&] { return timed(nothing); });

    const auto show = concat({program, "show", "--json"}, files);
    const auto showFloor = concat({self, "--floor-show"}, files);
    const Medians shown = compare(
        runs, [&] { return timed(show); }, [&] { return timed(showFloor); });

    // Each set run writes the opposite value to the run before, so that every run changes every
    // file and glimmerdeck-hdr, which leaves an unchanged file alone, writes them all too.
    bool on = false;
    const Medians set = compare(
        runs,
        [&] {
            return timed(concat({program, "set", "-s", (on = !on) ? "fog=on" : "fog=off"}, files));
        },
        [&] {
            return timed(concat({self, (on = !on) ? "--floor-set-on" : "--floor-set-off"}, files));
        });

    print("start-up alone (--version)", startup);
    print("show --json", shown, &startup);
    print("set -s fog=on|off", set, &startup);

    for (const std::string &f : files)
        ::unlink(f.c_str());
    ::rmdir(folder.c_str());
    return 0;
}
