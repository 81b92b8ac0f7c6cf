// SPDX-License-Identifier: MIT
// The pack's edits: each user action on cells as the changes of one undoable step.
#include "packmodel.h"

#include "celltext.h"
#include "editormodel.h"
#include "fieldtext.h"
#include "filename.h"
#include "folderwatch.h"
#include "packrow.h"
#include "rules.h"
#include "table.h"

#include <QDir>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QSet>

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How far the rows of a table applied are checked, for the progress of a large table.
QString applyingText(int done, int total)
{
    return PackModel::tr("Checking row %1 of %2 of the table…")
        .arg(QLocale().toString(done), QLocale().toString(total));
}

// A count of levels in a step's name.
QString levels(int count)
{
    return PackModel::tr("%n level(s)", nullptr, count);
}

// Reads the whole file into bytes unless it holds more than limit bytes, which is refused with
// EFBIG before it is read: by its size when it is a plain file, else once limit bytes are read.
// A FIFO without a writer reads as empty rather than waiting for one. The errno value of the call
// that failed, or 0.
int readLimited(const QString &path, qint64 limit, QByteArray &bytes)
{
    const int fd = ::open(FileName::toNative(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno;
    const int failure = Table::readAll(fd, bytes, limit);
    ::close(fd);
    return failure;
}

// The folder's path with every link resolved, ending in a slash; empty when it cannot be told.
QString realFolder(const QString &folder)
{
    char *real = ::realpath(FileName::toNative(folder).constData(), nullptr);
    if (!real)
        return {};
    QString path = FileName::fromNative(real);
    std::free(real);
    return path.endsWith(u'/') ? path : path + u'/';
}

// Where a table's file name leads from the pack's folder.
enum class Leads { Here, Below, Outside };

// Where name leads from folder (its path ending in a slash; real, the same with its links
// resolved, or empty), and with Here the name of the file in the folder as entry. A relative name
// leads outside as soon as a ".." part leaves the folder, and below when any part passes through
// a subfolder, even one that a later ".." leaves again; an absolute one goes by its path cleaned.
Leads entryOf(const QString &name, const QString &folder, const QString &real, QString &entry)
{
    if (name.startsWith(u'/')) {
        const QString path = QDir::cleanPath(name);
        for (const QString &start : {folder, real}) {
            if (!start.isEmpty() && path.startsWith(start)) {
                entry = path.mid(start.size());
                return entry.contains(u'/') ? Leads::Below : Leads::Here;
            }
        }
        return Leads::Outside;
    }
    const QStringList parts = name.split(u'/', Qt::SkipEmptyParts);
    int depth = 0;
    bool below = false;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] == u".")
            continue;
        if (parts[i] == u"..") {
            if (--depth < 0)
                return Leads::Outside;
        } else if (i + 1 < parts.size()) {
            ++depth;
            below = true;
        } else {
            entry = parts[i];
        }
    }
    return below || entry.isEmpty() ? Leads::Below : Leads::Here;
}

} // namespace

// A value an edit writes into one field of one row.
struct PackModel::CellWrite
{
    int row;
    int field;
    int value;
};

// One field of one row that a step changed, the row named by its file so that a step outlives
// rows that come and go with the folder.
struct PackModel::FieldChange
{
    QString name;
    quint8 field;
    quint16 before; // the field's stored bits, as Rules::storedBits packs them
    quint16 after;
};

// One step of the pack's history: the fields it changed in each row, before and after.
class PackModel::PackEdit : public QUndoCommand
{
public:
    PackEdit(PackModel &model, std::vector<FieldChange> &&changes, const QString &text)
        : QUndoCommand(text)
        , m_model(model)
        , m_changes(std::move(changes))
    {
    }

    void undo() override { named(m_model.put(m_changes, false)); }
    void redo() override { named(m_model.put(m_changes, true)); }

private:
    // The step's name, with the levels its last undo or redo passed over.
    void named(const QStringList &passed)
    {
        setText(passed.isEmpty() ? m_name
                                 : PackModel::tr("%1 (passed over %2)").arg(m_name, passed.join(QStringLiteral(", "))));
    }

