// SPDX-License-Identifier: MIT
#include "packmodel.h"

#include "celltext.h"
#include "fieldtext.h"
#include "filename.h"
#include "folderlisting.h"
#include "folderwatch.h"
#include "openfile.h"
#include "packrow.h"
#include "rules.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A read or save that tries a file's lock once: a file held by another program is left for later.
const HeaderFile::Wait OneTry{std::chrono::milliseconds(0), {}};

// How long a lock wait sleeps between its tries of the files still held.
constexpr std::chrono::milliseconds LockRetry(10);

// The column of each field: the name first, then the fields in listing order.
constexpr std::array<int, FieldCount> ColumnOfField = [] {
    std::array<int, FieldCount> columns{};
    for (int n = 0; n < FieldCount; ++n)
        columns[size_t(FieldText::Order[size_t(n)])] = n + 1;
    return columns;
}();

// The order of rows, which is the listing's.
constexpr auto nameLess = &FolderListing::nameLess;

// Whether a name's people's form is the name itself: it holds no byte that is not UTF-8 and no
// control character.
bool plainName(const QString &name)
{
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        return (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) || FileName::isControl(c.unicode());
    });
}

// The alliances' column headings, by their tribes' initials.
constexpr std::pair<int, const char *> AllianceHeadings[] = {
    {fieldOf("alliance.blue-red"), QT_TRANSLATE_NOOP("PackModel", "B+R")},
    {fieldOf("alliance.blue-yellow"), QT_TRANSLATE_NOOP("PackModel", "B+Y")},
    {fieldOf("alliance.blue-green"), QT_TRANSLATE_NOOP("PackModel", "B+G")},
    {fieldOf("alliance.red-yellow"), QT_TRANSLATE_NOOP("PackModel", "R+Y")},
    {fieldOf("alliance.red-green"), QT_TRANSLATE_NOOP("PackModel", "R+G")},
    {fieldOf("alliance.yellow-green"), QT_TRANSLATE_NOOP("PackModel", "Y+G")},
};
static_assert(std::size(AllianceHeadings) == size_t(countOf(FieldKind::Alliance)), "an alliance has no heading");

// A column's short heading: alliances by their tribes' initials, the pickers by one word.
QString shortName(const Field &field)
{
    switch (field.kind) {
    case FieldKind::Alliance:
        for (const auto &[f, heading] : AllianceHeadings)
            if (&Fields[f] == &field)
                return PackModel::tr(heading);
        return field.displayName();
    case FieldKind::Landscape:
        return PackModel::tr("Land");
    case FieldKind::TreeStyle:
        return PackModel::tr("Trees");
    default:
        return field.displayName();
    }
}

// How far a read of the folder has come, the counts as the user's locale writes them.
QString readingText(int done, int total)
{
    return total == 1
               ? PackModel::tr("Reading %1 of 1 level…").arg(done)
               : PackModel::tr("Reading %1 of %2 levels…").arg(QLocale().toString(done), QLocale().toString(total));
}

// How far a save has come, the counts as the user's locale writes them.
QString savingText(int done, int total)
{
    return total == 1
               ? PackModel::tr("Saving %1 of 1 level…").arg(done)
               : PackModel::tr("Saving %1 of %2 levels…").arg(QLocale().toString(done), QLocale().toString(total));
}

} // namespace

int PackModel::columnOfField(int field)
{
    return field >= 0 && field < FieldCount ? ColumnOfField[size_t(field)] : -1;
}

int PackModel::fieldOfColumn(int column)
{
    return column >= 1 && column <= FieldCount ? FieldText::Order[size_t(column - 1)] : -1;
}

PackModel::PackModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

PackModel::~PackModel()
{
    m_watcher.reset();
    m_undo.clear(); // while the rows its signals may lead a view to are still there
}

int PackModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PackModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1 + FieldCount;
}

