// SPDX-License-Identifier: MIT
#include "packprogress.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace {

// How often the window is drawn while the work runs: often enough to look alive, seldom enough
// to cost the work nothing to speak of.
constexpr qint64 DrawSliceMs = 50;

// What the user does with keys, the pointer or a drag, which would start other work on the files.
bool userInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

PackProgress::PackProgress(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PackProgress"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("PackProgressText"));
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("PackProgressBar"));
    m_bar->setTextVisible(false);
    m_bar->setFixedWidth(160);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("PackProgressCancel"));
    m_cancel->setToolTip(tr("Stops the work; Escape does the same"));
    m_cancel->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel);
    connect(m_cancel, &QPushButton::clicked, this, &PackProgress::cancel);
    hide();
}

PackProgress::~PackProgress()
{
    end();
}

void PackProgress::setDelay(std::chrono::milliseconds delay)
{
    m_delay = delay;
}

bool PackProgress::report(const ProgressWork &work)
{
    if (work.over()) {
        end();
        return true;
    }
    if (!m_working) {
        m_working = true;
        m_cancelled = false;
        m_cancellable = work.cancellable();
        m_running.start();
    }
    if (isHidden()) {
        if (m_running.elapsed() < m_delay.count())
            return true;
        m_cancel->setVisible(m_cancellable);
        show();
        window()->show();
        qApp->installEventFilter(this);
        QApplication::setOverrideCursor(Qt::BusyCursor);
        draw(work);
    } else if (m_drawn.hasExpired(DrawSliceMs)) {
        draw(work);
    }
    return !m_cancelled;
}

void PackProgress::cancel()
{
    if (m_working && m_cancellable)
        m_cancelled = true;
}

// Other input is dropped rather than held back: played after the work, it would act on a table
// that changed under it. A window's own input passes on to its widgets, where it is sorted.
bool PackProgress::eventFilter(QObject *watched, QEvent *event)
{
    if (!userInput(event->type()) || watched == m_cancel || watched->isWindowType())
        return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape)
        cancel();
    return true;
}

void PackProgress::end()
{
    if (!isHidden()) {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
        hide();
    }
    m_working = false;
}

void PackProgress::draw(const ProgressWork &work)
{
    m_text->setText(work.text());
    m_bar->setMaximum(std::max(1, work.total()));
    m_bar->setValue(work.done());
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    m_drawn.start();
}
