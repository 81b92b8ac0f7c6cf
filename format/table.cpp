// SPDX-License-Identifier: MIT
#include "table.h"

#include "filename.h"
#include "levelheader.h"
#include "rules.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using FieldText::Change;
using Table::cellValue;

// Matched case-insensitively, after trimming, against a CSV header cell, but looked up exactly as
// a JSON key.
const QString FileColumn = QStringLiteral("file");

// Builds the key from its stored characters and size, read as Latin-1, for messages.
QString keyText(int field)
{
    return QString::fromLatin1(Fields[field].key.data(), qsizetype(Fields[field].key.size()));
}

// Where the rows of a table go, their file names checked: present, without a NUL byte, each named
// once, and with headersOnly a level header's.
class RowList
{
public:
    RowList(const QString &folder, bool headersOnly)
        : m_folder(folder)
        , m_headersOnly(headersOnly)
    {
    }

    // Adds a row for the file named, or sets error when the name is refused.
    bool add(const QString &name, int number, const QString &where, QList<Change> changes, QString &error)
    {
        // The checks run in order, so a name that breaks several rules reports only the first:
        // empty, NUL, not a header, repeated.
        if (name.isEmpty()) {
            error = QCoreApplication::translate("Table", "%1: no file name").arg(where);
            return false;
        }
        if (name.contains(QChar(0))) {
            error = QCoreApplication::translate("Table", "%1: \"%2\" holds a NUL byte, which no file name can")
                        .arg(where, FileName::readable(name));
            return false;
        }
        // Tested on the name as given, before it is joined to the folder.
        if (m_headersOnly && !FileName::isLevelHeader(name)) {
            error = QCoreApplication::translate(
                        "Table", "%1: \"%2\" is no level header (LEVL*.HDR); apply writes only those, unless "
                                 "given --any-file")
                        .arg(where, FileName::readable(name));
            return false;
        }
        // A name starting with '/' is kept whole. Others get the folder prepended by plain
        // concatenation with no separator added, so folder "in/" and name "a" give "in/a".
        const QString file = m_folder.isEmpty() || name.startsWith(u'/') ? name : m_folder + name;
        // Repeats are found on the joined path, compared exactly. "a.hdr" and "/d/a.hdr" clash
        // when folder is "/d/", while names that differ only in case do not.
        if (const auto seen = m_numbers.constFind(file); seen != m_numbers.constEnd()) {
            error = QCoreApplication::translate("Table", "%1: \"%2\" is in row %3 already")
                        .arg(where, FileName::readable(name), QString::number(*seen));
            return false;
        }
        // The row number is kept so that a later repeat can name the row where the file first
        // appeared.
        m_numbers.insert(file, number);
        m_rows.append(Table::Row{file, name, number, std::move(changes)});
        return true;
    }

    // Returned by reference so that the caller can move the rows out once reading is done.
    QList<Table::Row> &rows() { return m_rows; }

private:
    QString m_folder;
    bool m_headersOnly;
    QHash<QString, int> m_numbers;
    QList<Table::Row> m_rows;
};

// Splits CSV text into its records as RFC 4180 writes them: cells between commas, a quoted cell
// holding commas, doubled quotes and line breaks, lines ending in CRLF or LF.
class CsvReader
{
public:
    explicit CsvReader(QStringView text)
        : m_text(text)
    {
    }

    // The next record's cells; false at the end or on a mistake (error then says which).
    bool next(QStringList &cells, QString &error)
    {
        cells.clear();
        // Empty text, or text fully consumed after a final line break, gives false with error left
        // empty, which callers read as the plain end.
        if (m_at >= m_text.size())
            return false;
        // Counted per record, not per line: a quoted line break does not raise the count.
        ++m_record;
        for (;;) {
            QString cell;
            if (m_at < m_text.size() && m_text[m_at] == u'"') {
                // The record the quote opened in, which is where an unclosed-quote error points.
                const int opened = m_record;
                for (++m_at;; ++m_at) {
                    if (m_at >= m_text.size()) {
                        error = QCoreApplication::translate("Table", "row %1: a quoted cell is not closed").arg(opened);
                        return false;
                    }
                    if (m_text[m_at] == u'"') {
                        // A doubled quote inside a quoted cell is one literal quote, so "a""b"
                        // reads as a"b.
                        if (m_at + 1 < m_text.size() && m_text[m_at + 1] == u'"') {
                            cell += u'"';
                            ++m_at;
                            continue;
                        }
                        ++m_at;
                        break;
                    }
                    cell += m_text[m_at];
                }
                // After the closing quote only a comma, a line end or the end of text may follow,
                // so "a"x is refused.
                if (m_at < m_text.size() && m_text[m_at] != u',' && !atLineEnd()) {
                    error = QCoreApplication::translate("Table", "row %1, column %2: text after the closing quote")
                                .arg(m_record)
                                .arg(cells.size() + 1);
                    return false;
                }
            } else {
                // An unquoted cell runs to the next comma or line end; a quote inside it, as in
                // a"b, is kept literally.
                const qsizetype start = m_at;
                while (m_at < m_text.size() && m_text[m_at] != u',' && !atLineEnd())
                    ++m_at;
                cell = m_text.mid(start, m_at - start).toString();
            }
            cells.append(cell);
            // Text with no final line break still ends its last record here.
            if (m_at >= m_text.size())
                return true;
            if (m_text[m_at] == u',') {
                ++m_at;
                continue;
            }
            // CR followed by LF is taken as one break, and a lone CR or LF is one break too, so
            // CRLF never yields an empty record in between.
            m_at += m_text[m_at] == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n' ? 2 : 1;
            return true;
        }
    }

