// SPDX-License-Identifier: MIT
// A full repaint of the shown window, every control and frame, painted and flushed at once: the
// cost a redraw of the whole window pays, for judging how the window's controls are painted.

#include "testwindow.h"

class BenchRepaint : public QObject
{
    Q_OBJECT

private slots:
    void wholeWindow();
};

void BenchRepaint::wholeWindow()
{
    Editor editor;
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor.window));
    QBENCHMARK {
        editor.window.repaint();
    }
}

QTEST_MAIN(BenchRepaint)
#include "bench_repaint.moc"
