// SPDX-License-Identifier: MIT
// The memory the history of steps takes: 100,000 steps (clicks on icons, ticks, script digits and
// picker steps in turn) recorded, then the history cleared as a load clears it. It prints the
// resident memory at each point and the bytes a step costs, and never fails on them.
//
//   bench_history [steps]

#include "edithistory.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

// The process's resident memory in KiB, as the system counts it.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int steps = argc > 1 ? std::atoi(argv[1]) : 100000;
    EditorModel model;
    EditHistory history(model);
    model.showLoaded(LevelHeader());

    const int fields[] = {fieldIndex("spell.volcano"), fieldIndex("alliance.blue-red"), fieldIndex("landscape"),
                          fieldIndex("hut.hut"), fieldIndex("fog")};
    const long before = residentKiB();
    for (int n = 0; n < steps; ++n) {
        const int f = fields[n % std::size(fields)];
        switch (Fields[f].kind) {
        case FieldKind::Alliance:
            history.perform({EditAction::Kind::SetTicked, f, (n / 5) % 2 == 0});
            break;
        case FieldKind::Landscape:
            history.perform({EditAction::Kind::Step, f, 0});
            break;
        default:
            history.perform({EditAction::Kind::Toggle, f});
            break;
        }
    }
    const long recorded = residentKiB();
    const int held = int(history.stack().count());
    history.clear();
    const long cleared = residentKiB();
    std::printf("steps recorded: %d (the stack held %d)\n", steps, held);
    std::printf("resident before: %.1f MiB, with the steps: %.1f MiB, after clearing: %.1f MiB\n", before / 1024.0,
                recorded / 1024.0, cleared / 1024.0);
    std::printf("per step: %.0f bytes\n", (recorded - before) * 1024.0 / steps);
    return 0;
}
