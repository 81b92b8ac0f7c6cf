// SPDX-License-Identifier: MIT
#include "packwindow.h"

#include "conversation.h"
#include "copyfromdialog.h"
#include "fieldtable.h"
#include "fieldtext.h"
#include "filename.h"
#include "help.h"
#include "packcolumns.h"
#include "packdelegate.h"
#include "packfilterfield.h"
#include "packprogress.h"
#include "packproxy.h"
#include "packtable.h"
#include "prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QHeaderView>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUndoStack>

#include <algorithm>
#include <map>

namespace {

constexpr const char *Title = QT_TRANSLATE_NOOP("PackWindow", "Glimmerdeck pack");

// What a desktop's window frame takes of the screen's width, at most.
constexpr int WindowFrame = 16;

using Conversation::standardKeys;

// Cells in the order the table shows them: row by row, left to right.
void sortShown(QModelIndexList &cells)
{
    std::sort(cells.begin(), cells.end(), [](const QModelIndex &a, const QModelIndex &b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
}

// Tab-separated text as a spreadsheet puts it on the clipboard: rows of cells, the last line
// break dropped.
QList<QStringList> readGrid(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.endsWith(u'\n'))
        text.chop(1);
    QList<QStringList> grid;
    if (text.isEmpty())
        return grid;
    for (const QString &line : text.split(u'\n'))
        grid.append(line.split(u'\t'));
    return grid;
}

} // namespace

PackWindow::PackWindow()
{
    setObjectName(QStringLiteral("Pack"));
    setWindowTitle(tr(Title));
    setWindowIcon(m_pictures.picture(u"Globe"));
    // A level's file dropped here goes to the level window, as Enter on its name sends it.
    new Conversation::DropTarget(
        this, [this](const QString &folder) { openFolder(folder); },
        [this](const QString &file) { openDropped(file); });

    m_proxy = new PackProxy(m_pictures, this);
    m_proxy->setSourceModel(&m_model);
    m_table = new PackTable(m_pictures, this);
    m_delegate = new PackDelegate(m_table);
    m_table->setItemDelegate(m_delegate);
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setModel(m_proxy);
    setCentralWidget(m_table);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("PackStatus"));
    statusBar()->addWidget(m_status, 1);
    m_progress = new PackProgress(this);
    statusBar()->addPermanentWidget(m_progress);
    m_model.setProgress([this](const ProgressWork &work) { return m_progress->report(work); });

    buildMenus();
    buildFilter();
    setLockWait(HeaderFile::Wait().limit);

    connect(m_delegate, &PackDelegate::typed, this, [this](const QModelIndex &index, const QString &text) {
        // Applied to the cells selected now, once the editor has closed, so that a refusal's message
        // never opens inside it and a click that closed the editor does not choose the cells.
        QList<QPersistentModelIndex> cells;
        for (const QModelIndex &cell : columnCells(index))
            cells.append(cell);
        QMetaObject::invokeMethod(
            this,
            [this, cells, text] {
                QModelIndexList still;
                for (const QPersistentModelIndex &cell : cells)
                    if (cell.isValid())
                        still.append(cell);
                applyTyped(still, text);
            },
            Qt::QueuedConnection);
    });
    connect(m_table, &PackTable::toggleRequested, this, &PackWindow::toggle);
    connect(m_table, &PackTable::copyRequested, this, &PackWindow::copy);
    connect(m_table, &PackTable::pasteRequested, this, &PackWindow::paste);
    connect(m_table, &QAbstractItemView::activated, this, &PackWindow::activate);
    connect(&m_model, &PackModel::unsavedEditsChanged, this, &PackWindow::updateTitle);
    connect(&m_model, &PackModel::passedOver, this, &PackWindow::tellPassedOver);
    connect(&m_model, &PackModel::keptChanges, this, [this](const QStringList &names, bool undoing) {
        const QString list = names.join(QStringLiteral(", "));
        statusBar()->showMessage(
            undoing
                ? tr("Undo passed over settings changed since in the level window or by another program: %1").arg(list)
                : tr("Redo passed over settings changed since in the level window or by another program: %1").arg(list),
            15000);
    });

    auto *later = new QTimer(this);
    later->setSingleShot(true);
    connect(later, &QTimer::timeout, this, [this] {
        updateSpans();
        updateStatus();
    });
    const auto soon = [later] { later->start(0); };
    connect(m_proxy, &QAbstractItemModel::rowsInserted, this, soon);
    connect(m_proxy, &QAbstractItemModel::rowsRemoved, this, soon);
    connect(m_proxy, &QAbstractItemModel::modelReset, this, soon);
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, soon);
    connect(m_proxy, &QAbstractItemModel::dataChanged, this, soon);
    connect(&m_model, &PackModel::folderErrorChanged, this, soon);

    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1280, 800);
    resize(std::min(1180, screen.width() * 9 / 10), std::min(640, screen.height() * 8 / 10));
}