QVariant PackModel::data(const QModelIndex &index, int role) const
{
    if (!holds(index))
        return {};
    const Row &row = m_rows[size_t(index.row())];
    const int field = fieldOfColumn(index.column());
    switch (role) {
    case FieldRole:
        return field;
    case UnsavedRole:
        return row.unsaved();
    case ChangedOnDiskRole:
        return row.changedOnDisk;
    case ErrorRole:
        return row.error;
    case PathRole:
        return row.file.path();
    case LinkRole:
        return row.link ? FileName::readable(row.link->target) : QString();
    case LinkedRowRole:
        return row.link && !row.link->linked.isEmpty() ? rowOfName(row.link->linked) : -1;
    case OpenInLevelWindowRole:
        return row.shared != nullptr;
    default:
        break;
    }
    if (field < 0) {
        if (role == ValueRole || (!row.link && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)))
            return row.shown;
        if (!row.link)
            return {};
        const QString target = FileName::readable(row.link->target);
        const int linked = row.link->linked.isEmpty() ? -1 : rowOfName(row.link->linked);
        switch (role) {
        case Qt::DisplayRole:
            return tr("%1 → %2").arg(row.shown, target);
        case Qt::AccessibleTextRole:
            return tr("%1, a link to %2").arg(row.shown, target);
        case Qt::ToolTipRole:
            if (linked >= 0)
                return tr("A link to %1 of this folder: its settings are edited in %1's own row.")
                    .arg(m_rows[size_t(linked)].shown);
            if (row.link->leadsNowhere)
                return tr("A link that leads to no file: the pack neither reads nor writes it.");
            return tr("A link whose target lies outside the folder or is no header of it: the pack neither "
                      "reads nor writes through it.");
        default:
            return {};
        }
    }
    const Row *shown = recordOf(row);
    if (!shown)
        return {};
    const Field &f = Fields[field];
    const LevelHeader &header = current(*shown);
    const int value = Rules::value(header, f);
    switch (role) {
    case Qt::DisplayRole:
        if (f.isBit())
            return {};
        return f.kind == FieldKind::Landscape ? QVariant(CellText::shown(f, value)) : QVariant(value);
    case Qt::EditRole:
    case ValueRole:
        return value;
    case Qt::CheckStateRole:
        if (f.isBit())
            return value ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::AccessibleTextRole:
        return CellText::plain(f, value);
    case NoteRole:
        return FieldText::shownNote(header, field);
    default:
        return {};
    }
}

QVariant PackModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section > FieldCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int field = fieldOfColumn(section);
    switch (role) {
    case Qt::DisplayRole:
        return field < 0 ? tr("File") : shortName(Fields[field]);
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return field < 0 ? tr("File name") : Fields[field].displayName();
    case FieldRole:
        return field;
    default:
        return {};
    }
}

Qt::ItemFlags PackModel::flags(const QModelIndex &index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    const int field = fieldOfColumn(index.column());
    if (field >= 0 && m_rows[size_t(index.row())].editable())
        flags |= Fields[field].isBit() ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool PackModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!(flags(index) & (Qt::ItemIsUserCheckable | Qt::ItemIsEditable)))
        return false;
    const bool bit = Fields[fieldOfColumn(index.column())].isBit();
    if (bit && role == Qt::CheckStateRole)
        return setValue({index}, value.toInt() == Qt::Checked ? 1 : 0);
    if (!bit && role == Qt::EditRole) {
        bool ok = false;
        const int n = value.toInt(&ok);
        return ok && setValue({index}, n);
    }
    return false;
}

bool PackModel::open(const QString &folder)
{
    const bool wasUnsaved = m_unsavedRows > 0;
    beginResetModel();
    m_undo.clear();
    m_rows.clear();
    m_folder = FileName::absolute(folder);
    m_folderError.clear();
    m_unsavedRows = 0;
    m_linkRows = 0;
    m_sharedName.clear();
    endResetModel();
    if (!m_watcher) {
        m_watcher = std::make_unique<FolderWatch>(TimedLookInterval);
        connect(m_watcher.get(), &FolderWatch::lookDue, this, &PackModel::refresh);
    }
    m_watcher->follow(m_folder);
    const bool read = look(true, true);
    if (!read) {
        beginResetModel();
        m_rows.clear();
        m_folder.clear();
        m_folderError.clear();
        m_linkRows = 0;
        m_lookAgain = false;
        endResetModel();
        m_watcher.reset();
        countUnsaved();
    }
    if (wasUnsaved)
        emit unsavedEditsChanged(false);
    return read;
}