    PackModel &m_model;
    std::vector<FieldChange> m_changes;
    const QString m_name = text();
};

int PackModel::editableField(const QModelIndex &cell) const
{
    const int field = fieldOfColumn(cell.column());
    return holds(cell) && field >= 0 && m_rows[size_t(cell.row())].editable() ? field : -1;
}

// Each row's record is copied once and every value given for it written there; where a cell is
// given more than one value, the last is the one it keeps.
std::vector<PackModel::FieldChange> PackModel::changesOf(std::vector<CellWrite> &&writes, QString *refusal) const
{
    std::stable_sort(writes.begin(), writes.end(),
                     [](const CellWrite &a, const CellWrite &b) { return a.row < b.row; });
    std::vector<FieldChange> changes;
    for (size_t i = 0; i < writes.size();) {
        const int r = writes[i].row;
        const Row &row = m_rows[size_t(r)];
        std::array<std::optional<int>, FieldCount> given;
        for (; i < writes.size() && writes[i].row == r; ++i)
            given[size_t(writes[i].field)] = writes[i].value;
        LevelHeader edited = current(row);
        QList<FieldText::Change> outside;
        for (int field = 0; field < FieldCount; ++field) {
            const std::optional<int> value = given[size_t(field)];
            const Field &f = Fields[field];
            if (value && *value >= f.low && *value <= f.high)
                Rules::write(edited, f, *value);
            else if (value)
                outside.append({field, *value});
        }
        QString why;
        if (!Table::change(outside, current(row), edited, why)) {
            if (refusal)
                *refusal = tr("%1: %2").arg(row.shown, why);
            return {};
        }
        addChanges(row, edited, changes);
    }
    return changes;
}

bool PackModel::pushWrites(std::vector<CellWrite> &&writes, const std::function<QString(const QString &)> &name,
                           QString *error)
{
    QString refusal;
    std::vector<FieldChange> changes = changesOf(std::move(writes), &refusal);
    if (!refusal.isEmpty()) {
        if (error)
            *error = refusal;
        return false;
    }
    const QString text = name(levels(levelsIn(changes)));
    return push(std::move(changes), text);
}

void PackModel::addChanges(const Row &row, const LevelHeader &edited, std::vector<FieldChange> &changes) const
{
    const LevelHeader &header = current(row);
    const std::bitset<FieldCount> differing = Rules::differingFields(header, edited);
    for (int field = 0; field < FieldCount; ++field)
        if (differing[size_t(field)])
            changes.push_back({row.name, quint8(field), quint16(Rules::storedBits(header, Fields[field])),
                               quint16(Rules::storedBits(edited, Fields[field]))});
}

int PackModel::levelsIn(const std::vector<FieldChange> &changes)
{
    int rows = 0;
    for (size_t i = 0; i < changes.size(); ++i)
        rows += i == 0 || changes[i].name != changes[i - 1].name;
    return rows;
}

bool PackModel::setValue(const QModelIndexList &cells, int value, QString *error)
{
    std::vector<CellWrite> writes;
    for (const QModelIndex &cell : cells) {
        const int field = editableField(cell);
        if (field < 0)
            continue;
        const Field &f = Fields[field];
        if (value < f.low || value > f.high) {
            if (error)
                *error = f.isBit() ? tr("%1 takes on or off").arg(f.displayName())
                                   : tr("%1 takes a number from %2 to %3").arg(f.displayName()).arg(f.low).arg(f.high);
            return false;
        }
        writes.push_back({cell.row(), field, value});
    }
    std::vector<FieldChange> changes = changesOf(std::move(writes));
    if (changes.empty())
        return false;
    QList<int> fields;
    for (const FieldChange &change : changes)
        if (!fields.contains(change.field))
            fields.append(change.field);
    std::sort(fields.begin(), fields.end(), [](int a, int b) { return columnOfField(a) < columnOfField(b); });
    QStringList names;
    for (int field : std::as_const(fields))
        names.append(Fields[field].displayName());
    const QString what = fields.size() <= 3 ? names.join(QStringLiteral(", ")) : tr("%1 settings").arg(fields.size());
    const Field &first = Fields[fields.front()];
    const QString shownValue = fields.size() == 1 ? CellText::shown(first, value) : CellText::plain(first, value);
    const QString text = tr("%1 %2 in %3").arg(what, shownValue, levels(levelsIn(changes)));
    return push(std::move(changes), text);
}

