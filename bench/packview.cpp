// SPDX-License-Identifier: MIT
// Opening a folder of level headers in the pack view and showing the table, until the table has
// painted once, against a plain program that reads the same files; the memory the table adds per
// header; scrolling the table from top to bottom, which must open no file; and scrolling it
// sideways a column at a time to the last, each frame drawn whole and timed.
//
//   bench_packview [HEADERS...]     (100 1000 10000 by default; each size in a process of its own)

#include "packtable.h"
#include "packwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<long> opens{0};

int countedOpenAt(int dirfd, const char *path, int flags, va_list args)
{
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE))
        mode = mode_t(va_arg(args, int));
    ++opens;
    return int(::syscall(SYS_openat, dirfd, path, flags, mode));
}

} // namespace

// Every way a library opens a file by name, counted, so that the scroll can be checked for file
// access from within the process.
extern "C" {
int open(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = countedOpenAt(AT_FDCWD, path, flags, args);
    va_end(args);
    return fd;
}
int open64(const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = countedOpenAt(AT_FDCWD, path, flags, args);
    va_end(args);
    return fd;
}
int openat(int dirfd, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = countedOpenAt(dirfd, path, flags, args);
    va_end(args);
    return fd;
}
int openat64(int dirfd, const char *path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = countedOpenAt(dirfd, path, flags, args);
    va_end(args);
    return fd;
}
}

namespace {

long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * ::sysconf(_SC_PAGESIZE) : 0;
}

// Headers of 616 bytes with a few settings that differ from file to file.
void makePack(const QString &folder, int count)
{
    for (int i = 0; i < count; ++i) {
        QByteArray bytes(616, '\0');
        bytes[0] = char(i & 0xfc);
        bytes[4] = char((i * 7) & 0xf2);
        bytes[88] = char(1 + i % 4);
        bytes[89] = char(i % 256);
        bytes[96] = char(i % 36);
        bytes[98] = char(i & 3);
        QFile file(QDir(folder).filePath(QStringLiteral("LEVL%1.HDR").arg(i, 5, 10, QLatin1Char('0'))));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::fprintf(stderr, "bench_packview: cannot write %s\n", qPrintable(file.fileName()));
    }
}

// The plain program: list the folder, and open, read and close each header.
double plainRead(const QString &folder)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray name = QFile::encodeName(folder);
    std::vector<std::vector<char>> headers;
    if (DIR *dir = ::opendir(name.constData())) {
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            const int fd = ::openat(::dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                continue;
            std::vector<char> header(616);
            if (::pread(fd, header.data(), header.size(), 0) == ssize_t(header.size()))
                headers.push_back(std::move(header));
            ::close(fd);
        }
        ::closedir(dir);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

// Shows the folder in the pack view until its table has painted once; the milliseconds taken.
double showPack(PackWindow &window, const QString &folder)
{
    bool painted = false;
    struct PaintSeen : QObject
    {
        bool *seen;
        explicit PaintSeen(bool *s)
            : seen(s)
        {
        }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                *seen = true;
            return false;
        }
    } filter(&painted);
    window.table()->viewport()->installEventFilter(&filter);
    QElapsedTimer timer;
    timer.start();
    window.openFolder(folder);
    while (!painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    window.table()->viewport()->removeEventFilter(&filter);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int runOne(int count)
{
    QTemporaryDir pack, empty;
    makePack(pack.path(), count);
    const int runs = count >= 10000 ? 5 : 11;

    // A window shown once on an empty folder: what is left is the table's own cost.
    PackWindow window;
    window.resize(1180, 640);
    showPack(window, empty.path());
    const long before = residentBytes();
    long opensShowing = 0;
    std::vector<double> view, plain, model;
    for (int run = 0; run < runs; ++run) {
        plain.push_back(plainRead(pack.path()));
        showPack(window, empty.path());
        const long opensBefore = opens.load();
        view.push_back(showPack(window, pack.path()));
        opensShowing += opens.load() - opensBefore;
    }
    opensShowing /= runs;
    const long after = residentBytes();

    // The model alone, opened after another folder as the window's is, and as a new model.
    std::vector<double> fresh;
    PackModel alone;
    for (int run = 0; run < runs; ++run) {
        alone.open(empty.path());
        QElapsedTimer timer;
        timer.start();
        alone.open(pack.path());
        model.push_back(double(timer.nsecsElapsed()) / 1e6);
        PackModel first;
        timer.start();
        first.open(pack.path());
        fresh.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    QScrollBar *bar = window.table()->verticalScrollBar();
    bar->setValue(0);
    window.table()->viewport()->repaint();
    const long opensBefore = opens.load();
    QElapsedTimer timer;
    timer.start();
    int pages = 0;
    for (int value = 0;; value += bar->pageStep()) {
        bar->setValue(std::min(value, bar->maximum()));
        window.table()->viewport()->repaint();
        ++pages;
        if (value >= bar->maximum())
            break;
    }
    const double scrollMs = double(timer.nsecsElapsed()) / 1e6;
    const long scrollOpens = opens.load() - opensBefore;

    // Sideways as the Right key goes, in a narrow window so that there is a way to go; each
    // column's frame is the fastest of three passes, so that a moment another process took is not
    // counted as the table's.
    window.resize(900, 640);
    QCoreApplication::processEvents();
    const int columns = window.table()->model()->columnCount();
    std::vector<double> frames(size_t(columns), 1e9);
    for (int pass = 0; pass < 3; ++pass) {
        bar->setValue(0);
        window.table()->scrollTo(window.table()->model()->index(0, 0));
        window.repaint();
        for (int column = 0; column < columns; ++column) {
            QElapsedTimer frame;
            frame.start();
            window.table()->scrollTo(window.table()->model()->index(0, column));
            window.repaint();
            frames[size_t(column)] = std::min(frames[size_t(column)], double(frame.nsecsElapsed()) / 1e6);
        }
    }
    const double slowestFrame = *std::max_element(frames.begin(), frames.end());

    const double v = median(view), p = median(plain), m = median(model), f = median(fresh);
    std::printf(
        "%6d headers: table shown %9.2f ms (the pack model's open alone %.2f ms, %.2f ms new), plain read %.2f ms, "
        "ratio %5.2f; %6.0f bytes per header; %ld files opened to show it; scroll %d pages in %.1f ms, %ld "
        "files opened; sideways to the last column, slowest frame %.1f ms\n",
        count, v, m, f, p, v / p, double(after - before) / count, opensShowing, pages, scrollMs, scrollOpens,
        slowestFrame);
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--one") == 0) {
        QApplication app(argc, argv);
        return runOne(QByteArray(argv[2]).toInt());
    }
    QStringList sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]);
    if (sizes.isEmpty())
        sizes = {QStringLiteral("100"), QStringLiteral("1000"), QStringLiteral("10000")};
    std::printf("bench_packview: opening a folder and showing the table until it has painted once (median), "
                "against listing the folder and reading each header with open, pread and close\n");
    std::fflush(stdout);
    for (const QString &size : std::as_const(sizes)) {
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedChannels);
        one.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--one"), size});
        one.waitForFinished(-1);
    }
    return 0;
}
