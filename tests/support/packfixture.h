// SPDX-License-Identifier: MIT
#pragma once

// The fixture the pack window's widget tests share: a real main window with scripted prompts, the
// pack window it opens over the editor's folder, and the table found and clicked as a user would.

#include "appwindows.h"
#include "packmodel.h"
#include "packtable.h"
#include "packwindow.h"
#include "testwindow.h"

#include <QLabel>
#include <QList>
#include <QStatusBar>
#include <QUndoStack>

// A main window with scripted prompts over an empty folder; each test's fixture writes its levels.
class PackFixture
{
public:
    // A level's file name: LEVL0001.HDR for 1.
    static QString name(int n) { return QStringLiteral("LEVL000%1.HDR").arg(n); }

    // Writes each of levels to the folder, the first as LEVL0001.HDR.
    void writeLevels(const QList<QByteArray> &levels)
    {
        for (qsizetype i = 0; i < levels.size(); ++i)
            editor.write(levels[i], name(int(i) + 1));
    }

    // Opens the folder as the File menu does and waits until the pack window has the keyboard.
    bool open() { return openFolder() && activate(); }

    // Opens the folder as the File menu does; true once the pack window is there.
    bool openFolder()
    {
        editor.prompts->answers.push_back(editor.dir.path());
        editor.trigger("OpenFolder1");
        return pack();
    }

    // Brings the pack window to the front and waits until it has the keyboard.
    bool activate()
    {
        PackWindow *p = pack();
        if (!p)
            return false;
        p->activateWindow();
        return QTest::qWaitForWindowActive(p);
    }

    PackWindow *pack() const { return windows.packWindow(); }
    PackTable *table() const { return pack()->table(); }
    QString path(int n) const { return path(name(n)); }
    QString path(const QString &file) const { return editor.dir.filePath(file); }

    // The pack's own status line, below the table.
    QString status() const { return pack()->findChild<QLabel *>(QStringLiteral("PackStatus"))->text(); }

    // The message a command left in the window's status bar.
    QString message() const { return pack()->statusBar()->currentMessage(); }

    QUndoStack &history() const { return pack()->model().undoStack(); }
    int steps() const { return history().count(); }

    // The column whose header is named name (its tooltip and accessible name).
    int column(const QString &name) const
    {
        const QAbstractItemModel *m = table()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString() == name)
                return c;
        return -1;
    }

    QModelIndex cell(int row, const QString &name) const { return table()->model()->index(row, column(name)); }

    // What a screen reader is told of a cell.
    QString text(int row, const QString &name) const { return cell(row, name).data(Qt::AccessibleTextRole).toString(); }

    // What a screen reader is told of each cell of a column, top to bottom.
    QStringList columnTexts(const QString &name) const
    {
        QStringList texts;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            texts << text(row, name);
        return texts;
    }

    // Clicks a cell in its middle, scrolled into view first.
    void click(int row, const QString &name, Qt::KeyboardModifiers keys = Qt::NoModifier) const
    {
        const QModelIndex at = cell(row, name);
        table()->scrollTo(at);
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, keys, table()->visualRect(at).center());
    }

    Editor editor;
    AppWindows windows{editor.window};
};