QString PackModel::folder() const
{
    return m_folder;
}

QString PackModel::folderError() const
{
    return m_folderError;
}

bool PackModel::hasUnsavedEdits() const
{
    const int shared = rowOfName(m_sharedName);
    return m_unsavedRows - (shared >= 0 && m_rows[size_t(shared)].unsaved() ? 1 : 0) > 0;
}

bool PackModel::showsUnsavedEdits() const
{
    return m_unsavedRows > 0;
}

QUndoStack &PackModel::undoStack()
{
    return m_undo;
}

void PackModel::setWait(const HeaderFile::Wait &wait)
{
    m_wait = wait;
}

void PackModel::setClock(std::function<std::chrono::steady_clock::time_point()> clock)
{
    m_clock = std::move(clock);
}

void PackModel::setProgress(ProgressHook hook)
{
    m_progress = std::move(hook);
}

const ProgressHook &PackModel::progress() const
{
    return m_progress;
}

// The system's words for a used-up watch limit ("Too many open files", "No space left on device")
// would send the user looking in the wrong place, so those two say which limit it is.
QString PackModel::followError() const
{
    switch (const int error = m_watcher ? m_watcher->error() : 0) {
    case 0:
        return {};
    case EMFILE:
        return tr("the user's inotify instances or this program's open files are used up");
    case ENOSPC:
        return tr("the user's inotify watches are used up");
    default:
        return HeaderFile::Result{error}.reason();
    }
}

void PackModel::setWatchStart(WatchStart start)
{
    FolderWatch::setStart(start);
}

bool PackModel::keepWaiting(std::chrono::steady_clock::time_point until)
{
    if ((m_clock ? m_clock() : std::chrono::steady_clock::now()) >= until)
        return false;
    if (m_wait.meanwhile)
        m_wait.meanwhile();
    std::this_thread::sleep_for(LockRetry);
    return true;
}

// Made in one allocation of its exact length: every row keeps its path.
QString PackModel::pathOf(const QString &name) const
{
    const bool slash = m_folder.endsWith(u'/');
    QString path;
    path.reserve(m_folder.size() + (slash ? 0 : 1) + name.size());
    path.append(m_folder);
    if (!slash)
        path.append(u'/');
    path.append(name);
    return path;
}

int PackModel::rowOfName(const QString &name) const
{
    const auto at = std::lower_bound(m_rows.begin(), m_rows.end(), name,
                                     [](const Row &row, const QString &n) { return nameLess(row.name, n); });
    return at != m_rows.end() && at->name == name ? int(at - m_rows.begin()) : -1;
}

bool PackModel::holds(const QModelIndex &cell) const
{
    return cell.model() == this && cell.row() >= 0 && cell.row() < rowCount() && cell.column() >= 0
           && cell.column() < columnCount();
}

const LevelHeader &PackModel::current(const Row &row) const
{
    if (row.shared)
        return row.shared->header();
    return row.edited ? *row.edited : row.file.recordOnDisk();
}

const PackModel::Row *PackModel::recordOf(const Row &row) const
{
    if (!row.link)
        return row.readable() ? &row : nullptr;
    const int linked = row.link->linked.isEmpty() ? -1 : rowOfName(row.link->linked);
    return linked >= 0 && m_rows[size_t(linked)].editable() ? &m_rows[size_t(linked)] : nullptr;
}

// Each file is opened without following a link at its name, so that a link is found by the very
// look that reads a plain file, and nothing is ever read through one.
void PackModel::readRow(Row &row, int folder, const char *native, const QString &name, int *error) const
{
    row.name = name;
    row.shown = plainName(name) ? name : FileName::readable(name);
    const QString path = pathOf(name);
    row.file = OpenFile(path, HeaderFile::Links::Refuse);
    HeaderFile::Seen seen;
    HeaderFile::Result read = row.file.loadIn(folder, native, path, OneTry, seen);
    if (read.error == HeaderFile::IsLink) {
        readLink(row, folder, native);
        read = {};
    } else if (!read) {
        row.error = read.reason();
    }
    if (error)
        *error = read.error;
    row.stamp = seen;
    row.locked = read.error == HeaderFile::LockTimedOut;
}

