// SPDX-License-Identifier: MIT
// glimmerdeck-hdr on packs of headers against its floors, this same program linking nothing of
// Qt and making the fewest system calls for the same work, and against a Python script doing the
// same work with struct and json (hdr_script.py), on a tmpfs and on the disk:
// - show --json: the floor looks at each path (stat), opens it, takes a shared lock, reads it,
//   closes it, and prints the same JSON;
// - set -s fog=on|off on a tmpfs: the floor opens each file, takes an exclusive lock, reads it,
//   writes it in place and closes it;
// - set on the disk: the floor does the same and then syncs the file system once (syncfs); a
//   second floor fsyncs each file instead, for comparison.
// Every program is started as a process the same way and timed from start to end; the contenders
// of a row run in turn, each round starting with another one. The outputs of show are compared
// once, byte for byte.
//
//   bench_hdr [runs] [glimmerdeck-hdr]
//
// runs (11 by default) is for 1,000 headers; larger packs get proportionally fewer, at least 3
// unless runs is smaller.
// GLIMMERDECK_BENCH_SIZES (default "1000,100000") and GLIMMERDECK_BENCH_PLACES (default
// "tmpfs,disk") choose what is measured; GLIMMERDECK_BENCH_DISK names the folder on the disk.
// It prints the medians and their ratios and never fails on them.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <linux/magic.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int RecordSize = 616;
constexpr int FogOffset = 98;
constexpr unsigned char FogBit = 0x01;

[[noreturn]] void die(const char *what, const std::string &path)
{
    std::fprintf(stderr, "bench_hdr: %s %s: %s\n", what, path.c_str(), std::strerror(errno));
    std::exit(1);
}

// The fields in the order show lists them: key, offset, bit (0 for a whole byte).
struct FloorField
{
    const char *key;
    int offset;
    unsigned char mask;
};
constexpr FloorField FloorFields[] = {
    {"spell.blast", 0, 0x04},
    {"spell.lightning", 0, 0x08},
    {"spell.tornado", 0, 0x10},
    {"spell.swarm", 0, 0x20},
    {"spell.invisibility", 0, 0x40},
    {"spell.hypnotise", 0, 0x80},
    {"spell.firestorm", 1, 0x01},
    {"spell.ghost-army", 1, 0x02},
    {"spell.erode", 1, 0x04},
    {"spell.swamp", 1, 0x08},
    {"spell.landbridge", 1, 0x10},
    {"spell.angle-of-death", 1, 0x20},
    {"spell.earthquake", 1, 0x40},
    {"spell.flatten", 1, 0x80},
    {"spell.volcano", 2, 0x01},
    {"spell.convert", 2, 0x02},
    {"spell.magical-shield", 2, 0x08},
    {"hut.hut", 4, 0x02},
    {"hut.guard-tower", 4, 0x10},
    {"hut.temple", 4, 0x20},
    {"hut.spy-training-hut", 4, 0x40},
    {"hut.warrior-hut", 4, 0x80},
    {"hut.firewarrior-hut", 5, 0x01},
    {"hut.boat-hut", 5, 0x20},
    {"hut.balloon-hut", 5, 0x80},
    {"fog", 98, 0x01},
    {"god", 98, 0x02},
    {"landscape", 96, 0},
    {"tree-style", 97, 0},
    {"tribes", 88, 0},
    {"alliance.blue-red", 92, 0x02},
    {"alliance.blue-yellow", 92, 0x04},
    {"alliance.blue-green", 92, 0x08},
    {"alliance.red-yellow", 93, 0x04},
    {"alliance.red-green", 93, 0x08},
    {"alliance.yellow-green", 94, 0x08},
    {"script.viriri", 89, 0},
    {"script.rezezuv", 90, 0},
    {"script.vuziv", 91, 0},
};

// The alliances' second bits, for the notes on alliances whose two bits disagree.
struct FloorPair
{
    const char *key;
    int offset, pairOffset;
    unsigned char mask, pairMask;
};
constexpr FloorPair FloorPairs[] = {
    {"alliance.blue-red", 92, 93, 0x02, 0x01},   {"alliance.blue-yellow", 92, 94, 0x04, 0x01},
    {"alliance.blue-green", 92, 95, 0x08, 0x01}, {"alliance.red-yellow", 93, 94, 0x04, 0x02},
    {"alliance.red-green", 93, 95, 0x08, 0x02},  {"alliance.yellow-green", 94, 95, 0x08, 0x04},
};