bool PackModel::toggle(const QModelIndexList &cells)
{
    QModelIndexList flags;
    bool anyOff = false;
    for (const QModelIndex &cell : cells) {
        const int field = editableField(cell);
        if (field < 0 || !Fields[field].isBit())
            continue;
        flags.append(cell);
        anyOff = anyOff || Rules::value(current(m_rows[size_t(cell.row())]), Fields[field]) == 0;
    }
    return setValue(flags, anyOff ? 1 : 0);
}

// A cell reads as an applied table's does: a value outside the range the window writes only keeps
// what the level holds, so that whatever copy wrote pastes back.
bool PackModel::setTexts(const QList<std::pair<QModelIndex, QString>> &cells, QString *error)
{
    std::vector<CellWrite> writes;
    for (const auto &[cell, text] : cells) {
        const int field = editableField(cell);
        if (field < 0)
            continue;
        QString why;
        const std::optional<int> value = Table::cellValue(field, text.trimmed(), why);
        if (!value) {
            if (error)
                *error = tr("%1: %2").arg(m_rows[size_t(cell.row())].shown, why);
            return false;
        }
        writes.push_back({cell.row(), field, *value});
    }
    return pushWrites(
        std::move(writes), [](const QString &count) { return tr("Paste in %1").arg(count); }, error);
}

// Names are looked up as the name column shows them, which is what copy writes, so that a name
// with bytes that are not UTF-8 or with control characters comes back to its own row.
std::optional<QList<int>> PackModel::rowsNamed(const QList<QStringList> &rows, qsizetype first, QString *error,
                                               const std::function<bool(int row)> &shown) const
{
    QHash<QString, int> rowOfShown;
    rowOfShown.reserve(qsizetype(m_rows.size()));
    for (size_t r = 0; r < m_rows.size(); ++r)
        rowOfShown.insert(m_rows[r].shown, rowOfShown.contains(m_rows[r].shown) ? -1 : int(r));
    QList<int> found;
    QSet<int> named;
    for (qsizetype n = first; n < rows.size(); ++n) {
        if (rows[n].isEmpty()) {
            found.append(-1);
            continue;
        }
        const QString &name = rows[n].constFirst();
        const int r = rowOfShown.value(name, -2);
        if (r < 0) {
            if (error)
                *error = r == -2 ? tr("The pasted text names \"%1\", which is no file of this pack.")
                                       .arg(FileName::readable(name))
                                 : tr("The pasted text names \"%1\", which is the name of more than one file of "
                                      "this pack.")
                                       .arg(FileName::readable(name));
            return std::nullopt;
        }
        if (shown && !shown(r)) {
            if (error)
                *error = tr("The pasted text names \"%1\", which the filter hides.").arg(FileName::readable(name));
            return std::nullopt;
        }
        if (named.contains(r)) {
            if (error)
                *error = tr("The pasted text names \"%1\" twice.").arg(FileName::readable(name));
            return std::nullopt;
        }
        named.insert(r);
        found.append(r);
    }
    return found;
}

bool PackModel::pasteByName(const QList<QStringList> &rows, QString *error, const std::function<bool(int row)> &shown)
{
    const std::optional<QList<int>> named = rowsNamed(rows, 0, error, shown);
    if (!named)
        return false;
    QList<std::pair<QModelIndex, QString>> cells;
    for (qsizetype n = 0; n < rows.size(); ++n) {
        const QStringList &cellsOfRow = rows[n];
        if (cellsOfRow.size() > columnCount()) {
            if (error)
                *error = tr("The pasted text has rows of %1 cells, more than the table's %2 columns.")
                             .arg(cellsOfRow.size())
                             .arg(columnCount());
            return false;
        }
        for (qsizetype c = 1; c < cellsOfRow.size(); ++c)
            cells.append({index(named->at(n), int(c)), cellsOfRow[c]});
    }
    return setTexts(cells, error);
}