    // The number of the record last read, the first being 1.
    int record() const { return m_record; }

private:
    bool atLineEnd() const { return m_text[m_at] == u'\n' || m_text[m_at] == u'\r'; }

    QStringView m_text;
    qsizetype m_at = 0;
    int m_record = 0;
};

std::optional<QList<Table::Row>> readCsv(QStringView text, const QString &folder, bool headersOnly, QString &error)
{
    CsvReader reader(text);
    QStringList cells;
    // An empty table gives no header line, while a broken first record keeps the reader's own
    // error.
    if (!reader.next(cells, error)) {
        if (error.isEmpty())
            error = QCoreApplication::translate("Table", "row 1: no header line (file, then the keys)");
        return std::nullopt;
    }
    // The field of each column after the header line, -1 for the file's.
    QList<int> columns;
    QList<int> seen(FieldCount, 0);
    // Header cells are trimmed. Every cell but "file" must be a known key, and fieldOfKey's error
    // is prefixed with the cell's row and column.
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const QString name = cells.at(c).trimmed();
        const QString where = QCoreApplication::translate("Table", "row 1, column %1").arg(c + 1);
        int field = -1;
        if (name.compare(FileColumn, Qt::CaseInsensitive) != 0) {
            field = FieldText::fieldOfKey(name, error);
            if (field < 0) {
                error = where + QLatin1StringView(": ") + error;
                return std::nullopt;
            }
        }
        // A second "file" column, or two keys that name the same field, is refused because the
        // field is already in columns.
        if (const int before = columns.indexOf(field); before >= 0) {
            error = QCoreApplication::translate("Table", "%1: \"%2\" is column %3 already")
                        .arg(where, FileName::readable(name), QString::number(before + 1));
            return std::nullopt;
        }
        columns.append(field);
    }
    const qsizetype fileColumn = columns.indexOf(-1);
    if (fileColumn < 0) {
        error = QCoreApplication::translate("Table", "row 1: no column \"file\"");
        return std::nullopt;
    }

    RowList rows(folder, headersOnly);
    QString broken;
    // Rows are read until the reader stops. A stop with broken set is a CSV mistake, reported
    // after the loop.
    while (reader.next(cells, broken)) {
        const int row = reader.record();
        // Rows of only empty cells, such as a blank line or ",,,", are skipped before the cell
        // count is checked.
        if (std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.isEmpty(); }))
            continue;
        if (cells.size() != columns.size()) {
            error = QCoreApplication::translate("Table", "row %1: %2 cells, but the header line has %3")
                        .arg(row)
                        .arg(cells.size())
                        .arg(columns.size());
            return std::nullopt;
        }
        QList<Change> changes;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int field = columns.at(c);
            const QStringView cell = QStringView(cells.at(c)).trimmed();
            // The file column and empty cells give no change, so an empty cell leaves that field
            // as the file holds it.
            if (field < 0 || cell.isEmpty())
                continue;
            const std::optional<int> value = cellValue(field, cell, error);
            if (!value) {
                // cellValue's error gets the row and the column's key as a prefix, not the
                // column's number.
                error =
                    QCoreApplication::translate("Table", "row %1, column %2: %3").arg(row).arg(keyText(field), error);
                return std::nullopt;
            }
            changes.append(Change{field, *value});
        }
        const QString where = QCoreApplication::translate("Table", "row %1, column file").arg(row);
        // The file cell is not trimmed, unlike the value cells, so spaces around a name stay part
        // of it.
        const std::optional<QString> name = FileName::unescaped(cells.at(fileColumn), error);
        if (!name) {
            error = where + QLatin1StringView(": ") + error;
            return std::nullopt;
        }
        // Reading stops at the first refused name, and the rows gathered so far are dropped with
        // the list.
        if (!rows.add(*name, row, where, std::move(changes), error))
            return std::nullopt;
    }
    if (!broken.isEmpty()) {
        error = broken;
        return std::nullopt;
    }
    return std::move(rows.rows());
}