void appendNumber(std::string &out, int n)
{
    char digits[16];
    out.append(digits, size_t(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
}

// A landscape scheme's label in UTF-8: 0-9, a-z and on through the single-byte character codes.
void appendLabel(std::string &out, int scheme)
{
    static constexpr char16_t High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                          0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    const int code = scheme + 87;
    char16_t c = 0;
    if (scheme <= 9)
        c = char16_t('0' + scheme);
    else if (code < 127)
        c = char16_t(code);
    else if (code >= 128 && code < 160)
        c = High[code - 128];
    else if (code > 160 && code <= 255 && code != 0xAD)
        c = char16_t(code);
    if (!c)
        appendNumber(out, scheme);
    else if (c < 0x80)
        out += char(c);
    else if (c < 0x800)
        out += {char(0xC0 | c >> 6), char(0x80 | (c & 0x3F))};
    else
        out += {char(0xE0 | c >> 12), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
}

// The notes show gives a record, as JSON strings after "notes": [.
void appendNotes(std::string &out, const unsigned char *r)
{
    const char *separator = "";
    const auto note = [&] {
        out += separator;
        out += '"';
        separator = ", ";
    };
    if (r[96] > 35) {
        note();
        out += "landscape is ";
        appendNumber(out, r[96]);
        out += ", above 35: the window shows it as \\\"";
        appendLabel(out, r[96]);
        out += "\\\" with the picture of scheme 0\"";
    }
    if (r[97] > 6) {
        note();
        out += "tree-style is ";
        appendNumber(out, r[97]);
        out += ", above 6: the window shows the picture of style 0\"";
    }
    if (r[88] < 1 || r[88] > 4) {
        note();
        out += "tribes is ";
        appendNumber(out, r[88]);
        out += ", outside 1 to 4: the window shows one tribe and stores 1 when it loads the file\"";
    }
    for (const FloorPair &p : FloorPairs) {
        const bool first = r[p.offset] & p.mask, second = r[p.pairOffset] & p.pairMask;
        if (first == second)
            continue;
        char text[512];
        const char *shown = first ? "on" : "off";
        note();
        out.append(text, size_t(std::snprintf(
                             text, sizeof text,
                             "%s: byte %d bit 0x%02X is %s but byte %d bit 0x%02X is %s; the "
                             "window shows it %s, and when it loads the file while the box is "
                             "%s it sets both bits %s\"",
                             p.key, p.offset, p.mask, shown, p.pairOffset, p.pairMask, first ? "off" : "on", shown,
                             first ? "not ticked (as in a new window)" : "ticked (by the level shown before)", shown)));
    }
}

// Standard output gathered in one buffer and written in large pieces.
struct Gathered
{
    static constexpr size_t Flush = 1 << 16;
    char data[Flush + (1 << 14)];
    size_t size = 0;

    void put(const char *text, size_t length)
    {
        std::memcpy(data + size, text, length);
        size += length;
    }
    void put(const std::string &text) { put(text.data(), text.size()); }
    void putNumber(int n) { size = size_t(std::to_chars(data + size, data + sizeof data, n).ptr - data); }
    void write(bool always)
    {
        if (size < Flush && !always)
            return;
        for (size_t done = 0; done < size;) {
            const ssize_t n = ::write(STDOUT_FILENO, data + done, size - done);
            if (n <= 0)
                std::exit(1);
            done += size_t(n);
        }
        size = 0;
    }
};

// The floor of show --json: stat, open, a shared lock, read and close each file, and the same JSON.
int floorShow(int count, char **paths)
{
    std::string before[std::size(FloorFields)], on[std::size(FloorFields)], off[std::size(FloorFields)];
    for (size_t n = 0; n < std::size(FloorFields); ++n) {
        before[n] = std::string(n ? ", \"" : "\"") + FloorFields[n].key + "\": ";
        on[n] = before[n] + "true";
        off[n] = before[n] + "false";
    }
    static Gathered out;
    std::string notes;
    notes.reserve(4096);
    out.put("[", 1);
    unsigned char record[RecordSize];
    int status = 0;
    bool first = true;
    for (int i = 0; i < count; ++i) {
        struct stat st = {};
        struct flock whole = {};
        whole.l_type = F_RDLCK;
        const int fd = ::stat(paths[i], &st) == 0 && S_ISREG(st.st_mode)
                           ? ::open(paths[i], O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)
                           : -1;
        ssize_t got = -1;
        if (fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &whole) == 0)
            got = ::pread(fd, record, RecordSize, 0);
        if (fd < 0 || ::close(fd) != 0 || got < 0) {
            status = 1;
            continue;
        }
        std::memset(record + got, 0, size_t(RecordSize - got));
        if (first)
            out.put("\n{\"file\": \"", 11);
        else
            out.put(",\n{\"file\": \"", 12);
        first = false;
        out.put(paths[i], std::strlen(paths[i]));
        out.put("\", \"fields\": {", 14);
        for (size_t n = 0; n < std::size(FloorFields); ++n) {
            const FloorField &f = FloorFields[n];
            if (f.mask) {
                out.put(record[f.offset] & f.mask ? on[n] : off[n]);
            } else {
                out.put(before[n]);
                out.putNumber(record[f.offset]);
            }
        }
        out.put("}, \"notes\": [", 13);
        notes.clear();
        appendNotes(notes, record);
        out.put(notes);
        out.put("]}", 2);
        out.write(false);
    }
    if (first)
        out.put("]\n", 2);
    else
        out.put("\n]\n", 3);
    out.write(true);
    return status;
}

// The floor of set -s fog=on|off: open, an exclusive lock, read, write in place and close each
// file; with syncOnce, then syncfs on the file system, or with syncEach fsync before each close.
int floorSet(bool on, bool syncOnce, bool syncEach, int count, char **paths)
{
    unsigned char record[RecordSize];
    int status = 0;
    for (int i = 0; i < count; ++i) {
        const int fd = ::open(paths[i], O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        bool ok = fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &whole) == 0 && ::pread(fd, record, RecordSize, 0) >= 0;
        record[FogOffset] = on ? record[FogOffset] | FogBit : record[FogOffset] & ~FogBit;
        ok = ok && ::pwrite(fd, record, RecordSize, 0) == RecordSize;
        ok = ok && (!syncEach || ::fsync(fd) == 0);
        if (fd < 0 || ::close(fd) != 0 || !ok)
            status = 1;
    }
    if (syncOnce) {
        const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0)
            status = 1;
        if (fd >= 0)
            ::close(fd);
    }
    return status;
}

// Runs a program with its output sent to the file at output (/dev/null unless told); the wall
// time in milliseconds from start to end.
double timed(const std::vector<std::string> &arguments, const char *output = "/dev/null")
{
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);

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
        std::fprintf(stderr, "bench_hdr: %s %s ended with status %d\n", arguments[0].c_str(),
                     arguments.size() > 1 ? arguments[1].c_str() : "", status);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The medians of contenders run in turn, each round starting one further on, so that none always
// meets a cache another warmed; with warm, one untimed run of each comes first.
std::vector<double> compare(int runs, const std::vector<std::function<double()>> &contenders, bool warm = true)
{
    if (warm)
        for (const auto &run : contenders)
            run();
    std::vector<std::vector<double>> times(contenders.size());
    for (int r = 0; r < runs; ++r)
        for (size_t k = 0; k < contenders.size(); ++k) {
            const size_t which = (k + size_t(r)) % contenders.size();
            times[which].push_back(contenders[which]());
        }
    std::vector<double> medians;
    for (const auto &t : times)
        medians.push_back(median(t));
    return medians;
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

std::vector<int> listOf(const char *text, std::vector<int> fallback)
{
    if (!text || !*text)
        return fallback;
    std::vector<int> values;
    for (const char *p = text; *p;) {
        char *end = nullptr;
        const long v = std::strtol(p, &end, 10);
        if (end == p)
            break;
        if (v > 0)
            values.push_back(int(v));
        p = *end ? end + 1 : end;
    }
    return values.empty() ? fallback : values;
}

std::string readAll(const std::string &path)
{
    std::string text;
    if (FILE *f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
            text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

// Where the packs are made: a tmpfs, and a folder on the disk.
struct Place
{
    const char *name;
    std::string parent;
    bool disk;
};

void line(const char *title, double program, double floor, double startupProgram, double startupFloor, int files)
{
    std::printf("  %-34s program %9.1f ms  floor %9.1f ms  ratio %5.2f  without start-up %5.2f  %6.2f us a file\n",
                title, program, floor, program / floor,
                (program - startupProgram) / std::max(0.001, floor - startupFloor),
                (program - startupProgram) * 1000 / files);
}

void scriptLine(const char *title, double program, double script)
{
    std::printf("  %-34s program %9.1f ms  script %8.1f ms  program %5.2f x faster\n", title, program, script,
                script / program);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strncmp(argv[1], "--floor-", 8) == 0) {
        const std::string mode = argv[1];
        if (mode == "--floor-show")
            return floorShow(argc - 2, argv + 2);
        for (const char *value : {"on", "off"}) {
            const bool on = std::strcmp(value, "on") == 0;
            if (mode == std::string("--floor-set-") + value)
                return floorSet(on, false, false, argc - 2, argv + 2);
            if (mode == std::string("--floor-syncfs-") + value)
                return floorSet(on, true, false, argc - 2, argv + 2);
            if (mode == std::string("--floor-fsync-") + value)
                return floorSet(on, false, true, argc - 2, argv + 2);
        }
        if (mode == "--floor-nothing")
            return 0;
        return 2;
    }

    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 11;
    std::string program = argc >= 3 ? argv[2] : GLIMMERDECK_HDR;
    if (char *absolute = ::realpath(program.c_str(), nullptr)) {
        program = absolute;
        std::free(absolute);
    }
    const std::string self = selfPath();
    const std::string script = GLIMMERDECK_HDR_SCRIPT;
    const std::string python = ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    const std::vector<int> sizes = listOf(std::getenv("GLIMMERDECK_BENCH_SIZES"), {1000, 100000});
    const char *placesWanted = std::getenv("GLIMMERDECK_BENCH_PLACES");
    const char *diskFolder = std::getenv("GLIMMERDECK_BENCH_DISK");

    // A pack of 100,000 names is longer than the arguments of a program may be under the usual
    // stack limit, which sets that length; the programs started here get a larger one.
    if (rlimit stack{}; ::getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY) {
        stack.rlim_cur = std::max<rlim_t>(stack.rlim_cur, std::min<rlim_t>(stack.rlim_max, rlim_t(256) << 20));
        ::setrlimit(RLIMIT_STACK, &stack);
    }

    std::vector<Place> places;
    if (!placesWanted || std::strstr(placesWanted, "tmpfs"))
        places.push_back({"tmpfs", "/dev/shm", false});
    if (!placesWanted || std::strstr(placesWanted, "disk"))
        places.push_back({"disk", diskFolder && *diskFolder ? diskFolder : GLIMMERDECK_BENCH_DISK, true});

    std::printf("glimmerdeck-hdr: %s\nscript: %s %s\n", program.c_str(), python.c_str(), script.c_str());
    for (const Place &place : places) {
        struct statfs fs = {};
        ::mkdir(place.parent.c_str(), 0755);
        if (::statfs(place.parent.c_str(), &fs) != 0) {
            std::printf("\n%s: %s cannot be used: %s\n", place.name, place.parent.c_str(), std::strerror(errno));
            continue;
        }
        const bool tmpfs = fs.f_type == TMPFS_MAGIC;
        if (tmpfs == place.disk) {
            std::printf("\n%s: %s is %s a tmpfs; skipped\n", place.name, place.parent.c_str(), tmpfs ? "" : "not");
            continue;
        }
        for (const int files : sizes) {
            const int n = std::min(runs, std::max(3, runs * 1000 / files));
            std::string folder = place.parent + "/bench_hdr.XXXXXX";
            if (!::mkdtemp(folder.data()))
                die("cannot make a folder like", folder);
            if (::chdir(folder.c_str()) != 0)
                die("cannot enter", folder);

            unsigned char record[RecordSize];
            for (int i = 0; i < RecordSize; ++i)
                record[i] = (unsigned char)(i * 37);
            record[88] = 4;
            record[92] = record[93] = record[94] = record[95] = 0;
            record[FogOffset] &= ~FogBit;
            std::vector<std::string> names;
            for (int i = 0; i < files; ++i) {
                char name[32];
                std::snprintf(name, sizeof name, "L%06d.HDR", i);
                names.push_back(name);
                const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0 || ::write(fd, record, RecordSize) != RecordSize || ::close(fd) != 0)
                    die("cannot write", folder + '/' + name);
            }
            ::sync();

            std::printf("\n%s, %d headers in %s; medians of %d runs\n", place.name, files, folder.c_str(), n);
            const std::vector<std::string> version{program, "--version"}, nothing{self, "--floor-nothing"};
            const std::vector<double> startup =
                compare(n, {[&] { return timed(version); }, [&] { return timed(nothing); }});
            std::printf("  %-34s program %9.1f ms  floor %9.1f ms\n", "start-up alone (--version)", startup[0],
                        startup[1]);

            const auto show = concat({program, "show", "--json"}, names);
            const auto showFloor = concat({self, "--floor-show"}, names);
            const auto showScript = concat({python, script, "show"}, names);
            const std::string shown[3] = {folder + ".program.json", folder + ".floor.json", folder + ".script.json"};
            timed(show, shown[0].c_str());
            timed(showFloor, shown[1].c_str());
            timed(showScript, shown[2].c_str());
            const std::string outputs[3] = {readAll(shown[0]), readAll(shown[1]), readAll(shown[2])};
            for (const std::string &path : shown)
                ::unlink(path.c_str());
            const std::vector<double> showTimes = compare(
                n, {[&] { return timed(show); }, [&] { return timed(showFloor); }, [&] { return timed(showScript); }},
                false);
            line("show --json", showTimes[0], showTimes[1], startup[0], startup[1], files);
            std::printf("  %-34s the floor's is %s, the script's is %s\n", "show --json output",
                        outputs[1] == outputs[0] ? "the same" : "DIFFERENT",
                        outputs[2] == outputs[0] ? "the same" : "DIFFERENT");
            scriptLine("show --json", showTimes[0], showTimes[2]);

            // Each set run writes the opposite value to the run before, so that every run changes
            // every file and glimmerdeck-hdr, which leaves an unchanged file alone, writes them all.
            bool on = false;
            const std::string floorMode = place.disk ? "--floor-syncfs-" : "--floor-set-";
            const char *floorTitle = place.disk ? "set (floor: write all, syncfs)" : "set (floor: open..close)";
            const std::vector<double> setTimes =
                compare(n, {[&] {
                                return timed(concat({program, "set", "-s", (on = !on) ? "fog=on" : "fog=off"}, names));
                            },
                            [&] {
                                return timed(concat({self, floorMode + ((on = !on) ? "on" : "off")}, names));
                            },
                            [&] {
                                return timed(concat({python, script, "set", (on = !on) ? "fog=on" : "fog=off"}, names));
                            }});
            line(floorTitle, setTimes[0], setTimes[1], startup[0], startup[1], files);
            scriptLine("set", setTimes[0], setTimes[2]);
            if (place.disk) {
                // The floor that syncs each file is slow on a large pack: it runs once there.
                const int m = files > 10000 ? 1 : n;
                const std::vector<double> each =
                    compare(m, {[&] {
                                return timed(
                                    concat({self, std::string("--floor-fsync-") + ((on = !on) ? "on" : "off")}, names));
                            }},
                            false);
                line("set (floor: fsync each file)", setTimes[0], each[0], startup[0], startup[1], files);
            }

            for (const std::string &name : names)
                ::unlink(name.c_str());
            if (::chdir("/") != 0 || ::rmdir(folder.c_str()) != 0)
                die("cannot remove", folder);
        }
    }
    return 0;
}