// A file held locked leaves a row that shows a record as it was, to be tried again; an unreadable
// row is read again at every look, whatever its entry shows, since a lock let go changes nothing
// there.
void PackModel::rereadRow(size_t r, int folder, const char *native, const HeaderFile::Seen *stamp)
{
    Row &row = m_rows[r];
    Row fresh;
    readRow(fresh, folder, native, row.name);
    if (stamp)
        fresh.stamp = *stamp;
    if (fresh.locked && row.readable()) {
        row.locked = true;
        return;
    }
    row.locked = false;
    const bool same = row.editable() && fresh.editable() && fresh.file.recordOnDisk() == row.file.recordOnDisk()
                      && HeaderFile::sameFile(row.file.identity(), fresh.file.identity(), true);
    if (same) {
        row.stamp = fresh.stamp;
        if (row.changedOnDisk) {
            row.changedOnDisk = false;
            rowsChanged(int(r), int(r));
        }
    } else if (row.unsaved() || row.shared) {
        if (!row.changedOnDisk) {
            row.changedOnDisk = true;
            rowsChanged(int(r), int(r));
        }
    } else if (!row.readable() && !row.link && row.error == fresh.error) {
        row.stamp = fresh.stamp;
        row.locked = fresh.locked;
    } else {
        row = std::move(fresh);
        rowsChanged(int(r), int(r));
    }
}

// Every held file is tried in each round, so that the files held together cost one limit in all,
// and a file let go while another is waited for is read at once.
void PackModel::waitForLockedRows(int folder)
{
    const auto held = [this] {
        return std::any_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.locked; });
    };
    if (!held())
        return;
    m_waiting = true;
    const auto until = (m_clock ? m_clock() : std::chrono::steady_clock::now()) + m_wait.limit;
    while (keepWaiting(until)) {
        for (size_t r = 0; r < m_rows.size(); ++r)
            if (m_rows[r].locked)
                rereadRow(r, folder, FileName::toNative(m_rows[r].name).constData(), nullptr);
        if (!held())
            break;
    }
    m_waiting = false;
}

// Until placeLinks finds that it leads to a header of the folder, a link counts as leading out.
void PackModel::readLink(Row &row, int folder, const char *native)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlinkat(folder, native, target.data(), size_t(target.size()));
        if (length < 0) {
            row.error = HeaderFile::Result{errno}.reason();
            return;
        }
        if (length < target.size()) {
            target.truncate(length);
            break;
        }
        target.resize(target.size() * 2);
    }
    row.link = std::make_unique<Link>();
    row.link->target = FileName::fromNative(target);
    row.error = tr("A link to no header of the folder: not read");
}

// A link leads to a header of the folder when the file it reaches, however many links on, is the
// very file of a row that is no link; which file a row holds is known from its read.
void PackModel::placeLinks(int folder)
{
    m_linkRows = 0;
    for (size_t r = 0; r < m_rows.size(); ++r) {
        Row &row = m_rows[r];
        if (!row.link)
            continue;
        ++m_linkRows;
        QString linked;
        struct stat st = {};
        const bool reached = ::fstatat(folder, FileName::toNative(row.name).constData(), &st, 0) == 0;
        if (reached && S_ISREG(st.st_mode)) {
            const HeaderFile::Identity identity{quint64(st.st_dev), quint64(st.st_ino)};
            for (const Row &other : m_rows) {
                if (!other.link && (other.readable() ? other.file.identity() : other.stamp.identity) == identity) {
                    linked = other.name;
                    break;
                }
            }
        }
        row.link->linked = linked;
        row.link->leadsNowhere = !reached;
        row.error = !linked.isEmpty() ? QString()
                    : reached         ? tr("A link to no header of the folder: not read")
                                      : tr("A link to no file: not read");
    }
    if (m_linkRows > 0)
        for (size_t r = 0; r < m_rows.size(); ++r)
            if (m_rows[r].link)
                rowsChanged(int(r), int(r));
}

void PackModel::linkedRowsChanged()
{
    if (m_linkRows == 0)
        return;
    for (size_t r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].link && !m_rows[r].link->linked.isEmpty())
            rowsChanged(int(r), int(r));
}