PackWindow::~PackWindow() = default;

void PackWindow::setPrompts(Prompts *prompts)
{
    m_prompts = prompts;
}

void PackWindow::setLevelFile(std::function<QString()> levelFile)
{
    m_levelFile = std::move(levelFile);
}

Prompts &PackWindow::prompts()
{
    if (m_prompts)
        return *m_prompts;
    if (!m_ownPrompts)
        m_ownPrompts = std::make_unique<DialogPrompts>();
    return *m_ownPrompts;
}

// While another program holds a file's lock, the window goes on drawing itself under a busy
// pointer; what the user types or clicks meanwhile waits until the call ends.
void PackWindow::setLockWait(std::chrono::milliseconds limit)
{
    m_model.setWait({limit, m_work.whileWaiting()});
}

void PackWindow::setProgressDelay(std::chrono::milliseconds delay)
{
    m_progress->setDelay(delay);
}

void PackWindow::buildMenus()
{
    auto *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("PackFile"));
    QAction *open = file->addAction(tr("Open &Folder…"), this, &PackWindow::chooseFolder);
    open->setObjectName(QStringLiteral("PackOpenFolder"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    QAction *save = file->addAction(tr("Save &All"), this, &PackWindow::saveAll);
    save->setObjectName(QStringLiteral("PackSaveAll"));
    save->setShortcuts(standardKeys(QKeySequence::Save, Qt::CTRL | Qt::Key_S));
    addTableActions(file);
    file->addSeparator();
    QAction *close = file->addAction(tr("&Close"), this, &QWidget::close);
    close->setObjectName(QStringLiteral("PackClose"));
    close->setShortcuts(standardKeys(QKeySequence::Close, Qt::CTRL | Qt::Key_W));

    auto *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("PackEdit"));
    QAction *undo = m_model.undoStack().createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("PackUndo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = m_model.undoStack().createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("PackRedo"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction *copyItem = edit->addAction(tr("&Copy"), this, &PackWindow::copy);
    copyItem->setObjectName(QStringLiteral("PackCopy"));
    copyItem->setShortcuts(QKeySequence::Copy);
    QAction *pasteItem = edit->addAction(tr("&Paste"), this, &PackWindow::paste);
    pasteItem->setObjectName(QStringLiteral("PackPaste"));
    pasteItem->setShortcuts(QKeySequence::Paste);
    edit->addSeparator();
    QAction *on = edit->addAction(tr("Set &on"), this, [this] { setAll(1); });
    on->setObjectName(QStringLiteral("PackSetOn"));
    QAction *off = edit->addAction(tr("Set o&ff"), this, [this] { setAll(0); });
    off->setObjectName(QStringLiteral("PackSetOff"));
    m_setTo = edit->addAction(tr("Set &to…"), this, &PackWindow::setTo);
    m_setTo->setObjectName(QStringLiteral("PackSetTo"));
    edit->addSeparator();
    QAction *repairItem = edit->addAction(tr("R&epair"), this, &PackWindow::repair);
    repairItem->setObjectName(QStringLiteral("PackRepair"));
    repairItem->setToolTip(tr("Makes the repairs the level window makes when it loads a file"));

    auto *view = menuBar()->addMenu(tr("&View"));
    view->setObjectName(QStringLiteral("PackView"));
    m_columns = new PackColumns(m_table, m_proxy, this);
    connect(m_columns, &PackColumns::headersChanged, this, &PackWindow::sizeColumns);
    QAction *sort = view->addAction(tr("&Sort by This Column"), this,
                                    [this] { m_columns->sortBy(std::max(0, m_table->currentIndex().column())); });
    sort->setObjectName(QStringLiteral("PackSort"));
    sort->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    sort->setToolTip(tr("Sorts the rows by the current cell's column; again, the other way round"));
    view->addSeparator();
    QAction *reloadItem = view->addAction(tr("Re&load"), this, &PackWindow::reload);
    reloadItem->setObjectName(QStringLiteral("PackReload"));
    reloadItem->setShortcuts(standardKeys(QKeySequence::Refresh, Qt::Key_F5));
    reloadItem->setToolTip(tr("Reads every level without unsaved edits again, and the folder's new files"));
    view->addSeparator();
    m_columns->addTo(view);

    auto *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("PackHelp"));
    QAction *helpItem = help->addAction(tr("&Help"), this, &PackWindow::showHelp);
    helpItem->setObjectName(QStringLiteral("PackHelpItem"));
    helpItem->setShortcut(QKeySequence(Qt::Key_F1));
    helpItem->setShortcutContext(Qt::WindowShortcut);

    // The cell menu offers the same commands as the Edit menu, for the cells under the pointer.
    auto *cellMenu = new QMenu(this);
    cellMenu->setObjectName(QStringLiteral("PackCellMenu"));
    cellMenu->addActions({on, off, m_setTo});
    cellMenu->addSeparator();
    cellMenu->addAction(repairItem);
    cellMenu->addSeparator();
    cellMenu->addActions({copyItem, pasteItem});
    addSheetCommands(edit, cellMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, [this, cellMenu](const QPoint &at) {
        const QModelIndex index = m_table->indexAt(at);
        if (index.isValid() && !m_table->selectionModel()->isSelected(index))
            m_table->setCurrentIndex(index);
        cellMenu->popup(m_table->viewport()->mapToGlobal(at));
    });
}