QString PackModel::copyWithNames(const QModelIndexList &cells) const
{
    QList<int> rows;
    QList<int> columns;
    QSet<std::pair<int, int>> chosen;
    for (const QModelIndex &cell : cells) {
        if (!holds(cell) || fieldOfColumn(cell.column()) < 0)
            continue;
        if (!rows.contains(cell.row()))
            rows.append(cell.row());
        if (!columns.contains(cell.column()))
            columns.append(cell.column());
        chosen.insert({cell.row(), cell.column()});
    }
    if (rows.isEmpty())
        return {};
    QString text = QStringLiteral("file");
    for (int column : std::as_const(columns)) {
        const std::string_view key = Fields[fieldOfColumn(column)].key;
        text += u'\t' + QString::fromLatin1(key.data(), qsizetype(key.size()));
    }
    for (int r : std::as_const(rows)) {
        const Row &row = m_rows[size_t(r)];
        const Row *record = recordOf(row);
        text += u'\n' + row.shown;
        for (int column : std::as_const(columns)) {
            text += u'\t';
            const Field &field = Fields[fieldOfColumn(column)];
            if (record && chosen.contains({r, column}))
                text += CellText::shown(field, Rules::value(current(*record), field));
        }
    }
    return text;
}

bool PackModel::pasteByKeys(const QList<QStringList> &rows, QString *error, const std::function<bool(int row)> &shown)
{
    if (rows.isEmpty() || rows.constFirst().value(0) != u"file")
        return false;
    const QStringList &keys = rows.constFirst();
    QList<int> fields;
    for (qsizetype c = 1; c < keys.size(); ++c) {
        QString unused;
        const int field = FieldText::fieldOfKey(keys[c].trimmed(), unused);
        if (field < 0 || fields.contains(field)) {
            if (error)
                *error = field < 0 ? tr("The pasted text's column \"%1\" is no key of this table.")
                                         .arg(FileName::readable(keys[c]))
                                   : tr("The pasted text names the key \"%1\" twice.").arg(FileName::readable(keys[c]));
            return false;
        }
        fields.append(field);
    }
    const std::optional<QList<int>> named = rowsNamed(rows, 1, error, shown);
    if (!named)
        return false;
    QList<std::pair<QModelIndex, QString>> cells;
    for (qsizetype n = 1; n < rows.size(); ++n) {
        const QStringList &cellsOfRow = rows[n];
        if (cellsOfRow.size() > keys.size()) {
            if (error)
                *error = tr("Row %1 of the pasted text has %2 cells, more than the %3 of its first row.")
                             .arg(n + 1)
                             .arg(cellsOfRow.size())
                             .arg(keys.size());
            return false;
        }
        for (qsizetype c = 1; c < cellsOfRow.size(); ++c)
            if (!cellsOfRow[c].trimmed().isEmpty())
                cells.append({index(named->at(n - 1), columnOfField(fields[c - 1])), cellsOfRow[c]});
    }
    return setTexts(cells, error);
}

QList<std::pair<QModelIndex, QString>> PackModel::repeated(const QList<QStringList> &block,
                                                           const QModelIndexList &selection)
{
    if (block.isEmpty() || selection.isEmpty())
        return {};
    const qsizetype width = block.constFirst().size();
    if (std::ranges::any_of(block, [width](const QStringList &row) { return row.size() != width; }))
        return {};
    // Each selected row's and column's place in the selection, counted as the table shows them.
    QMap<int, qsizetype> rows, columns;
    QSet<std::pair<int, int>> cells;
    for (const QModelIndex &cell : selection) {
        rows.insert(cell.row(), 0);
        columns.insert(cell.column(), 0);
        cells.insert({cell.row(), cell.column()});
    }
    if (cells.size() != rows.size() * columns.size() || rows.size() % block.size() != 0 || columns.size() % width != 0
        || cells.size() <= block.size() * width)
        return {};
    qsizetype place = 0;
    for (qsizetype &n : rows)
        n = place++;
    place = 0;
    for (qsizetype &n : columns)
        n = place++;
    QList<std::pair<QModelIndex, QString>> filled;
    for (const QModelIndex &cell : selection)
        filled.append({cell, block[rows.value(cell.row()) % block.size()][columns.value(cell.column()) % width]});
    return filled;
}