void PackModel::share(HeaderDocument *document)
{
    m_shared = document;
    connect(document, &HeaderDocument::leaving, this, &PackModel::detachShared);
    connect(document, &HeaderDocument::loaded, this, &PackModel::attachShared);
    connect(document, &HeaderDocument::changed, this, [this](const Changes &changes) {
        if (changes.fields.any())
            sharedRowChanged();
    });
    connect(document, &HeaderDocument::unsavedEditsChanged, this, &PackModel::sharedRowChanged);
    connect(document, &QObject::destroyed, this, [this] {
        if (const int r = rowOfName(m_sharedName); r >= 0)
            m_rows[size_t(r)].shared = nullptr;
        m_sharedName.clear();
        m_shared = nullptr;
    });
    connect(document, &HeaderDocument::saved, this, [this] {
        if (const int r = rowOfName(m_sharedName); r >= 0) {
            m_rows[size_t(r)].file.adopt(m_shared->file());
            m_rows[size_t(r)].stamp = {};
            m_rows[size_t(r)].changedOnDisk = false;
        }
        sharedRowChanged();
    });
    attachShared();
}

void PackModel::detachShared()
{
    if (const int r = rowOfName(m_sharedName); r >= 0) {
        Row &row = m_rows[size_t(r)];
        row.shared = nullptr;
        if (m_shared->hasUnsavedEdits() && m_shared->header() != row.file.recordOnDisk())
            row.edited = std::make_unique<LevelHeader>(m_shared->header());
        rowsChanged(r, r);
    }
    m_sharedName.clear();
    if (m_shared)
        m_shared->setShownElsewhere(false);
}

// The file is found by its identity, which the document's read and the row's read both know, so a
// name given another way (a relative path, another link) still finds its row.
void PackModel::attachShared()
{
    detachShared();
    if (m_shared && m_shared->isOpen()) {
        for (size_t r = 0; r < m_rows.size(); ++r) {
            Row &row = m_rows[r];
            if (!row.editable() || !(row.file.identity() == m_shared->file().identity()))
                continue;
            std::unique_ptr<LevelHeader> edits = std::move(row.edited);
            const std::bitset<FieldCount> fields =
                edits ? Rules::differingFields(row.file.recordOnDisk(), *edits) : std::bitset<FieldCount>();
            row.file.adopt(m_shared->file());
            row.changedOnDisk = false;
            row.shared = m_shared;
            m_sharedName = row.name;
            m_shared->setShownElsewhere(true);
            if (edits)
                m_shared->takeFields(*edits, fields);
            rowsChanged(int(r), int(r));
            break;
        }
    }
    linkedRowsChanged();
    countUnsaved();
}

void PackModel::sharedRowChanged()
{
    if (const int r = rowOfName(m_sharedName); r >= 0)
        rowsChanged(r, r);
    linkedRowsChanged();
    countUnsaved();
}

void PackModel::rowsChanged(int first, int last)
{
    if (first <= last)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

void PackModel::countUnsaved()
{
    const bool before = m_unsavedRows > 0;
    m_unsavedRows = int(std::count_if(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.unsaved(); }));
    if (before != (m_unsavedRows > 0))
        emit unsavedEditsChanged(m_unsavedRows > 0);
}

// The row's edits written over another record: the fields that differ between the file as read and
// the row as edited, and nothing else, so that a file another program changed keeps that program's
// other changes when the user overwrites it.
LevelHeader PackModel::editsOver(const Row &row, const LevelHeader &other)
{
    LevelHeader merged = other;
    const std::bitset<FieldCount> edited = Rules::differingFields(row.file.recordOnDisk(), *row.edited);
    for (int f = 0; f < FieldCount; ++f)
        if (edited[size_t(f)])
            Rules::write(merged, Fields[f], Rules::value(*row.edited, Fields[f]));
    return merged;
}