bool PackWindow::openFolder(const QString &folder)
{
    if (m_work.busy() || !mayLoseEdits())
        return false;
    const bool wasVisible = isVisible();
    bool read = false;
    {
        const BusyWork::Guard busy(m_work);
        read = m_model.open(FileName::absolute(folder));
    }
    if (!read)
        statusBar()->showMessage(tr("Opening %1 was cancelled: no folder is open")
                                     .arg(FileName::readable(QDir::toNativeSeparators(FileName::absolute(folder)))),
                                 15000);
    updateTitle();
    sizeColumns();
    updateSpans();
    updateStatus();
    if (m_proxy->rowCount() > 0)
        m_table->setCurrentIndex(m_proxy->index(0, PackModel::NameColumn));
    if (!wasVisible)
        fitToTable();
    show();
    raise();
    activateWindow();
    m_table->setFocus();
    return read;
}

void PackWindow::chooseFolder()
{
    if (m_work.busy())
        return;
    QString start = m_model.folder();
    if (start.isEmpty() && m_levelFile && !m_levelFile().isEmpty())
        start = QFileInfo(m_levelFile()).absolutePath();
    if (const std::optional<QString> folder = prompts().chooseFolder(this, start))
        openFolder(*folder);
}

// The name column fits the names; a flag's column its header and a check box; every other column
// its header and a value.
void PackWindow::sizeColumns()
{
    auto *header = m_table->horizontalHeader();
    header->setResizeContentsPrecision(200);
    m_table->resizeColumnToContents(PackModel::NameColumn);
    // Room for a name in bold with its "*", as an unsaved row shows it.
    QFont bold = m_table->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    const int names = header->sectionSize(PackModel::NameColumn);
    header->resizeSection(PackModel::NameColumn,
                          names + names / 8 + boldMetrics.horizontalAdvance(QStringLiteral(" *")));
    const int value = m_table->fontMetrics().horizontalAdvance(QStringLiteral("255")) + 18;
    const int check = m_table->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, m_table) + 10;
    for (int c = PackModel::NameColumn + 1; c < m_proxy->columnCount(); ++c)
        header->resizeSection(
            c, std::max(header->sectionSizeHint(c), FieldText::isOnOff(Fields[m_proxy->fieldOf(c)]) ? check : value));
    m_table->updateGeometries();
}

// The window as large as the whole table, where the screen has room for it beside the window's frame.
void PackWindow::fitToTable()
{
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                          : QRect(0, 0, 1280, 800);
    const int chrome = sizeHint().height() - m_table->sizeHint().height();
    resize(std::clamp(m_table->neededWidth(), 480, screen.width() - WindowFrame),
           std::clamp(chrome + m_table->neededHeight(), std::min(400, screen.height()), screen.height() * 85 / 100));
}

// A row that could not be read says why across its value cells.
void PackWindow::updateSpans()
{
    m_table->clearSpans();
    const int columns = m_proxy->columnCount();
    for (int row = 0; row < m_proxy->rowCount(); ++row)
        if (!m_proxy->index(row, 0).data(PackModel::ErrorRole).toString().isEmpty())
            m_table->setSpan(row, PackModel::NameColumn + 1, 1, columns - 1);
}

void PackWindow::updateStatus()
{
    int unsaved = 0, unreadable = 0, links = 0;
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const QModelIndex index = m_model.index(row, 0);
        const bool link = !index.data(PackModel::LinkRole).toString().isEmpty();
        unsaved += index.data(PackModel::UnsavedRole).toBool();
        unreadable += !link && !index.data(PackModel::ErrorRole).toString().isEmpty();
        links += link;
    }
    QStringList parts{
        m_proxy->rowFilter().isEmpty()
            ? Conversation::levels(m_model.rowCount())
            : tr("%1 of %2 shown").arg(m_proxy->rowCount()).arg(Conversation::levels(m_model.rowCount()))};
    if (unsaved)
        parts << tr("%1 with unsaved edits").arg(unsaved);
    if (unreadable)
        parts << tr("%1 that cannot be read").arg(unreadable);
    if (links)
        parts << tr("read-only links: %1").arg(links);
    m_status->setText(folderTrouble() + parts.join(QStringLiteral(", ")));
}

