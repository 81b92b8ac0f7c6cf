// SPDX-License-Identifier: MIT
#include "programend.h"

#include <QApplication>
#include <QSessionManager>
#include <QWidget>

#include <algorithm>
#include <cstdio>

ProgramEnd::ProgramEnd(UnsavedWork &first, QObject *parent)
    : QObject(parent)
    , m_works{&first}
{
    connect(qApp, &QGuiApplication::commitDataRequest, this, &ProgramEnd::commitData);
}

void ProgramEnd::join(UnsavedWork &work)
{
    m_works.append(&work);
    connect(work.workWindow(), &QObject::destroyed, this, [this, gone = &work] { m_works.removeAll(gone); });
}

void ProgramEnd::exit()
{
    if (std::ranges::any_of(m_works, &UnsavedWork::busyWithFiles))
        return;
    const QList<UnsavedWork *> works = m_works;
    for (UnsavedWork *work : works)
        if (!work->mayLoseEdits())
            return;
    m_leaving = true;
    QApplication::quit();
}

bool ProgramEnd::mayClose()
{
    UnsavedWork &first = *m_works.constFirst();
    if (first.busyWithFiles())
        return false;
    if (m_leaving)
        return true;
    if (!first.mayLoseEdits())
        return false;
    const QList<UnsavedWork *> others = m_works.sliced(1);
    for (UnsavedWork *work : others) {
        QWidget *window = work->workWindow();
        if (window->isVisible() && !window->close())
            return false;
    }
    return true;
}

bool ProgramEnd::endSession(bool mayAsk)
{
    const QList<UnsavedWork *> works = m_works;
    for (UnsavedWork *work : works) {
        if (work->busyWithFiles() || !work->hasUnsavedEdits())
            continue;
        if (mayAsk) {
            if (!work->mayLoseEdits())
                return false;
        } else if (!work->saveWithoutAsking()) {
            std::fprintf(stderr, "glimmerdeck: the changes %s were not saved, since saving them needs an answer\n",
                         work->unsavedPlace().constData());
        }
    }
    return true;
}

void ProgramEnd::commitData(QSessionManager &manager)
{
    const bool mayAsk = manager.allowsInteraction();
    const bool goOn = endSession(mayAsk);
    if (mayAsk)
        manager.release();
    if (!goOn)
        manager.cancel();
}