PackModel::SaveReport PackModel::save(const QList<int> &rows, const QList<SaveReport::Changed> &accepted)
{
    QList<int> chosen = rows;
    if (chosen.isEmpty())
        for (int r = 0; r < rowCount(); ++r)
            chosen.append(r);
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    chosen.removeIf([this](int r) { return r < 0 || r >= rowCount() || !m_rows[size_t(r)].unsaved(); });
    SaveReport report;
    QList<int> held;
    m_working = true;
    {
        ProgressWork work(m_progress, int(chosen.size()), savingText, true);
        for (int r : std::as_const(chosen)) {
            if (!saveRow(r, accepted, report))
                held.append(r);
            if (!work.step()) {
                report.cancelled = true;
                break;
            }
        }
    }
    m_working = false;
    // The files held locked are tried again together, all within one wait's limit.
    if (!held.isEmpty() && !report.cancelled) {
        m_waiting = true;
        const auto until = (m_clock ? m_clock() : std::chrono::steady_clock::now()) + m_wait.limit;
        while (!held.isEmpty() && keepWaiting(until))
            held.removeIf([&](int r) { return saveRow(r, accepted, report); });
        m_waiting = false;
        for (int r : std::as_const(held))
            report.failed.append({r, HeaderFile::Result{HeaderFile::LockTimedOut}.reason()});
        std::sort(report.saved.begin(), report.saved.end());
        std::sort(report.changedOnDisk.begin(), report.changedOnDisk.end(),
                  [](const auto &a, const auto &b) { return a.row < b.row; });
        std::sort(report.failed.begin(), report.failed.end(),
                  [](const auto &a, const auto &b) { return a.row < b.row; });
    }
    linkedRowsChanged();
    countUnsaved();
    if (m_lookAgain && m_watcher) {
        m_lookAgain = false;
        m_watcher->schedule();
    }
    return report;
}

bool PackModel::saveRow(int r, const QList<SaveReport::Changed> &accepted, SaveReport &report)
{
    using Outcome = OpenFile::SaveAttempt::Outcome;
    Row &row = m_rows[size_t(r)];
    std::optional<OpenFile::OnDisk> agreed;
    for (const SaveReport::Changed &a : accepted)
        if (a.path.isEmpty() ? a.row == r : a.path == row.file.path())
            agreed = a.found;
    const OpenFile::SaveAttempt attempt =
        row.shared
            ? m_shared->save(agreed)
            : row.file.save(agreed && !agreed->missing ? editsOver(row, agreed->header) : *row.edited, agreed, OneTry);
    switch (attempt.outcome) {
    case Outcome::Saved:
        row.edited.reset();
        row.changedOnDisk = false;
        row.stamp = {};
        report.saved.append(r);
        break;
    case Outcome::ChangedOnDisk:
        row.changedOnDisk = true;
        report.changedOnDisk.append({r, attempt.found, row.file.describeChange(attempt.found), row.file.path()});
        break;
    case Outcome::Failed:
        if (attempt.result.error == HeaderFile::LockTimedOut)
            return false;
        report.failed.append({r, attempt.result.error == HeaderFile::IsLink
                                     ? tr("It has become a symbolic link since the folder was read, and the "
                                          "pack never writes through a link.")
                                     : attempt.result.reason()});
        break;
    }
    rowsChanged(r, r);
    return true;
}

void PackModel::discard()
{
    m_undo.clear();
    for (Row &row : m_rows) {
        row.edited.reset();
        if (row.changedOnDisk)
            row.stamp = {};
    }
    rowsChanged(0, rowCount() - 1);
    countUnsaved();
    refresh();
}

void PackModel::refresh()
{
    look(false);
}

void PackModel::reload()
{
    for (Row &row : m_rows)
        if (!row.unsaved())
            row.stamp = {};
    look(true);
}

// A folder that cannot be listed keeps its rows as they were: not knowing what is there is not
// knowing that the files went.
bool PackModel::look(bool waiting, bool cancellable)
{
    if (m_folder.isEmpty())
        return true;
    if (m_waiting || m_working) {
        m_lookAgain = true;
        return true;
    }
    FolderListing listing(m_folder);
    const QString folderErrorBefore = m_folderError;
    m_folderError = listing.error() != 0 ? HeaderFile::Result{listing.error()}.reason() : QString();
    if (m_folderError != folderErrorBefore)
        emit folderErrorChanged();
    if (listing.error() != 0)
        return true;
    stamp(listing);
    if (waiting) {
        m_working = true;
        bool stopped = false;
        {
            ProgressWork work(m_progress, int(listing.entries().size()), readingText, cancellable);
            merge(listing, &work);
            stopped = work.stopped();
        }
        m_working = false;
        if (stopped)
            return false;
    } else {
        merge(listing);
    }
    if (waiting)
        waitForLockedRows(listing.fd());
    placeLinks(listing.fd());
    if (m_shared && rowOfName(m_sharedName) < 0)
        attachShared();
    countUnsaved();
    if (m_watcher)
        m_watcher->setHeld(std::any_of(m_rows.begin(), m_rows.end(), [](const Row &row) { return row.locked; }));
    if (m_lookAgain && m_watcher) {
        m_lookAgain = false;
        m_watcher->schedule();
    }
    return true;
}

