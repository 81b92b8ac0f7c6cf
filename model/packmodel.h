// SPDX-License-Identifier: MIT
#pragma once

#include "celltext.h"
#include "fieldtable.h"
#include "headerfile.h"
#include "headerdocument.h"
#include "progress.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QUndoStack>

#include <bitset>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class FolderListing;
class FolderWatch;

// The header files of one folder as a table: a row per LEVL*.HDR file (any case, no subfolders,
// sorted by name), the file name and then a column per field in listing order. Each row is one
// open file with its record as last read or written and its record as edited; the pack has one
// history, whose every step may change many rows. Nothing is repaired on load, and a save writes
// only the fields the user changed, under the file's lock, with the check for another program's
// change that a single document makes. While a folder is open, files added to it or removed from
// it come and go, and a file another program changed is read again unless its row has unsaved
// edits, which are then marked as changed on disk. A file another program holds locked is tried
// once at each look at the folder; only a whole open, Reload and Save All wait for such files,
// all of them together within one limit. A file that is a symbolic link is a row that
// nothing edits: a link to another header of the folder shows that header's values, which are
// edited in that header's own row, and a link that leads anywhere else is neither read nor written.
// No save writes through a link, even one put in a file's place after the folder was read.
class PackModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        FieldRole = Qt::UserRole, // data and headerData: a column's field index; -1 for the name
        ValueRole,                // the field's value as stored (Rules::value), an int; the name's text, to sort by
        NoteRole,                 // what the single window would repair or show otherwise; empty if nothing
        UnsavedRole,              // bool: the row has edits not yet written
        ChangedOnDiskRole,        // bool: another program changed the file while the row had unsaved edits
        ErrorRole,                // why the file could not be read; empty when it was read
        PathRole,                 // the file's full path
        LinkRole,                 // what the row's symbolic link says, for people; empty when the file is no link
        LinkedRowRole,            // the row of the header a link leads to in the folder; -1 for any other row
        OpenInLevelWindowRole,    // bool: the level window shows this row's level, one document with it
    };

    static constexpr int NameColumn = 0;
    static int columnOfField(int field);
    static int fieldOfColumn(int column); // -1 for the name column

    explicit PackModel(QObject *parent = nullptr);
    ~PackModel() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // One cell set as setValue sets it: Qt::CheckStateRole for a flag, Qt::EditRole for a number.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Reads every header of folder into a new table with a new history, and follows the folder.
    // False when the progress hook stopped the reading: then no folder is open and the table is
    // empty, since a folder read in part would look whole.
    bool open(const QString &folder);
    QString folder() const;
    // Why the folder could not be listed when it was last looked at; empty when it was.
    QString folderError() const;
    // Whether rows other than the level window's level hold unsaved edits: what closing the pack
    // would lose.
    bool hasUnsavedEdits() const;
    // Whether any row, the level window's level included, holds unsaved edits: what the title marks.
    bool showsUnsavedEdits() const;
    QUndoStack &undoStack();
    // The level window's document: the row of the file it shows, found by the file's identity, shows
    // and edits its record, so that both windows hold one state of that level. Edits the row held
    // move into the document when it opens the file.
    void share(HeaderDocument *document);
    // How long a whole open, Reload or Save All waits for the files other programs hold locked, all
    // of them together, and what runs between the tries.
    void setWait(const HeaderFile::Wait &wait);
    // The clock that the lock wait's limit is measured by; steady_clock's unless a test counts time.
    void setClock(std::function<std::chrono::steady_clock::time_point()> clock);
    // What is told how far an open, Reload and save have come, and may stop an open or a save.
    void setProgress(ProgressHook hook);
    const ProgressHook &progress() const;

    // How often the folder is looked at when its changes cannot be followed as they happen, and
    // while files in it are held locked by another program.
    static constexpr std::chrono::seconds TimedLookInterval{2};
    // Why changes to the folder's files are not followed as they happen (then it is looked at every
    // TimedLookInterval); empty when they are.
    QString followError() const;
    // What starts the watch of the folder's files: inotify_init1 unless a test stands in for it.
    using WatchStart = int (*)(int flags);
    static void setWatchStart(WatchStart start);

    // One undoable step each, named for what it did ("FOG on in 12 levels"); each returns whether it
    // made one. A refused or empty change makes no step and, when refused, says why in error.
    // Cells of the name column and of rows that could not be read are passed over.
    bool setValue(const QModelIndexList &cells, int value, QString *error = nullptr);
    // Flag cells: all on if any is off, else all off.
    bool toggle(const QModelIndexList &cells);
    // Each cell's text read as an applied table's cell (Table::cellValue): a value outside the
    // range the window writes only keeps what the level holds. The first wrong one, or one that
    // would change a level to a value outside that range, refuses them all, named by file and key.
    bool setTexts(const QList<std::pair<QModelIndex, QString>> &cells, QString *error = nullptr);
    // Pastes rows of cells by the files they name: each row's first cell is a name as the name column
    // shows it and copy writes it, and its other cells go to that file's row from the first field
    // column on, wherever the row stands. A name that is no file of the pack or that is named twice
    // refuses the whole paste, as a wrong value does; so does a name of a row for which shown, when
    // given, is false (a row the table hides).
    bool pasteByName(const QList<QStringList> &rows, QString *error = nullptr,
                     const std::function<bool(int row)> &shown = {});
    // Applies what the single window repairs when it loads a file to these rows.
    bool repair(const QList<int> &rows);
    // The cells' values as tab-separated text, as the cells show them (a landscape by its label),
    // rows and columns in the order given.
    QString copy(const QModelIndexList &cells) const;

    // As copy, with a first row of "file" and the keys of the copied value columns, and each row's
    // name, as the name column shows it, before its values: a block that pasteByKeys puts back.
    QString copyWithNames(const QModelIndexList &cells) const;
    // Pastes a block that copyWithNames wrote, each value by its column's key and its row's name,
    // wherever they stand; an empty cell leaves its field as it is. A key that is no column or that
    // is named twice refuses the whole paste, and so does a name as pasteByName refuses it.
    bool pasteByKeys(const QList<QStringList> &rows, QString *error = nullptr,
                     const std::function<bool(int row)> &shown = {});
    // The cells of selection, each with its text of block repeated to fill it: selection is a
    // rectangle of cells of any table (in the order it shows them), whole multiples of the block's
    // rows and columns and larger than the block. Empty when it is no such rectangle, or the block
    // has rows of different lengths.
    static QList<std::pair<QModelIndex, QString>> repeated(const QList<QStringList> &block,
                                                           const QModelIndexList &selection);
    // Copies each column's first cell to its other cells: cells in the order the table shows them.
    // A first cell of a row that could not be read refuses it.
    bool fillDown(const QModelIndexList &cells, QString *error = nullptr);
    // Copies the fields of the source row's record to the rows; the source itself and rows that
    // could not be read or are links are passed over. A source that could not be read, or a link
    // that leads to no header of the folder, is refused.
    bool copySettings(int source, const std::bitset<FieldCount> &fields, const QList<int> &rows,
                      QString *error = nullptr);
    // Whether copySettings takes the row as its source: its record, or the header a link leads to,
    // could be read.
    bool canCopyFrom(int row) const;
    // The largest table applyTable reads; a larger file is refused before it is read.
    static constexpr qint64 TableSizeLimit = qint64(64) << 20;
    // Applies a table of settings, CSV or JSON as glimmerdeck-hdr apply reads it, to the rows its
    // file names give, taken from the pack's folder, as one step named for the table's file. Each
    // of its rows must name a level of the pack that edits may change, once, and each value must be
    // one the level takes as the pack holds it, unsaved edits included; one refusal refuses the
    // whole table and says why in error, and so does a row of a level for which shown, when given, is
    // false (a level the table hides). A table that changes nothing makes no step and no error.
    bool applyTable(const QString &tablePath, QString *error = nullptr, const std::function<bool(int row)> &shown = {});
    // The CSV that glimmerdeck-hdr show --csv writes, run in the pack's folder, for the files of
    // rows in that order, with the values the pack holds, unsaved edits included. Rows of links and
    // rows whose files could not be read are left out, and counted in leftOut.
    QByteArray csvTable(const QList<int> &rows, int *leftOut = nullptr) const;

    // How saving rows went: the files written, those another program changed (not written; with
    // what was found and its description in the window's words), and those that failed.
    struct SaveReport
    {
        struct Changed
        {
            int row;
            HeaderDocument::OnDisk found;
            QString description;
            QString path = {}; // the file's, by which an answer finds its row again after the folder changed
        };
        struct Failed
        {
            int row;
            QString reason;
        };
        QList<int> saved;
        QList<Changed> changedOnDisk;
        QList<Failed> failed;
        bool cancelled = false; // the progress hook stopped the save: rows not yet written keep their edits
    };
    // Writes the rows with unsaved edits among rows (all rows when empty); a row another program
    // changed is written only when accepted holds it as now found. An accepted file is found by its
    // path, so rows that came or went while the user was asked do not mix the answers up.
    SaveReport save(const QList<int> &rows = {}, const QList<SaveReport::Changed> &accepted = {});
    // Puts the rows back as their files hold them, dropping their edits and the history.
    void discard();

    // Looks at the folder again now: what the watcher does on its own. A file held locked is tried
    // once, and left as it was shown for the next look.
    void refresh();
    // Reads every row without unsaved edits again, and the folder's new files, waiting for locked
    // files as an open does.
    void reload();

