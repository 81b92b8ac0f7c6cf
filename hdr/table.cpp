// SPDX-License-Identifier: MIT
#include "table.h"

#include "filename.h"
#include "levelheader.h"
#include "rules.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

using FieldText::Change;

// The name of the file's column in a CSV header, matched there without regard to case, and the key
// that holds each JSON row's file name, matched exactly.
const QString FileColumn = QStringLiteral("file");

QString keyText(int field)
{
    // A field's key as Qt text for error messages, its bytes taken as Latin-1.
    return QString::fromLatin1(Fields[field].key.data(), qsizetype(Fields[field].key.size()));
}

// The value of a table's cell: as set takes it, or for a whole-byte field any byte, which apply
// only keeps where the file holds it already, so that a row show wrote goes back unchanged.
std::optional<int> cellValue(int field, QStringView text, QString &error)
{
    // Whatever set accepts comes back first. Failing that, a non-bit field takes one to three
    // ASCII digits up to 255, even outside the range set allows. So for a field whose limit is
    // below 200, "200" is kept, while "256" or "1000" fails with parseValue's message still in
    // error. A cleared error marks the fallback's success.
    if (const std::optional<int> value = FieldText::parseValue(field, text, error))
        return value;
    if (Fields[field].isBit() || text.isEmpty() || text.size() > 3
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    if (const int n = text.toInt(); n <= 255) {
        error.clear();
        return n;
    }
    return std::nullopt;
}

// A file name of a CSV table with each \xFF form (a byte that is not UTF-8, as show writes it)
// back to the byte it stands for.
QString csvName(QStringView cell)
{
    QString name;
    name.reserve(cell.size());
    for (qsizetype i = 0; i < cell.size(); ++i) {
        bool ok = false;
        // A backslash, x and two hex digits naming a byte from 0x80 up becomes the lone surrogate
        // 0xDC00 plus that byte: \xE9 becomes U+DCE9, and i skips the three characters after the
        // backslash. \x41, or \x with no hex digits, stays as written, character by character.
        const int byte = cell.mid(i, 2) == u"\\x" ? cell.mid(i + 2, 2).toInt(&ok, 16) : -1;
        if (ok && byte >= 0x80 && cell.mid(i + 2, 2).size() == 2) {
            name += QChar(0xDC00 + byte);
            i += 3;
        } else {
            name += cell[i];
        }
    }
    return name;
}

// Where the rows of a table go, their file names checked: present, and each named once.
class RowList
{
public:
    explicit RowList(const QString &folder)
        : m_folder(folder)
    {
    }

    // Adds a row for the file named, or sets error when there is no name or it was named before.
    bool add(const QString &name, int number, const QString &where, QList<Change> changes, QString &error)
    {
        if (name.isEmpty()) {
            error = QStringLiteral("%1: no file name").arg(where);
            return false;
        }
        // A name starting with '/' is kept as it is; others are joined to the folder by plain
        // concatenation, so the folder has to end in a separator. Duplicates are found on the
        // joined path, so with folder "/lv/" the names "a.hdr" and "/lv/a.hdr" clash.
        const QString file = m_folder.isEmpty() || name.startsWith(u'/') ? name : m_folder + name;
        if (const auto seen = m_numbers.constFind(file); seen != m_numbers.constEnd()) {
            error = QStringLiteral("%1: \"%2\" is in row %3 already").arg(where, name).arg(*seen);
            return false;
        }
        // m_numbers keeps the first row of each path, for the message of a later clash.
        m_numbers.insert(file, number);
        m_rows.append(Table::Row{file, number, std::move(changes)});
        return true;
    }

    QList<Table::Row> &rows() { return m_rows; }

private:
    QString m_folder;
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
        // A false return with error left empty means the text ran out. Each call consumes one
        // record and its line end, so text ending in a line break yields no final empty record,
        // while a blank line yields one empty cell.
        cells.clear();
        if (m_at >= m_text.size())
            return false;
        // The count rises once per record, not per line, so a quoted cell spanning lines keeps one
        // row number.
        ++m_record;
        for (;;) {
            QString cell;
            if (m_at < m_text.size() && m_text[m_at] == u'"') {
                const int opened = m_record;
                for (++m_at;; ++m_at) {
                    if (m_at >= m_text.size()) {
                        error = QStringLiteral("row %1: a quoted cell is not closed").arg(opened);
                        return false;
                    }
                    if (m_text[m_at] == u'"') {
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
                // After a closing quote only a comma, a line end or the end of text may follow;
                // "a"b fails here.
                if (m_at < m_text.size() && m_text[m_at] != u',' && !atLineEnd()) {
                    error = QStringLiteral("row %1, column %2: text after the closing quote")
                                .arg(m_record)
                                .arg(cells.size() + 1);
                    return false;
                }
            } else {
                const qsizetype start = m_at;
                while (m_at < m_text.size() && m_text[m_at] != u',' && !atLineEnd())
                    ++m_at;
                cell = m_text.mid(start, m_at - start).toString();
            }
            cells.append(cell);
            if (m_at >= m_text.size())
                return true;
            if (m_text[m_at] == u',') {
                ++m_at;
                continue;
            }
            // CR LF counts as one line end; a CR or an LF alone also ends a record.
            m_at += m_text[m_at] == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n' ? 2 : 1;
            return true;
        }
    }

    // The number of the record last read, the first being 1.
    int record() const { return m_record; }

private:
    bool atLineEnd() const { return m_text[m_at] == u'\n' || m_text[m_at] == u'\r'; }

    // A view: the text passed in must outlive the reader.
    QStringView m_text;
    // The index of the next character to read.
    qsizetype m_at = 0;
    int m_record = 0;
};

std::optional<QList<Table::Row>> readCsv(QStringView text, const QString &folder, QString &error)
{
    CsvReader reader(text);
    QStringList cells;
    if (!reader.next(cells, error)) {
        // An empty text gives no record and no error, hence this message.
        if (error.isEmpty())
            error = QStringLiteral("row 1: no header line (file, then the keys)");
        return std::nullopt;
    }
    // The field of each column after the header line, -1 for the file's.
    QList<int> columns;
    QList<int> seen(FieldCount, 0);
    for (qsizetype c = 0; c < cells.size(); ++c) {
        const QString name = cells.at(c).trimmed();
        const QString where = QStringLiteral("row 1, column %1").arg(c + 1);
        int field = -1;
        // Any column but file must name a known key; fieldOfKey leaves the reason in error.
        if (name.compare(FileColumn, Qt::CaseInsensitive) != 0) {
            field = FieldText::fieldOfKey(name, error);
            if (field < 0) {
                error = where + QLatin1StringView(": ") + error;
                return std::nullopt;
            }
        }
        // The file column's -1 is checked too, so a second file column is refused as well as a
        // repeated key.
        if (const int before = columns.indexOf(field); before >= 0) {
            error = QStringLiteral("%1: \"%2\" is column %3 already").arg(where, name).arg(before + 1);
            return std::nullopt;
        }
        columns.append(field);
    }
    const qsizetype fileColumn = columns.indexOf(-1);
    if (fileColumn < 0) {
        error = QStringLiteral("row 1: no column \"file\"");
        return std::nullopt;
    }

    RowList rows(folder);
    QString broken;
    // broken takes only the reader's message, so that the end of the text (false, broken empty) is
    // told from a malformed record, while error stays free for the cells' messages.
    while (reader.next(cells, broken)) {
        const int row = reader.record();
        // Blank lines and rows of commas only are skipped, but their record numbers still count,
        // so later messages name rows as the text numbers them.
        if (std::all_of(cells.begin(), cells.end(), [](const QString &cell) { return cell.isEmpty(); }))
            continue;
        if (cells.size() != columns.size()) {
            error = QStringLiteral("row %1: %2 cells, but the header line has %3")
                        .arg(row)
                        .arg(cells.size())
                        .arg(columns.size());
            return std::nullopt;
        }
        QList<Change> changes;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const int field = columns.at(c);
            const QStringView cell = QStringView(cells.at(c)).trimmed();
            // An empty cell leaves that field as the file has it; the file column goes to rows.add
            // instead.
            if (field < 0 || cell.isEmpty())
                continue;
            const std::optional<int> value = cellValue(field, cell, error);
            if (!value) {
                error = QStringLiteral("row %1, column %2: %3").arg(row).arg(keyText(field), error);
                return std::nullopt;
            }
            changes.append(Change{field, *value});
        }
        const QString where = QStringLiteral("row %1, column file").arg(row);
        // The file cell is not trimmed, only its \x forms decoded.
        if (!rows.add(csvName(cells.at(fileColumn)), row, where, std::move(changes), error))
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
    if (value.isString())
        return cellValue(field, value.toString(), error);
    if (value.isBool() && f.isBit())
        return value.toBool() ? 1 : 0;
    // Numbers are taken only for non-bit fields, and only whole ones from 0 to 255. They go
    // through cellValue as text, so the same ranges apply as in CSV: 12.0 becomes "12", while 12.5
    // or -1 fall through to the message below.
    if (value.isDouble() && !f.isBit()) {
        const double n = value.toDouble();
        if (n >= 0 && n <= 255 && n == double(int(n)))
            return cellValue(field, QString::number(int(n)), error);
    }
    // The refused value is written into the message: a bool as true or false, a number as Qt
    // prints it, an array or object by its kind.
    const QString text = value.isBool()     ? QString::fromLatin1(value.toBool() ? "true" : "false")
                         : value.isDouble() ? QString::number(value.toDouble())
                                            : QString::fromLatin1(value.isArray() ? "an array" : "an object");
    error = f.isBit() ? QStringLiteral("%1 takes true or false, not %2").arg(keyText(field), text)
                      : QStringLiteral("%1 takes a number from %2 to %3, not %4")
                            .arg(keyText(field))
                            .arg(f.low)
                            .arg(f.high)
                            .arg(text);
    return std::nullopt;
}

std::optional<QList<Table::Row>> readJson(const QByteArray &bytes, const QString &folder, QString &error)
{
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parsed);
    if (document.isNull()) {
        error = QStringLiteral("not JSON: %1 at byte %2").arg(parsed.errorString()).arg(parsed.offset + 1);
        return std::nullopt;
    }
    // A lone object is one row; a top-level array lists rows, numbered by position from 1.
    const QJsonArray array = document.isArray() ? document.array() : QJsonArray{document.object()};
    RowList rows(folder);
    for (qsizetype n = 0; n < array.size(); ++n) {
        const int row = int(n + 1);
        const QJsonObject object = array.at(n).toObject();
        const QJsonValue file = object.value(FileColumn);
        // toObject gives an empty object for a non-object, whose file is undefined, so both tests
        // catch it.
        if (!array.at(n).isObject() || !file.isString()) {
            error = QStringLiteral("row %1: not an object with a \"file\" name").arg(row);
            return std::nullopt;
        }
        const QJsonValue fields = object.value(u"fields");
        // A missing fields key means a row without changes.
        if (!fields.isUndefined() && !fields.isObject()) {
            error = QStringLiteral("row %1, key fields: not an object of keys and values").arg(row);
            return std::nullopt;
        }
        QList<Change> changes;
        const QJsonObject values = fields.toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            const QString where = QStringLiteral("row %1, key %2: ").arg(row).arg(it.key());
            const int field = FieldText::fieldOfKey(it.key(), error);
            // A null value changes nothing. An unknown key, or a value jsonValue refuses, ends the
            // read with the key in the message.
            const std::optional<int> value =
                field < 0 || it.value().isNull() ? std::nullopt : jsonValue(field, it.value(), error);
            if (field < 0 || (!value && !it.value().isNull())) {
                error = where + error;
                return std::nullopt;
            }
            if (value)
                changes.append(Change{field, *value});
        }
        // Changes are put in field order, whatever order the object's keys came in.
        std::sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) { return a.field < b.field; });
        if (!rows.add(file.toString(), row, QStringLiteral("row %1, key file").arg(row), std::move(changes), error))
            return std::nullopt;
    }
    return std::move(rows.rows());
}

} // namespace