// What the status bar says first when the folder cannot be listed or, when it can, its files'
// changes cannot be followed.
QString PackWindow::folderTrouble() const
{
    QString said;
    const QString folder = FileName::readable(QDir::toNativeSeparators(m_model.folder()));
    if (!m_model.folderError().isEmpty())
        said += tr("Cannot list %1: %2. ").arg(folder, m_model.folderError());
    else if (!m_model.followError().isEmpty())
        said += tr("The folder is not being followed (%1): it is looked at every %2 s. ")
                    .arg(m_model.followError())
                    .arg(PackModel::TimedLookInterval.count());
    return said;
}

// Undo and redo say which levels they could not reach: gone from the folder, or unreadable.
void PackWindow::tellPassedOver(const QStringList &names, bool undoing)
{
    const QString list = names.join(QStringLiteral(", "));
    statusBar()->showMessage(undoing
                                 ? tr("Undo passed over levels whose files are gone or cannot be read: %1").arg(list)
                                 : tr("Redo passed over levels whose files are gone or cannot be read: %1").arg(list),
                             15000);
}

// Reads the folder's files again, waiting for those held locked as an open does.
void PackWindow::reload()
{
    if (m_work.busy())
        return;
    {
        const BusyWork::Guard busy(m_work);
        m_model.reload();
    }
    updateSpans();
    updateStatus();
}

void PackWindow::updateTitle()
{
    if (m_model.folder().isEmpty()) {
        setWindowTitle(QStringLiteral("[*]") + tr(Title));
        setWindowModified(false);
        return;
    }
    setWindowTitle(tr("%1[*] - %2")
                       .arg(Conversation::literalTitle(FileName::readable(QDir::toNativeSeparators(m_model.folder()))),
                            tr(Title)));
    setWindowModified(m_model.showsUnsavedEdits());
}

QModelIndex PackWindow::toSource(const QModelIndex &index) const
{
    return m_proxy->mapToSource(index);
}

QModelIndexList PackWindow::toSource(const QModelIndexList &indexes) const
{
    QModelIndexList source;
    source.reserve(indexes.size());
    for (const QModelIndex &index : indexes)
        source.append(m_proxy->mapToSource(index));
    return source;
}

// The selected cells in the table's order; the current cell when nothing is selected.
QModelIndexList PackWindow::selectedCells() const
{
    QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && m_table->currentIndex().isValid())
        cells.append(m_table->currentIndex());
    sortShown(cells);
    return cells;
}

QModelIndexList PackWindow::selectedFieldCells(bool onOffOnly, int column) const
{
    QModelIndexList cells;
    for (const QModelIndex &index : selectedCells()) {
        const int field = m_proxy->fieldOf(index.column());
        if (field < 0 || (column >= 0 && index.column() != column) || (onOffOnly && !FieldText::isOnOff(Fields[field])))
            continue;
        cells.append(index);
    }
    return cells;
}