bool PackModel::fillDown(const QModelIndexList &cells, QString *error)
{
    QHash<int, int> valueOfColumn; // the first cell's value of each column
    std::vector<CellWrite> writes;
    for (const QModelIndex &cell : cells) {
        const int field = fieldOfColumn(cell.column());
        if (!holds(cell) || field < 0)
            continue;
        if (!valueOfColumn.contains(cell.column())) {
            const Row *record = recordOf(m_rows[size_t(cell.row())]);
            if (!record) {
                if (error)
                    *error = tr("%1 could not be read: there is nothing to fill down from it.")
                                 .arg(m_rows[size_t(cell.row())].shown);
                return false;
            }
            valueOfColumn.insert(cell.column(), Rules::value(current(*record), Fields[field]));
            continue;
        }
        if (editableField(cell) >= 0)
            writes.push_back({cell.row(), field, valueOfColumn.value(cell.column())});
    }
    return pushWrites(
        std::move(writes), [](const QString &count) { return tr("Fill Down in %1").arg(count); }, error);
}

bool PackModel::canCopyFrom(int row) const
{
    return row >= 0 && row < rowCount() && recordOf(m_rows[size_t(row)]);
}

bool PackModel::copySettings(int source, const std::bitset<FieldCount> &fields, const QList<int> &rows, QString *error)
{
    if (!canCopyFrom(source)) {
        if (error && source >= 0 && source < rowCount())
            *error = m_rows[size_t(source)].link
                         ? tr("%1 is a link that leads to no header of this folder: nothing is copied from it.")
                               .arg(m_rows[size_t(source)].shown)
                         : tr("%1 could not be read: nothing is copied from it.").arg(m_rows[size_t(source)].shown);
        return false;
    }
    const Row *record = recordOf(m_rows[size_t(source)]);
    std::vector<CellWrite> writes;
    for (int r : rows) {
        if (r < 0 || r >= rowCount() || !m_rows[size_t(r)].editable() || &m_rows[size_t(r)] == record)
            continue;
        for (int field = 0; field < FieldCount; ++field)
            if (fields[size_t(field)])
                writes.push_back({r, field, Rules::value(current(*record), Fields[field])});
    }
    const QString from = m_rows[size_t(source)].shown;
    return pushWrites(
        std::move(writes), [&from](const QString &count) { return tr("Copy settings from %1 in %2").arg(from, count); },
        error);
}

bool PackModel::repair(const QList<int> &rows)
{
    QList<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::vector<FieldChange> changes;
    for (int r : std::as_const(sorted)) {
        if (r < 0 || r >= rowCount() || !m_rows[size_t(r)].editable())
            continue;
        // The repairs of a load into a window just opened, whose alliance ticks are all off.
        EditorModel fresh;
        fresh.showLoaded(current(m_rows[size_t(r)]));
        addChanges(m_rows[size_t(r)], fresh.header(), changes);
    }
    const QString text = tr("Repair %1").arg(levels(levelsIn(changes)));
    return push(std::move(changes), text);
}