// A JSON value as a field's value: true/false for a bit field, a whole number for the others,
// or a string as set takes it.
std::optional<int> jsonValue(int field, const QJsonValue &value, QString &error)
{
    const Field &f = Fields[field];
    // A string goes through the same parsing as a CSV cell.
    if (value.isString())
        return cellValue(field, value.toString(), error);
    if (value.isBool() && f.isBit())
        return value.toBool() ? 1 : 0;
    // A whole number from 0 to 255 is turned back into its decimal text and parsed like a cell, so
    // 3 and "3" take the same path. Values such as 3.5, -1 or 300 fall through to the error.
    if (value.isDouble() && !f.isBit()) {
        const double n = value.toDouble();
        if (n >= 0 && n <= 255 && n == double(int(n)))
            return cellValue(field, QString::number(int(n)), error);
    }
    // Describes the wrong value for the message. Null never reaches here, because readJson skips
    // null values before calling.
    const QString text = value.isBool()     ? QString::fromLatin1(value.toBool() ? "true" : "false")
                         : value.isDouble() ? QString::number(value.toDouble())
                                            : QString::fromLatin1(value.isArray() ? "an array" : "an object");
    error = f.isBit() ? QCoreApplication::translate("Table", "%1 takes true or false, not %2").arg(keyText(field), text)
                      : QCoreApplication::translate("Table", "%1 takes a number from %2 to %3, not %4")
                            .arg(keyText(field))
                            .arg(f.low)
                            .arg(f.high)
                            .arg(text);
    return std::nullopt;
}

// The text of a JSON string whose quotes start at at and end before end, its escapes read.
QString jsonString(QByteArrayView json, qsizetype at, qsizetype end)
{
    // at and end are the positions of the opening and closing quotes.
    const QByteArrayView inside = json.sliced(at + 1, end - at - 1);
    // Without backslashes, the bytes between the quotes are already the text as UTF-8.
    if (!inside.contains('\\'))
        return QString::fromUtf8(inside);
    // Escapes are read by wrapping the quoted string in brackets and letting Qt parse the
    // one-element array.
    const QByteArray array = "[" + json.sliced(at, end - at + 1).toByteArray() + "]";
    return QJsonDocument::fromJson(array).array().at(0).toString();
}

// The first key that one object of a valid JSON text holds twice, and the row it is in (the top
// array's element, or 1 for one object): Qt's parser keeps only the last value of such a key, so
// that the first would be dropped unseen. Nothing when no object holds a key twice.
std::optional<std::pair<int, QString>> keyNamedTwice(QByteArrayView json)
{
    // One entry per open object or array; keys collects the keys that an object has shown so far.
    struct Level
    {
        bool object;
        bool expectingKey;
        QSet<QString> keys;
    };
    std::vector<Level> levels;
    // Rows count the top object, or each element opened directly inside the top array.
    int row = 0;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '{' || c == '[') {
            // With no level open, only '{' makes row 1; with just the top array open, each '{' or
            // '[' opened in it is the next element.
            if (levels.empty() ? c == '{' : levels.size() == 1 && !levels.front().object)
                ++row;
            // An object starts out expecting a key; an array never does.
            levels.push_back({c == '{', c == '{', {}});
        } else if (c == '}' || c == ']') {
            if (!levels.empty())
                levels.pop_back();
        } else if (c == ',' && !levels.empty() && levels.back().object) {
            levels.back().expectingKey = true;
        } else if (c == '"') {
            qsizetype end = i + 1;
            // The scan steps over a backslash and the character after it, so an escaped quote does
            // not end the string. Braces and commas inside strings are jumped over along with it.
            while (end < json.size() && json[end] != '"')
                end += json[end] == '\\' ? 2 : 1;
            if (!levels.empty() && levels.back().expectingKey) {
                const QString key = jsonString(json, i, end);
                if (levels.back().keys.contains(key))
                    return std::pair{row, key};
                levels.back().keys.insert(key);
                levels.back().expectingKey = false;
            }
            i = end;
        }
    }
    return std::nullopt;
}