QList<int> PackWindow::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectedCells())
        rows.append(toSource(index).row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void PackWindow::refuse(const QString &why)
{
    prompts().message(this, QMessageBox::Warning, tr(Title), why, QString());
}

void PackWindow::toggle()
{
    const QModelIndexList cells = selectedFieldCells(true);
    if (cells.isEmpty())
        statusBar()->showMessage(tr("Space turns the selected flags on or off"), 4000);
    else
        m_model.toggle(toSource(cells));
}

void PackWindow::setAll(int value)
{
    const QModelIndexList cells = selectedFieldCells(true);
    QString error;
    if (!cells.isEmpty() && !m_model.setValue(toSource(cells), value, &error) && !error.isEmpty())
        refuse(error);
}

// Asks for one value for the selected cells of the current cell's column.
void PackWindow::setTo()
{
    QModelIndex current = m_table->currentIndex();
    if (!current.isValid() || m_proxy->fieldOf(current.column()) < 0) {
        const QModelIndexList cells = selectedFieldCells(false);
        if (cells.isEmpty())
            return;
        current = cells.constFirst();
    }
    const int field = m_proxy->fieldOf(current.column());
    QModelIndexList cells = selectedFieldCells(false, current.column());
    if (cells.isEmpty())
        cells.append(current);
    // A landscape is asked for by the labels its cells show.
    const QString values = Fields[field].kind == FieldKind::Landscape
                               ? tr("0-9, a-z")
                               : QString::fromStdString(FieldText::valuesOf(Fields[field]));
    const std::optional<QString> text = prompts().askText(
        this, tr(Title),
        tr("%1 in %2 (%3):").arg(Fields[field].displayName(), Conversation::levels(int(cells.size())), values),
        current.data(Qt::EditRole).toString());
    if (text)
        applyTyped(columnCells(current), *text);
}

// The selected cells of the index's column, and the index itself.
QModelIndexList PackWindow::columnCells(const QModelIndex &index) const
{
    QModelIndexList cells = selectedFieldCells(false, index.column());
    if (!cells.contains(index))
        cells.append(index);
    return cells;
}

// A value typed into a cell goes to the cells of its column, or to none when it is outside the
// field's range.
void PackWindow::applyTyped(const QModelIndexList &cells, const QString &text)
{
    if (cells.isEmpty())
        return;
    const int field = m_proxy->fieldOf(cells.constFirst().column());
    if (field < 0)
        return;
    QString error;
    const std::optional<int> value = FieldText::parseValue(field, text.trimmed(), error);
    if (!value) {
        refuse(error + u'.');
        return;
    }
    if (!m_model.setValue(toSource(cells), *value, &error) && !error.isEmpty())
        refuse(error);
}

void PackWindow::repair()
{
    const QList<int> rows = selectedRows();
    if (!rows.isEmpty() && !m_model.repair(rows))
        statusBar()->showMessage(tr("Nothing to repair in the selected levels"), 4000);
}

void PackWindow::copy()
{
    const QModelIndexList cells = selectedCells();
    if (!cells.isEmpty())
        QGuiApplication::clipboard()->setText(m_model.copy(toSource(cells)));
}

// Pastes tab-separated text from its top left cell at the selection's top left; one value goes to
// every selected cell. A block pasted from the name column on goes by the names in its first
// column, each row to the file it names; otherwise by position, where the name column takes
// nothing. A wrong value refuses the whole paste.
void PackWindow::paste()
{
    const QList<QStringList> grid = readGrid(QGuiApplication::clipboard()->text());
    const QModelIndexList selected = selectedCells();
    if (grid.isEmpty() || selected.isEmpty())
        return;
    if (grid.constFirst().size() > 1 && grid.constFirst().constFirst() == u"file") {
        QString error;
        if (!m_model.pasteByKeys(grid, &error, shownRows()) && !error.isEmpty())
            refuse(error + u' ' + tr("Nothing was pasted."));
        return;
    }
    const bool single = grid.size() == 1 && grid.constFirst().size() == 1;
    const bool fromNames =
        std::ranges::any_of(selected, [](const QModelIndex &index) { return index.column() == PackModel::NameColumn; });
    if (!single && fromNames) {
        pasteByName(grid);
        return;
    }
    QList<std::pair<QModelIndex, QString>> cells;
    if (single) {
        for (const QModelIndex &index : selectedFieldCells(false))
            cells.append({toSource(index), grid.constFirst().constFirst()});
    } else if (const auto filled = PackModel::repeated(grid, selected); !filled.isEmpty()) {
        for (const auto &[index, text] : filled)
            if (m_proxy->fieldOf(index.column()) >= 0)
                cells.append({toSource(index), text});
    } else {
        int top = selected.constFirst().row(), left = selected.constFirst().column();
        for (const QModelIndex &index : selected)
            left = std::min(left, index.column());
        for (int r = 0; r < grid.size(); ++r) {
            for (int c = 0; c < grid[r].size(); ++c) {
                const QModelIndex index = m_proxy->index(top + r, left + c);
                if (!index.isValid()) {
                    refuse(tr("The pasted text has %1 rows of up to %2 values, more than the table "
                              "holds from the selected cell. Nothing was pasted.")
                               .arg(grid.size())
                               .arg(std::ranges::max(grid, {}, &QStringList::size).size()));
                    return;
                }
                if (m_proxy->fieldOf(index.column()) >= 0)
                    cells.append({toSource(index), grid[r][c]});
            }
        }
    }
    QString error;
    if (!cells.isEmpty() && !m_model.setTexts(cells, &error) && !error.isEmpty())
        refuse(error + u' ' + tr("Nothing was pasted."));
}

// The rows of a block go to the files their first cells name, wherever they stand in the table.
void PackWindow::pasteByName(const QList<QStringList> &grid)
{
    QString error;
    if (!m_model.pasteByName(grid, &error, shownRows()) && !error.isEmpty())
        refuse(error + u' ' + tr("Nothing was pasted."));
}

// Whether the filter shows a row of the model, while a filter is set; empty when none is, so that
// a paste by names reaches every row.
std::function<bool(int)> PackWindow::shownRows() const
{
    if (m_proxy->rowFilter().isEmpty())
        return {};
    return [this](int row) { return isShown(row); };
}

void PackWindow::addSheetCommands(QMenu *edit, QMenu *cellMenu)
{
    QAction *fill = new QAction(tr("Fill &Down"), this);
    fill->setObjectName(QStringLiteral("PackFillDown"));
    fill->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    fill->setToolTip(tr("Copies the top selected cell of each column into the selected cells below it"));
    connect(fill, &QAction::triggered, this, &PackWindow::fillDown);
    QAction *named = new QAction(tr("Copy with &Names"), this);
    named->setObjectName(QStringLiteral("PackCopyWithNames"));
    named->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    named->setToolTip(tr("Copies the selected values with a first row of keys and a first column of file "
                         "names, which a paste puts back by key and name"));
    connect(named, &QAction::triggered, this, &PackWindow::copyWithNames);
    QAction *from = new QAction(tr("Copy &Settings From…"), this);
    from->setObjectName(QStringLiteral("PackCopySettingsFrom"));
    from->setToolTip(tr("Copies chosen settings of one level into the selected levels"));
    connect(from, &QAction::triggered, this, &PackWindow::copySettingsFrom);
    // After Paste in both menus, where a spreadsheet has them.
    const auto after = [](QMenu *menu, const char *name) {
        const QList<QAction *> actions = menu->actions();
        for (qsizetype i = 0; i < actions.size(); ++i)
            if (actions[i]->objectName() == QLatin1StringView(name))
                return i + 1 < actions.size() ? actions[i + 1] : nullptr;
        return static_cast<QAction *>(nullptr);
    };
    QAction *editNext = after(edit, "PackPaste");
    edit->insertActions(editNext, {named, fill});
    edit->insertSeparator(editNext);
    edit->insertAction(editNext, from);
    cellMenu->addAction(named);
    cellMenu->addSeparator();
    cellMenu->addActions({fill, from});
}

// Each selected column's top cell, as the table shows them, goes to the selected cells below it.
void PackWindow::fillDown()
{
    const QModelIndexList cells = selectedFieldCells(false);
    QString error;
    if (cells.isEmpty())
        return;
    if (!m_model.fillDown(toSource(cells), &error)) {
        if (!error.isEmpty())
            refuse(error + u' ' + tr("Nothing was filled."));
        else
            statusBar()->showMessage(tr("Fill Down: the cells below already hold the values above them"), 4000);
    }
}

void PackWindow::copyWithNames()
{
    const QModelIndexList cells = selectedFieldCells(false);
    if (!cells.isEmpty())
        QGuiApplication::clipboard()->setText(m_model.copyWithNames(toSource(cells)));
}

// The levels offered are every level of the pack that can be read, by name, shown in the table or
// not, the first one outside the selection chosen; the copy goes into the levels selected when the dialog closes, as
// one step. The level chosen is found again by its path, as the folder's rows may come and go while the dialog is open.
void PackWindow::copySettingsFrom()
{
    if (selectedRows().isEmpty() || m_work.busy())
        return;
    QList<std::pair<QString, int>> levels;
    QStringList paths;
    int first = -1; // the first level offered that is not copied into
    const QList<int> targets = selectedRows();
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (m_model.canCopyFrom(row)) {
            if (first < 0 && !targets.contains(row))
                first = int(paths.size());
            levels.append({rowName(row), int(paths.size())});
            paths.append(m_model.index(row, PackModel::NameColumn).data(PackModel::PathRole).toString());
        }
    }
    CopyFromDialog dialog(levels, first, int(targets.size()), this);
    if (dialog.exec() != QDialog::Accepted || dialog.source() < 0)
        return;
    int source = -1;
    for (int row = 0; row < m_model.rowCount(); ++row)
        if (m_model.index(row, 0).data(PackModel::PathRole).toString() == paths.at(dialog.source()))
            source = row;
    if (source < 0) {
        refuse(tr("%1 has left the folder: nothing was copied.").arg(levels.at(dialog.source()).first));
        return;
    }
    QString error;
    if (m_model.copySettings(source, dialog.fields(), selectedRows(), &error))
        return;
    if (!error.isEmpty())
        refuse(error);
    else
        statusBar()->showMessage(tr("Copy Settings From: the selected levels hold those settings already"), 4000);
}