// A table's names are taken from the pack's folder; an absolute name may name the folder by its
// path as opened or with its links resolved. A name that leads outside or through a subfolder,
// or to no level of the pack, refuses the table, as one that names a level a second time does.
// Each level's values are checked against its record as the pack holds it, so that a table that
// export wrote changes nothing.
bool PackModel::applyTable(const QString &tablePath, QString *error, const std::function<bool(int row)> &shown)
{
    const auto refused = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString tableName = FileName::readable(tablePath.mid(tablePath.lastIndexOf(u'/') + 1));
    QByteArray bytes;
    if (const int failure = readLimited(tablePath, TableSizeLimit, bytes)) {
        return refused(failure == EFBIG ? tr("%1: the table is larger than %2 MiB, more than a table of levels holds.")
                                              .arg(tableName, QString::number(TableSizeLimit >> 20))
                                        : tr("%1: %2").arg(tableName, qt_error_string(failure)));
    }
    const QString folder = m_folder.endsWith(u'/') ? m_folder : m_folder + u'/';
    QString why;
    // Any name is read, so that one that is no level header is refused as no level of the pack, as
    // the window's other refusals word it, rather than with the command line's option.
    const std::optional<QList<Table::Row>> rows = Table::read(bytes, Table::Format::ByContent, folder, false, why);
    if (!rows)
        return refused(tr("%1: %2").arg(tableName, why));

    // A look at the folder asked for while the progress is drawn waits, as the rows are held by index.
    m_working = true;
    const auto done = qScopeGuard([this] {
        m_working = false;
        if (m_lookAgain && m_watcher) {
            m_lookAgain = false;
            m_watcher->schedule();
        }
    });
    ProgressWork work(m_progress, int(rows->size()), applyingText, false);

    const QString real = realFolder(m_folder);
    QHash<int, int> numberOfRow;
    std::vector<std::pair<int, const Table::Row *>> targets;
    for (const Table::Row &row : *rows) {
        const QString name = FileName::readable(row.name);
        QString entry;
        const Leads leads = entryOf(row.name, folder, real, entry);
        if (leads == Leads::Outside)
            return refused(tr("%1: row %2: \"%3\" lies outside %4, the pack's folder.")
                               .arg(tableName, QString::number(row.number), name, FileName::readable(m_folder)));
        if (leads == Leads::Below)
            return refused(tr("%1: row %2: \"%3\" leads into a subfolder; the pack holds only the files of its "
                              "own folder.")
                               .arg(tableName, QString::number(row.number), name));
        const int r = rowOfName(entry);
        if (r < 0)
            return refused(
                tr("%1: row %2: \"%3\" is no level of this pack.").arg(tableName, QString::number(row.number), name));
        if (const auto seen = numberOfRow.constFind(r); seen != numberOfRow.constEnd())
            return refused(tr("%1: row %2: \"%3\" is the same file as row %4 names.")
                               .arg(tableName, QString::number(row.number), name, QString::number(*seen)));
        numberOfRow.insert(r, row.number);
        if (shown && !shown(r))
            return refused(tr("%1: row %2: \"%3\" is a level the filter hides.")
                               .arg(tableName, QString::number(row.number), name));
        const Row &level = m_rows[size_t(r)];
        if (level.link)
            return refused(tr("%1: row %2: \"%3\" is a symbolic link, which the pack never writes through; name "
                              "the file it leads to instead.")
                               .arg(tableName, QString::number(row.number), name));
        if (!level.readable())
            return refused(tr("%1: row %2: \"%3\" could not be read (%4), so its settings are not known.")
                               .arg(tableName, QString::number(row.number), name, level.error));
        targets.emplace_back(r, &row);
        work.step();
    }
    std::sort(targets.begin(), targets.end(), [](const auto &a, const auto &b) { return a.first < b.first; });

    std::vector<FieldChange> changes;
    for (const auto &[r, row] : targets) {
        const Row &level = m_rows[size_t(r)];
        LevelHeader after = current(level);
        if (!Table::change(row->changes, current(level), after, why))
            return refused(tr("%1: %2").arg(FileName::readable(level.name), why));
        addChanges(level, after, changes);
    }
    if (error)
        error->clear();
    const int count = levelsIn(changes);
    const QString text = tr("Apply table %1 to %n level(s)", nullptr, count).arg(tableName);
    return push(std::move(changes), text);
}

QByteArray PackModel::csvTable(const QList<int> &rows, int *leftOut) const
{
    std::string out;
    Table::appendCsvHeader(out);
    int left = 0;
    for (const int r : rows) {
        if (r < 0 || r >= rowCount())
            continue;
        const Row &row = m_rows[size_t(r)];
        if (row.editable())
            Table::appendCsvRow(out, row.name, current(row));
        else
            ++left;
    }
    if (leftOut)
        *leftOut = left;
    return QByteArray(out.data(), qsizetype(out.size()));
}

