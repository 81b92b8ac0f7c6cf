// SPDX-License-Identifier: MIT
#pragma once

#include "busywork.h"
#include "packmodel.h"
#include "picturestore.h"
#include "programend.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class PackColumns;
class PackDelegate;
class PackFilterField;
class PackProgress;
class PackProxy;
class PackTable;
class Prompts;
class QAction;
class QLabel;
class QMenu;

// The pack view: every header of one folder in a table of its own window, changed many at a time
// with one history, saved together, and followed while the folder changes.
class PackWindow : public QMainWindow, public UnsavedWork
{
    Q_OBJECT

public:
    // Always a window of its own, beside the level window rather than inside it.
    PackWindow();
    ~PackWindow() override;

    // The questions and messages; not owned. Without them the window asks with dialogs of its own.
    void setPrompts(Prompts *prompts);
    // Where the level window's level is, for Open Folder to start in when no pack is open.
    void setLevelFile(std::function<QString()> levelFile);
    // How long a whole open, Reload or Save All waits for the files other programs hold locked.
    void setLockWait(std::chrono::milliseconds limit);
    // How long an open, Reload or Save All runs before its progress shows in the status bar.
    void setProgressDelay(std::chrono::milliseconds delay);

    PackModel &model() { return m_model; }
    PackTable *table() const { return m_table; }

    // Shows the folder's headers once the edits of the folder shown are saved or let go; false
    // when the user cancelled.
    bool openFolder(const QString &folder);
    // Asks about unsaved edits (Save All, Discard, Cancel); true when none are left to lose.
    bool mayLoseEdits() override;

public slots:
    void chooseFolder();
    // Writes every row with unsaved edits; true when none is left unsaved.
    bool saveAll();

signals:
    // The user asked to open the level of path in the single-level window: from the table, or by
    // dropping its file on the window.
    void openLevel(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *workWindow() override { return this; }
    bool busyWithFiles() const override { return m_work.busy(); }
    bool hasUnsavedEdits() const override { return m_model.hasUnsavedEdits(); }
    // Save All without a question would write over another program's change, so nothing is.
    bool saveWithoutAsking() override { return false; }
    QByteArray unsavedPlace() const override { return "in the pack view"; }

    void buildMenus();
    void sizeColumns();
    void fitToTable();
    void updateSpans();
    void updateStatus();
    QString folderTrouble() const;
    void tellPassedOver(const QStringList &names, bool undoing);
    void reload();
    void updateTitle();
    Prompts &prompts();

    QModelIndexList selectedCells() const;
    QModelIndexList selectedFieldCells(bool onOffOnly, int column = -1) const;
    QList<int> selectedRows() const;
    QModelIndex toSource(const QModelIndex &index) const;
    QModelIndexList toSource(const QModelIndexList &indexes) const;

    void toggle();
    void setAll(int value);
    void setTo();
    QModelIndexList columnCells(const QModelIndex &index) const;
    void applyTyped(const QModelIndexList &cells, const QString &text);
    void repair();
    void copy();
    void paste();
    void pasteByName(const QList<QStringList> &grid);
    std::function<bool(int)> shownRows() const;
    // The spreadsheet's commands beyond copy and paste: Fill Down, Copy with Names and Copy
    // Settings From…, in the Edit menu and the cell menu.
    void addSheetCommands(QMenu *edit, QMenu *cellMenu);
    void fillDown();
    void copyWithNames();
    void copySettingsFrom();
    void activate(const QModelIndex &index);
    void openRow(QModelIndex source);
    void openDropped(const QString &file);
    void refuse(const QString &why);
    bool saveRows(const QList<int> &rows);
    QString rowName(int sourceRow) const;
    QString namedLevels(const QList<int> &rows) const;
    // Apply Table and Export Table, in the File menu (packtables.cpp).
    void addTableActions(QMenu *file);
    void applyTable();
    void exportTable();
    std::function<QString()> m_levelFile;
    void showHelp();

    void buildFilter();
    void applyFilter();
    void leaveFilter();
    // Whether the filter keeps the row: no filter, or the row shown in the table.
    bool isShown(int sourceRow) const;

    PackModel m_model;
    PictureStore m_pictures;
    PackProxy *m_proxy = nullptr;
    PackDelegate *m_delegate = nullptr;
    PackTable *m_table = nullptr;
    QLabel *m_status = nullptr;
    Prompts *m_prompts = nullptr;
    std::unique_ptr<Prompts> m_ownPrompts;
    BusyWork m_work; // loads and saves under way, and the busy pointer while they wait
    PackProgress *m_progress = nullptr;
    QAction *m_setTo = nullptr;
    PackFilterField *m_filter = nullptr;
    QString m_filterTrouble; // why the filter's text is not the filter applied; empty when it is
    PackColumns *m_columns = nullptr;
};
