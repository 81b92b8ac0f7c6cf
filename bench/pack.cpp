// SPDX-License-Identifier: MIT
// Opening a folder of 100, 1,000 and 10,000 headers into the pack model, against a plain loop that
// lists the folder and reads the same files (open, read, close); the memory the model takes per
// row; and a pass over every cell as a view scrolling from top to bottom asks for it, which must
// read no file.

#include "headerfile.h"
#include "packmodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int Runs = 5;

void makePack(const QTemporaryDir &dir, int count)
{
    std::array<char, 616> bytes{};
    for (int n = 0; n < count; ++n) {
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 37 + size_t(n));
        bytes[88] = char(1 + n % 4);
        const QByteArray name =
            QFile::encodeName(dir.filePath(QStringLiteral("LEVL%1.HDR").arg(n, 5, 10, QChar(u'0'))));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) || ::close(fd) != 0)
            qFatal("cannot write %s", name.constData());
    }
}

// What a plain program does to read every header of the folder: list it, then open, read and
// close each file. Returns how many it read.
size_t plainRead(const QByteArray &folder, std::vector<std::array<char, 616>> &records)
{
    records.clear();
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        qFatal("cannot list %s", folder.constData());
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, "LEVL", 4) != 0)
            continue;
        const int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        std::array<char, 616> record{};
        if (::read(fd, record.data(), record.size()) > 0)
            records.push_back(record);
        ::close(fd);
    }
    ::closedir(dir);
    return records.size();
}

// The same files read by the format core's locked reader alone, the floor of any reader that
// takes each file's lock and opens only regular files.
size_t lockedRead(const QByteArray &folder, const QString &path, std::vector<LevelHeader> &headers)
{
    headers.clear();
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        qFatal("cannot list %s", folder.constData());
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, "LEVL", 4) != 0)
            continue;
        LevelHeader header;
        if (HeaderFile::load(path + u'/' + QString::fromLatin1(entry->d_name), header, HeaderFile::IfMissing::Fail))
            headers.push_back(header);
    }
    ::closedir(dir);
    return headers.size();
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// How many read calls this process has made so far.
long long readCalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("syscr:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%8s %10s %10s %10s %7s %7s %10s %10s %8s\n", "headers", "plain ms", "locked ms", "model ms", "ratio",
                "locked", "bytes/row", "scroll ms", "reads");
    for (const int count : {100, 1000, 10000}) {
        QTemporaryDir dir;
        makePack(dir, count);
        const QByteArray folder = QFile::encodeName(dir.path());
        std::vector<std::array<char, 616>> records;
        records.reserve(size_t(count));
        plainRead(folder, records); // the files in the page cache for both

        std::vector<LevelHeader> headers;
        headers.reserve(size_t(count));
        double plain = 1e300;
        double locked = 1e300;
        double model = 1e300;
        for (int run = 0; run < Runs; ++run) {
            auto start = Clock::now();
            if (plainRead(folder, records) != size_t(count))
                qFatal("the plain loop read the wrong number of files");
            plain = std::min(plain, millisecondsSince(start));

            start = Clock::now();
            if (lockedRead(folder, dir.path(), headers) != size_t(count))
                qFatal("the locked reader read the wrong number of files");
            locked = std::min(locked, millisecondsSince(start));

            PackModel pack;
            start = Clock::now();
            pack.open(dir.path());
            model = std::min(model, millisecondsSince(start));
            if (pack.rowCount() != count)
                qFatal("the model holds the wrong number of rows");
        }

        malloc_trim(0);
        const size_t before = mallinfo2().uordblks;
        auto pack = std::make_unique<PackModel>();
        pack->open(dir.path());
        const size_t after = mallinfo2().uordblks;
        const double perRow = double(after - before) / count;

        // Every cell with the roles a table view and its delegates ask while scrolling.
        const long long lookFirst = readCalls();
        const long long readsBefore = readCalls();
        const long long look = readsBefore - lookFirst; // what a look at /proc/self/io reads itself
        const auto start = Clock::now();
        qint64 seen = 0;
        for (int r = 0; r < pack->rowCount(); ++r)
            for (int c = 0; c < pack->columnCount(); ++c) {
                const QModelIndex cell = pack->index(r, c);
                for (int role : {int(Qt::DisplayRole), int(Qt::CheckStateRole), int(PackModel::NoteRole),
                                 int(PackModel::UnsavedRole), int(Qt::DecorationRole), int(Qt::FontRole)})
                    seen += pack->data(cell, role).isValid();
            }
        const double scroll = millisecondsSince(start);
        const long long reads = readCalls() - readsBefore - look;
        std::printf("%8d %10.2f %10.2f %10.2f %7.2f %7.2f %10.0f %10.2f %8lld\n", count, plain, locked, model,
                    model / plain, model / locked, perRow, scroll, reads);
        if (seen == 0)
            qFatal("no cell had a value");
    }
    std::printf("(best of %d runs. plain: list the folder, open, read and close each file; locked: the same with"
                " HeaderFile::load; model: PackModel::open, which reads each file with it and follows the folder;"
                " ratio: model to plain, locked: model to locked; reads: read calls while every cell is asked for)\n",
                Runs);
    return 0;
}