signals:
    // Whether any row holds unsaved edits (showsUnsavedEdits) changed.
    void unsavedEditsChanged(bool unsaved);
    // An undo (or a redo) left out these files' changes, named for people: their rows are gone or
    // cannot be read.
    void passedOver(const QStringList &names, bool undoing);
    // An undo (or a redo) left fields of these levels as they are, since the level window or another
    // program changed them after the step.
    void keptChanges(const QStringList &names, bool undoing);
    // The folder could be listed and now cannot, or the other way round.
    void folderErrorChanged();

private:
    struct Row;
    struct Link;
    struct FieldChange;
    struct CellWrite;
    class PackEdit;

    // Makes row, a new one, the row of the file native, the system's bytes of name, in the folder
    // open at folder, stamped with what its read saw; error, when given, is set to the read's. A
    // file held locked is tried once.
    void readRow(Row &row, int folder, const char *native, const QString &name, int *error = nullptr) const;
    // Reads the existing row r's file again and takes what changed; stamp, when given, is what the
    // folder's listing saw of it.
    void rereadRow(size_t r, int folder, const char *native, const HeaderFile::Seen *stamp);
    // Looks at the folder; with waiting, files held locked are waited for as an open waits, and
    // the reading is reported to the progress hook, which may stop it when cancellable. False when
    // it was stopped.
    bool look(bool waiting, bool cancellable = false);
    // Stamps each listed file that has a row with what its entry shows now, and drops the folders.
    void stamp(FolderListing &listing) const;
    // Makes the rows the listing: rows whose files went go, unless they hold edits; new files are
    // read into rows of their own; files whose stamps changed are read again. Each file listed is
    // a step of work, when given; a stop leaves the files after it as they were.
    void merge(const FolderListing &listing, ProgressWork *work = nullptr);
    // Tries the rows whose files were held locked again until all are read or the wait is spent.
    void waitForLockedRows(int folder);
    // Saves row r once, without waiting for a lock, into report; false when its file was held locked.
    bool saveRow(int r, const QList<SaveReport::Changed> &accepted, SaveReport &report);
    // Whether the lock wait is still under way, as the clock says; runs what goes on meanwhile.
    bool keepWaiting(std::chrono::steady_clock::time_point until);
    QString pathOf(const QString &name) const;
    int rowOfName(const QString &name) const;
    // Whether the index is a cell of this table as it is now.
    bool holds(const QModelIndex &cell) const;
    const LevelHeader &current(const Row &row) const;
    // The row whose record a row shows: itself, the header a link leads to, or none.
    const Row *recordOf(const Row &row) const;
    // Makes row the row of a symbolic link, which is neither read nor written through.
    static void readLink(Row &row, int folder, const char *native);
    // Finds where each link of the folder open at folder leads, once every row is read.
    void placeLinks(int folder);
    // Redraws the rows of links to headers, whose values may have changed with their headers'.
    void linkedRowsChanged();
    // The field of a value cell that edits may change; -1 for any other cell.
    int editableField(const QModelIndex &cell) const;
    // The changes that writing the values makes: rows in table order, each row's fields by index,
    // a cell given more than one value keeping the last. A value outside the field's range only
    // keeps what the level holds (Table::change); where it would change it, refusal says why and
    // there are no changes.
    std::vector<FieldChange> changesOf(std::vector<CellWrite> &&writes, QString *refusal = nullptr) const;
    // The row that each row of a pasted block names by its first cell (-1 for an empty row); none,
    // with error saying why, when a name is no file of the pack, or names more than one, or twice, or
    // names a row for which shown, when given, is false.
    std::optional<QList<int>> rowsNamed(const QList<QStringList> &rows, qsizetype first, QString *error,
                                        const std::function<bool(int row)> &shown = {}) const;
    // Makes the writes' changes one step, named by name from the count of levels they change;
    // false when refused (error says why) or when they change nothing.
    bool pushWrites(std::vector<CellWrite> &&writes, const std::function<QString(const QString &)> &name,
                    QString *error);
    // Adds the changes that make row's record edited: each field whose stored bits differ.
    void addChanges(const Row &row, const LevelHeader &edited, std::vector<FieldChange> &changes) const;
    // How many rows the changes touch.
    static int levelsIn(const std::vector<FieldChange> &changes);
    static LevelHeader editsOver(const Row &row, const LevelHeader &other);
    // Makes one step of the changes, named text; false, making none, when there are none.
    bool push(std::vector<FieldChange> &&changes, const QString &text);
    // Puts each change's bits before or after it into its row, found by name; returns the levels
    // passed over, for people.
    QStringList put(const std::vector<FieldChange> &changes, bool after);
    void rowsChanged(int first, int last);
    void countUnsaved();
    // The shared document's row shows its own record again: the document is to show another file.
    // Its unsaved edits stay in the row.
    void detachShared();
    // Finds the row of the shared document's file again, after it loaded a file or the rows changed.
    void attachShared();
    // Redraws the shared document's row, which another view changed.
    void sharedRowChanged();

    std::vector<Row> m_rows; // sorted by name
    QString m_folder;
    QString m_folderError;
    QUndoStack m_undo;
    HeaderFile::Wait m_wait;
    std::function<std::chrono::steady_clock::time_point()> m_clock;
    std::unique_ptr<FolderWatch> m_watcher;
    int m_unsavedRows = 0;
    bool m_waiting = false;   // a lock wait is under way: a look asked for meanwhile comes after it
    bool m_lookAgain = false; // a look was asked for during the wait
    bool m_working = false;   // an open, Reload or save is under way, and the window is drawn meanwhile
    ProgressHook m_progress;
    int m_linkRows = 0;
    HeaderDocument *m_shared = nullptr;
    QString m_sharedName; // the name of the row that shows m_shared; empty when none does
};