// Enter or a double-click on a name opens that level in the single-level window, once its
// unsaved edits in the pack are saved. A link to a header of the folder opens that header; a link
// that leads anywhere else is not opened, as the single window would write through it.
void PackWindow::activate(const QModelIndex &index)
{
    if (index.isValid() && index.column() == PackModel::NameColumn)
        openRow(toSource(index));
}

// Opens the level of the pack model's row source, shown in the table or hidden by the filter.
void PackWindow::openRow(QModelIndex source)
{
    if (m_work.busy())
        return;
    if (!source.data(PackModel::LinkRole).toString().isEmpty()) {
        const int linked = source.data(PackModel::LinkedRowRole).toInt();
        if (linked < 0) {
            refuse(tr("%1 is not opened: the link leads to no header of this folder, and the level window "
                      "would write through it.")
                       .arg(rowName(source.row())));
            return;
        }
        source = m_model.index(linked, PackModel::NameColumn);
    }
    const QString path = source.data(PackModel::PathRole).toString();
    if (source.data(PackModel::UnsavedRole).toBool() && !source.data(PackModel::OpenInLevelWindowRole).toBool()) {
        using Answer = Prompts::Answer;
        const Answer answer = prompts().ask(
            this, tr(Title),
            tr("%1 has unsaved edits in the pack. Save them before opening it?").arg(rowName(source.row())), QString(),
            {Answer::Save, Answer::Cancel}, Answer::Save);
        if (answer != Answer::Save || !saveRows({source.row()}))
            return;
    }
    emit openLevel(path);
}