// Only the files that have rows are looked at here; a file new to the table is looked at by the
// read that makes its row, and a folder is passed over there.
void PackModel::stamp(FolderListing &listing) const
{
    size_t r = 0;
    bool folders = false;
    for (FolderListing::Entry &entry : listing.entries()) {
        while (r < m_rows.size() && nameLess(m_rows[r].name, entry.name))
            ++r;
        if (r == m_rows.size() || m_rows[r].name != entry.name)
            continue;
        if (struct stat st = {}; ::fstatat(listing.fd(), listing.native(entry), &st, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(st.st_mode)) {
                entry.native = std::string::npos;
                folders = true;
                continue;
            }
            entry.stamp = HeaderFile::seenOf(st);
        }
    }
    if (folders)
        std::erase_if(listing.entries(), [](const FolderListing::Entry &e) { return e.native == std::string::npos; });
}

// Both lists are sorted by name, so one pass over them finds the rows whose files went, the files
// new to the table and the files to read again.
void PackModel::merge(const FolderListing &listing, ProgressWork *work)
{
    bool stopped = false;
    const std::vector<FolderListing::Entry> &entries = listing.entries();
    size_t i = 0;
    size_t j = 0;
    while (!stopped && (i < m_rows.size() || j < entries.size())) {
        if (j == entries.size() || (i < m_rows.size() && nameLess(m_rows[i].name, entries[j].name))) {
            // The row's file is gone: its row goes too, unless it holds edits.
            size_t end = i;
            while (end < m_rows.size() && (j == entries.size() || nameLess(m_rows[end].name, entries[j].name))
                   && !m_rows[end].unsaved() && !m_rows[end].shared)
                ++end;
            if (end == i) {
                if (!m_rows[i].changedOnDisk) {
                    m_rows[i].changedOnDisk = true;
                    rowsChanged(int(i), int(i));
                }
                ++i;
                continue;
            }
            beginRemoveRows({}, int(i), int(end - 1));
            m_rows.erase(m_rows.begin() + qsizetype(i), m_rows.begin() + qsizetype(end));
            endRemoveRows();
        } else if (i == m_rows.size() || nameLess(entries[j].name, m_rows[i].name)) {
            // New files: read and put in their places.
            std::vector<Row> added;
            added.reserve(entries.size() - j);
            while (j < entries.size() && (i == m_rows.size() || nameLess(entries[j].name, m_rows[i].name))) {
                int error = 0;
                readRow(added.emplace_back(), listing.fd(), listing.native(entries[j]), entries[j].name, &error);
                if (error == EISDIR)
                    added.pop_back();
                ++j;
                if (work && !work->step()) {
                    stopped = true;
                    break;
                }
            }
            if (added.empty())
                continue;
            const size_t count = added.size();
            beginInsertRows({}, int(i), int(i + count - 1));
            if (m_rows.empty())
                m_rows = std::move(added);
            else
                m_rows.insert(m_rows.begin() + qsizetype(i), std::make_move_iterator(added.begin()),
                              std::make_move_iterator(added.end()));
            endInsertRows();
            i += count;
        } else {
            const Row &row = m_rows[i];
            const HeaderFile::Seen &stamp = entries[j].stamp;
            if (!(row.stamp == stamp) || (row.changedOnDisk && !row.unsaved()) || !row.readable() || row.locked)
                rereadRow(i, listing.fd(), listing.native(entries[j]), &stamp);
            ++i;
            ++j;
            stopped = work && !work->step();
        }
    }
}