// A JSON file name that holds a lone surrogate other than U+DC80..U+DCFF, which stands for no byte:
// the error that says so, else empty.
QString loneSurrogate(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // A high surrogate followed by a low one is a real character, and both are skipped.
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        // Any other surrogate is refused unless FileName::byteAt maps it to a byte.
        if (QChar::isSurrogate(c) && FileName::byteAt(name, i) < 0)
            return QCoreApplication::translate("Table", "\\u%1 stands for no byte of a name (\\udc80 to \\udcff do)")
                .arg(int(c), 4, 16, QLatin1Char('0'));
    }
    return {};
}

std::optional<QList<Table::Row>> readJson(const QByteArray &bytes, const QString &folder, bool headersOnly,
                                          QString &error)
{
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    // The parser's offset counts from 0, and the message adds 1.
    if (document.isNull()) {
        error = QCoreApplication::translate("Table", "not JSON: %1 at byte %2")
                    .arg(parsed.errorString())
                    .arg(parsed.offset + 1);
        return std::nullopt;
    }
    // Run only after parsing succeeded, since the scan relies on the text being valid JSON.
    if (const auto twice = keyNamedTwice(bytes)) {
        error = QCoreApplication::translate("Table", "row %1, key %2: given twice in one object")
                    .arg(QString::number(twice->first), FileName::readable(twice->second));
        return std::nullopt;
    }
    // A single top object is read as a one-row table.
    const QJsonArray array = document.isArray() ? document.array() : QJsonArray{document.object()};
    RowList rows(folder, headersOnly);
    for (qsizetype n = 0; n < array.size(); ++n) {
        const int row = int(n + 1);
        const QJsonObject object = array.at(n).toObject();
        const QJsonValue file = object.value(FileColumn);
        // toObject gives an empty object for a non-object element, so isObject is tested as well;
        // a missing or non-string file is refused the same way.
        if (!array.at(n).isObject() || !file.isString()) {
            error = QCoreApplication::translate("Table", "row %1: not an object with a \"file\" name").arg(row);
            return std::nullopt;
        }
        // A row without "fields" is allowed and makes no changes; keys other than file and fields
        // are not read.
        const QJsonValue fields = object.value(u"fields");
        if (!fields.isUndefined() && !fields.isObject()) {
            error =
                QCoreApplication::translate("Table", "row %1, key fields: not an object of keys and values").arg(row);
            return std::nullopt;
        }
        QList<Change> changes;
        QHash<int, QString> given;
        const QJsonObject values = fields.toObject();
        // QJsonObject iterates its keys in sorted order, which sets the order of the checks and
        // decides which error comes first.
        for (auto it = values.begin(); it != values.end(); ++it) {
            const QString where = QCoreApplication::translate("Table", "row %1, key %2: ")
                                      .arg(QString::number(row), FileName::readable(it.key()));
            const int field = FieldText::fieldOfKey(it.key(), error);
            // Two different keys that fieldOfKey maps to one field are refused, naming whichever
            // key came first in iteration.
            if (field >= 0 && given.contains(field)) {
                error = where
                        + QCoreApplication::translate("Table", "the same key as \"%1\", given already")
                              .arg(FileName::readable(given.value(field)));
                return std::nullopt;
            }
            given.insert(field, it.key());
            // A null value makes no change, as an empty CSV cell does; an unknown key still fails
            // even when its value is null.
            const std::optional<int> value =
                field < 0 || it.value().isNull() ? std::nullopt : jsonValue(field, it.value(), error);
            if (field < 0 || (!value && !it.value().isNull())) {
                error = where + error;
                return std::nullopt;
            }
            if (value)
                changes.append(Change{field, *value});
        }
        // Sorted by field index, so the order of the changes no longer follows the sorted key
        // spelling.
        std::sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) { return a.field < b.field; });
        const QString where = QCoreApplication::translate("Table", "row %1, key file").arg(row);
        // The JSON name is used without FileName::unescaped, so only its lone surrogates are
        // checked here.
        if (const QString lone = loneSurrogate(file.toString()); !lone.isEmpty()) {
            error = where + QLatin1StringView(": ") + lone;
            return std::nullopt;
        }
        if (!rows.add(file.toString(), row, where, std::move(changes), error))
            return std::nullopt;
    }
    return std::move(rows.rows());
}

} // namespace