// A level's file dropped here opens in the level window: a file of the pack as Enter on its name
// opens it, after saving its edits in the pack, and any other file as the level window's own drop.
void PackWindow::openDropped(const QString &file)
{
    const QString path = FileName::absolute(file);
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const QModelIndex name = m_model.index(row, PackModel::NameColumn);
        if (name.data(PackModel::PathRole).toString() == path) {
            openRow(name);
            return;
        }
    }
    if (!m_work.busy())
        emit openLevel(path);
}

QString PackWindow::rowName(int sourceRow) const
{
    return FileName::readable(m_model.index(sourceRow, PackModel::NameColumn).data(Qt::DisplayRole).toString());
}

bool PackWindow::saveAll()
{
    return !m_work.busy() && saveRows({});
}

// Saves the rows (every row when empty). The files another program changed are listed in one
// question (Overwrite them, Skip them, or Cancel), and the files that failed in one message with
// the system's reasons; true when every row asked for was saved.
bool PackWindow::saveRows(const QList<int> &rows)
{
    using Answer = Prompts::Answer;
    using Report = PackModel::SaveReport;
    QList<Report::Failed> failed;
    int saved = 0;
    bool stopped = false;
    const std::optional<Answer> ended = Conversation::saveInRounds<Report>(
        m_work,
        [this, &rows](const Report *accepted) {
            if (!accepted)
                return m_model.save(rows);
            QList<int> again;
            for (const auto &changed : accepted->changedOnDisk)
                again << changed.row;
            return m_model.save(again, accepted->changedOnDisk);
        },
        [](const Report &report) { return !report.cancelled && !report.changedOnDisk.isEmpty(); },
        [this](const Report &report) {
            QStringList lines;
            for (const auto &changed : report.changedOnDisk)
                lines << tr("%1: %2").arg(rowName(changed.row), changed.description);
            const int n = int(report.changedOnDisk.size());
            return prompts().ask(
                this, tr(Title),
                tr("%n file(s) were changed by another program since they were read. Overwrite them?", nullptr, n),
                lines.join(u'\n')
                    + tr("\n\nOverwrite writes the settings changed here; the other program's other "
                         "changes are kept."),
                {Answer::Overwrite, Answer::Skip, Answer::Cancel}, Answer::Skip);
        },
        [&failed, &saved, &stopped](const Report &report) {
            failed += report.failed;
            saved += int(report.saved.size());
            stopped = stopped || report.cancelled;
        });
    const bool cancelled = stopped || ended == Answer::Cancel;
    if (!failed.isEmpty()) {
        QStringList lines;
        for (const auto &failure : std::as_const(failed))
            lines << tr("%1: %2").arg(rowName(failure.row), failure.reason);
        prompts().message(this, QMessageBox::Warning, tr(Title),
                          tr("%n file(s) could not be saved:", nullptr, int(failed.size())), lines.join(u'\n'));
    }
    if (stopped)
        statusBar()->showMessage(tr("Saving was cancelled: %n file(s) saved", nullptr, saved)
                                     + tr("; the other levels keep their unsaved edits"),
                                 15000);
    else if (saved > 0)
        statusBar()->showMessage(tr("%n file(s) saved", nullptr, saved), 5000);
    updateStatus();
    if (cancelled)
        return false;
    if (rows.isEmpty())
        return !m_model.hasUnsavedEdits();
    for (const int row : rows)
        if (m_model.index(row, 0).data(PackModel::UnsavedRole).toBool())
            return false;
    return true;
}