QString PackModel::copy(const QModelIndexList &cells) const
{
    QList<int> rows;
    QList<int> columns;
    for (const QModelIndex &cell : cells) {
        if (!holds(cell))
            continue;
        if (!rows.contains(cell.row()))
            rows.append(cell.row());
        if (!columns.contains(cell.column()))
            columns.append(cell.column());
    }
    std::vector<bool> chosen(size_t(rowCount() * columnCount()), false);
    for (const QModelIndex &cell : cells)
        if (holds(cell))
            chosen[size_t(cell.row() * columnCount() + cell.column())] = true;
    QString text;
    for (int r : std::as_const(rows)) {
        const Row &row = m_rows[size_t(r)];
        for (qsizetype c = 0; c < columns.size(); ++c) {
            if (c > 0)
                text += u'\t';
            const int column = columns[c];
            if (!chosen[size_t(r * columnCount() + column)])
                continue;
            const int field = fieldOfColumn(column);
            if (field < 0)
                text += row.shown;
            else if (const Row *shown = recordOf(row))
                text += CellText::shown(Fields[field], Rules::value(current(*shown), Fields[field]));
        }
        text += u'\n';
    }
    if (!text.isEmpty())
        text.chop(1);
    return text;
}

bool PackModel::push(std::vector<FieldChange> &&changes, const QString &text)
{
    if (changes.empty())
        return false;
    changes.shrink_to_fit();
    m_undo.push(new PackEdit(*this, std::move(changes), text));
    return true;
}

// A field whose bits are no longer what the step left (or, for a redo, what it found) was changed
// since by the level window, which shares the level, or by another program whose change was read:
// it is left as it is, and its level named as passed over.
QStringList PackModel::put(const std::vector<FieldChange> &changes, bool after)
{
    int first = rowCount();
    int last = -1;
    int lastColumn = 0;
    bool lookAgain = false;
    QStringList passed;
    QStringList kept;
    LevelHeader record;
    std::bitset<FieldCount> fields;
    bool keptAny = false;
    int r = -1;
    for (size_t i = 0; i < changes.size(); ++i) {
        const FieldChange &change = changes[i];
        if (i == 0 || change.name != changes[i - 1].name) {
            r = rowOfName(change.name);
            if (r < 0 || !m_rows[size_t(r)].editable())
                passed.append(FileName::readable(change.name));
            else
                record = current(m_rows[size_t(r)]);
            fields.reset();
            keptAny = false;
        }
        if (r < 0 || !m_rows[size_t(r)].editable())
            continue;
        const Field &field = Fields[change.field];
        if (Rules::storedBits(record, field) != (after ? change.before : change.after)) {
            keptAny = true;
        } else {
            Rules::putStoredBits(record, field, after ? change.after : change.before);
            fields.set(change.field);
        }
        if (i + 1 < changes.size() && changes[i + 1].name == change.name)
            continue;
        if (keptAny)
            kept.append(FileName::readable(change.name));
        Row &row = m_rows[size_t(r)];
        if (row.shared) {
            m_shared->takeFields(record, fields);
            continue;
        }
        if (record == row.file.recordOnDisk()) {
            row.edited.reset();
            lookAgain = lookAgain || row.changedOnDisk;
        } else {
            row.edited = std::make_unique<LevelHeader>(record);
        }
        first = std::min(first, r);
        last = std::max(last, r);
        lastColumn = std::max(lastColumn, columnOfField(change.field));
    }
    if (last >= 0)
        emit dataChanged(index(first, 0), index(last, lastColumn));
    linkedRowsChanged();
    countUnsaved();
    if (lookAgain && m_watcher)
        m_watcher->schedule();
    if (!passed.isEmpty())
        emit passedOver(passed, !after);
    if (!kept.isEmpty())
        emit keptChanges(kept, !after);
    return passed + kept;
}