namespace Table {

void appendCsvHeader(std::string &out)
{
    out += "file";
    // Columns follow FieldText::Order, as appendCsvRow writes them; readCsv matches columns by
    // name, so a table with its columns reordered reads the same.
    for (int i : FieldText::Order) {
        out += ',';
        out += Fields[i].key;
    }
    // Lines end in CRLF, as RFC 4180 writes them.
    out += "\r\n";
}

void appendCsvRow(std::string &out, const QString &path, const LevelHeader &header)
{
    const QByteArray name = FileName::readable(path).toUtf8();
    const std::string_view text(name.constData(), size_t(name.size()));
    // The name is quoted only when it holds a comma, quote or line break, with each quote doubled:
    // a"b,c is written "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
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
        const int value = Rules::value(header, f);
        // On/off fields are written as on or off, the others as numbers.
        if (FieldText::isOnOff(f))
            out += value ? "on" : "off";
        else
            FieldText::appendNumber(out, value);
    }
    out += "\r\n";
}

std::optional<QList<Row>> read(const QByteArray &bytes, Format format, const QString &folder, QString &error)
{
    QString text = FileName::fromNative(bytes);
    // A leading byte-order mark is dropped before the format is judged.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    if (format == Format::ByContent) {
        const auto first = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
        // By content: JSON when the first non-space character is [ or {, CSV otherwise, including
        // empty text, which then fails for want of a header line.
        format = first != text.cend() && (*first == u'[' || *first == u'{') ? Format::Json : Format::Csv;
    }
    if (format == Format::Json)
        return readJson(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes, folder, error);
    return readCsv(text, folder, error);
}

} // namespace Table