// The rows holding unsaved edits that closing the pack would lose: the level window's level keeps
// its edits there.
static QList<int> unsavedRows(const PackModel &model)
{
    QList<int> rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex name = model.index(row, 0);
        if (name.data(PackModel::UnsavedRole).toBool() && !name.data(PackModel::OpenInLevelWindowRole).toBool())
            rows << row;
    }
    return rows;
}

// The levels a question names, one a line: the first ten, then how many more there are.
QString PackWindow::namedLevels(const QList<int> &rows) const
{
    constexpr qsizetype Shown = 10;
    QStringList lines;
    for (qsizetype i = 0; i < std::min(rows.size(), Shown); ++i)
        lines << rowName(rows[i]);
    if (rows.size() > Shown)
        lines << tr("and %n more", nullptr, int(rows.size() - Shown));
    return lines.join(u'\n');
}

bool PackWindow::mayLoseEdits()
{
    if (!m_model.hasUnsavedEdits())
        return true;
    const QList<int> rows = unsavedRows(m_model);
    return Conversation::mayLoseEdits(
        prompts(), this, tr(Title),
        tr("Save changes to %1 in %2?")
            .arg(Conversation::levels(int(rows.size())),
                 FileName::readable(QDir::toNativeSeparators(m_model.folder()))),
        Prompts::Answer::SaveAll, [this] { return saveAll(); },
        [this] {
            m_model.discard();
            updateTitle();
        },
        namedLevels(rows));
}

// The viewer runs on its own; should it fail, the help shows in a window of the program's own.
void PackWindow::showHelp()
{
    const QString folder = helpFolder();
    openHelp(folder, this, [this, folder] {
        prompts().message(this, QMessageBox::Warning, tr(Title),
                          tr("Could not open the help file %1").arg(FileName::readable(helpFilePath(folder))),
                          QString());
    });
}

// The filter field stands in a bar of its own above the table; Ctrl+F takes the keyboard to it.
void PackWindow::buildFilter()
{
    auto *bar = new QToolBar(tr("Filter"), this);
    bar->setObjectName(QStringLiteral("PackFilterBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->toggleViewAction()->setVisible(false);
    m_filter = new PackFilterField(bar);
    bar->addWidget(m_filter);
    addToolBar(Qt::TopToolBarArea, bar);

    QAction *find = new QAction(tr("&Filter Levels"), this);
    find->setObjectName(QStringLiteral("PackFind"));
    find->setShortcuts(standardKeys(QKeySequence::Find, Qt::CTRL | Qt::Key_F));
    find->setToolTip(tr("Shows only the levels whose names or settings match what is typed"));
    connect(find, &QAction::triggered, this, [this] {
        m_filter->setFocus(Qt::ShortcutFocusReason);
        m_filter->selectAll();
    });
    if (auto *view = findChild<QMenu *>(QStringLiteral("PackView")))
        view->insertAction(view->actions().value(0), find);

    connect(m_filter, &QLineEdit::textChanged, this, &PackWindow::applyFilter);
    connect(m_filter, &PackFilterField::leaveRequested, this, &PackWindow::leaveFilter);
    connect(m_filter, &PackFilterField::applyRequested, this, [this] {
        m_proxy->judgeRowsAgain();
        updateSpans();
        updateStatus();
        leaveFilter();
    });
}

// The filter follows each key typed. A text with a wrong term leaves the filter applied before it
// in place, so a half-typed term never shows every level at once, and says why in the field and the
// status bar.
void PackWindow::applyFilter()
{
    QString why;
    const std::optional<PackFilter> filter = PackFilter::read(m_filter->text(), why);
    if (filter)
        m_proxy->setRowFilter(*filter);
    const QString trouble = filter ? QString() : tr("The filter is unchanged: %1").arg(why);
    if (trouble != m_filterTrouble) {
        if (!m_filterTrouble.isEmpty() && statusBar()->currentMessage() == m_filterTrouble)
            statusBar()->clearMessage();
        if (!trouble.isEmpty())
            statusBar()->showMessage(trouble);
        m_filterTrouble = trouble;
    }
    m_filter->setTrouble(trouble);
    updateSpans();
    updateStatus();
}

// The table takes the keyboard, at its first row when no cell of it is current.
void PackWindow::leaveFilter()
{
    if (!m_table->currentIndex().isValid() && m_proxy->rowCount() > 0)
        m_table->setCurrentIndex(m_proxy->index(0, PackModel::NameColumn));
    m_table->setFocus(Qt::OtherFocusReason);
}

bool PackWindow::isShown(int sourceRow) const
{
    return m_proxy->rowFilter().isEmpty() || m_proxy->mapFromSource(m_model.index(sourceRow, 0)).isValid();
}

void PackWindow::closeEvent(QCloseEvent *event)
{
    event->setAccepted(!m_work.busy() && mayLoseEdits());
}
