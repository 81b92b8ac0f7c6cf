// SPDX-License-Identifier: MIT
// Start-up probe: shows a window and quits as soon as its first frame has been painted, printing
// the monotonic clock (in nanoseconds) at the moment that frame was complete and handed on.
// Built twice: once with the editor's real window, once with an empty window of the same
// client size and menus, the floor that the editor is measured against.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

#include <cstdio>
#include <ctime>

#ifdef GLIMMERDECK_FLOOR
#include <QWidget>
#else
#include "languages.h"
#include "mainwindow.h"

#include <QLocale>
#endif

namespace {

// Quits the application right after the watched window's first frame is painted and flushed: the
// timer posted at the window's first paint runs only once every control of that frame is done.
class FirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, qApp, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

#ifdef GLIMMERDECK_FLOOR
// An empty main window with the editor's client size and its two menus.
class FloorWindow : public QMainWindow
{
public:
    FloorWindow()
    {
        auto *file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("Save"))->setEnabled(false);
        file->addAction(QStringLiteral("Load"));
        file->addSeparator();
        file->addAction(QStringLiteral("Exit"));
        auto *help = menuBar()->addMenu(QStringLiteral("&Help"));
        help->addAction(QStringLiteral("Help"))->setShortcut(Qt::Key_F1);
        help->addAction(QStringLiteral("About"));
        auto *client = new QWidget(this);
        client->setFixedSize(473, 518);
        setCentralWidget(client);
        setWindowTitle(QStringLiteral("Glimmerdeck"));
    }
};
#endif

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef GLIMMERDECK_FLOOR
    FloorWindow window;
#else
    // As the program starts, in the user's language, so the figures hold loading the translations.
    const LanguageTranslators languages(Languages::chosen(QLocale::system().uiLanguages()));
    MainWindow window;
#endif
    FirstFrame probe;
    window.installEventFilter(&probe);
    window.show();
    return app.exec();
}