namespace Table {

void appendCsvHeader(std::string &out)
{
    // Header cells are the bare keys, unquoted, and lines end in CRLF.
    out += "file";
    for (int i : FieldText::Order) {
        out += ',';
        out += Fields[i].key;
    }
    out += "\r\n";
}

void appendCsvRow(std::string &out, const QString &path, const LevelHeader &header)
{
    QString cell = FileName::escaped(path);
    // Example: a name -a.hdr is written as \x2Da.hdr, the character's hex code in upper case.
    if (!cell.isEmpty() && QStringView(u"=+-@").contains(cell.front()))
        cell.replace(0, 1, QStringLiteral("\\x") + QString::number(cell.front().unicode(), 16).toUpper());
    const QByteArray name = cell.toUtf8();
    const std::string_view text(name.constData(), size_t(name.size()));
    // Quotes are added only around a cell holding a comma or a quote, with each quote inside
    // doubled; otherwise the UTF-8 bytes go in as they are.
    if (text.find_first_of(",\"") == std::string_view::npos) {
        out += text;
    } else {
        out += '"';
        for (char c : text) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    for (int i : FieldText::Order) {
        const Field &f = Fields[i];
        out += ',';
        // Values are written as stored: an on/off field as on or off, every other field as its
        // number.
        const int value = Rules::value(header, f);
        if (FieldText::isOnOff(f))
            out += value ? "on" : "off";
        else
            FieldText::appendNumber(out, value);
    }
    out += "\r\n";
}

std::optional<QList<Row>> read(const QByteArray &bytes, Format format, const QString &folder, bool headersOnly,
                               QString &error)
{
    // A leading U+FEFF is dropped so that it neither hides a leading bracket nor ends up in the
    // first CSV header cell.
    QString text = FileName::fromNative(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (format == Format::ByContent) {
        // Detection skips leading white space, so spaces followed by '[' are read as JSON. An
        // empty file is read as CSV and fails for its missing header line.
        const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
        format = first != text.cend() && (*first == u'[' || *first == u'{') ? Format::Json : Format::Csv;
    }
    if (format == Format::Json)
        return readJson(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes, folder, headersOnly, error);
    return readCsv(text, folder, headersOnly, error);
}

std::optional<int> cellValue(int field, QStringView text, QString &error)
{
    // parseValue's error is kept when every fallback fails, so the message says what set takes.
    if (const std::optional<int> value = FieldText::parseValue(field, text, error))
        return value;
    if (Fields[field].kind == FieldKind::Landscape) {
        if (const std::optional<int> scheme = Rules::landscapeOfLabel(text)) {
            // Cleared, because parseValue set it before failing.
            error.clear();
            return scheme;
        }
    }
    // Only whole-byte fields get this last fallback, and only for one to three plain digits: "200"
    // passes, while "+5", "1000" and an empty cell do not.
    if (Fields[field].isBit() || text.isEmpty() || text.size() > 3
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // Example: "300" has three digits but is above 255, so the result is none, with parseValue's
    // error kept.
    if (const int n = text.toInt(); n <= 255) {
        error.clear();
        return n;
    }
    return std::nullopt;
}

int readAll(int fd, QByteArray &bytes, qint64 limit)
{
    struct stat status = {};
    // A regular file larger than limit is refused from fstat alone, before any read; pipes and
    // other files are checked as they are read.
    if (limit >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > limit)
        return EFBIG;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A read that a signal cut short is retried.
        if (n < 0 && errno == EINTR)
            continue;
        // A read of 0 is the end of the file and returns 0; a negative result returns errno, with
        // what was read before left in bytes.
        if (n <= 0)
            return n < 0 ? errno : 0;
        // Checked before appending, so bytes never grows past limit; on EFBIG it holds the chunks
        // read before.
        if (limit >= 0 && bytes.size() + n > limit)
            return EFBIG;
        bytes.append(buffer, n);
    }
}

bool change(const QList<Change> &changes, const LevelHeader &before, LevelHeader &after, QString &error)
{
    for (const Change &change : changes) {
        const Field &f = Fields[change.field];
        // Compared with before, not after, so each change is checked against what the file held.
        const int stored = Rules::value(before, f);
        // A value equal to the stored one is skipped before the range check, so a byte outside
        // low..high that the file already holds passes through unchanged.
        if (change.value == stored)
            continue;
        // Example: with a range of 0 to 7 and 200 stored, a cell of 200 is skipped but 201 stops
        // the row with this error.
        if (change.value < f.low || change.value > f.high) {
            error = QCoreApplication::translate(
                        "Table", "%1 is %2 here, and the table's %3 is outside %4 to %5; nothing written")
                        .arg(keyText(change.field))
                        .arg(stored)
                        .arg(change.value)
                        .arg(f.low)
                        .arg(f.high);
            return false;
        }
        // Changes are written in list order, and writes made before a failure stay in after.
        Rules::write(after, f, change.value);
    }
    return true;
}

} // namespace Table
