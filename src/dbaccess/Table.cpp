/*
 * Stores a result column by column. Each ColumnStore holds one Cell and one null flag per row, and
 * text and blob values live in per-column pools that cells index. value and setValue convert
 * between QVariant and cells by the column's DataType. setInteger, setDouble and setUtf8 write
 * typed cells directly where the type allows and fall back to setValue otherwise. appendRow adds a
 * null row to every column, so a row exists before any of its cells is written.
 */
#include "Table.h"

#include "DateText.h"
#include "DbError.h"

namespace dbaccess {

namespace {

// 24 × 60 × 60 × 1000 milliseconds.
constexpr qint64 msPerDay = 86400000;

// Dates are kept as naive wall-clock milliseconds (Julian day and time of day), so no time
// zone rule can move a stored date.
qint64 toNaiveMs(const QDateTime& value) {
    // Julian day 2 at 00:00:01 gives 2 × 86400000 + 1000 = 172801000.
    return value.date().toJulianDay() * msPerDay + value.time().msecsSinceStartOfDay();
}

QDateTime fromNaiveMs(qint64 ms) {
    // The inverse split: 172801000 / 86400000 is day 2, and the remainder 1000 is one second past
    // midnight.
    return QDateTime(QDate::fromJulianDay(ms / msPerDay),
                     QTime::fromMSecsSinceStartOfDay(int(ms % msPerDay)));
}

// The naive milliseconds of a stored date, "YYYY-MM-DD HH:MM:SS" in ASCII; nothing for any
// other text. Read from the bytes, without building a date-time that a time zone could move.
std::optional<qint64> naiveMsOfDbDate(QByteArrayView text) {
    static constexpr char shape[] = "0000-00-00 00:00:00";
    // sizeof counts the terminating NUL, hence the -1: exactly 19 bytes are accepted.
    if (text.size() != qsizetype(sizeof shape - 1))
        return std::nullopt;
    int parts[6] = {};
    int part = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A separator moves on to the next field; a digit adds to the current one, so "12" builds
        // 1 × 10 + 2 = 12.
        if (shape[i] != '0') {
            if (c != shape[i])
                return std::nullopt;
            // The shape has five separators, so part runs from 0 to 5 and never passes parts[5].
            ++part;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        } else {
            parts[part] = parts[part] * 10 + (c - '0');
        }
    }
    const QDate date(parts[0], parts[1], parts[2]);
    const QTime time(parts[3], parts[4], parts[5]);
    // Fields in shape but out of range, such as month 13 or minute 60, give nothing.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return date.toJulianDay() * msPerDay + time.msecsSinceStartOfDay();
}

QDateTime toDateTime(const QVariant& value) {
    // A QDateTime is taken as it is, a QDate at midnight, and stored text through fromDbDateText.
    // Anything else goes through Qt's own conversion, which may give an invalid date that setValue
    // then refuses.
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (auto parsed = fromDbDateText(value.toString()))
        return *parsed;
    return value.toDateTime();
}

} // namespace

Table::Table(QVector<ColumnInfo> columns) : m_columns(std::move(columns)) {
    // One store per column, each with no rows until appendRow.
    m_stores.resize(size_t(m_columns.size()));
}

int Table::columnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        // The first case-insensitive match wins; no match gives -1, which DataSet::findField tests
        // for.
        if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void Table::setColumnType(int column, DataType type, int size) {
    // Only the column description changes. Cells already written are read under the new type from
    // then on.
    m_columns[column].type = type;
    m_columns[column].size = size;
}

void Table::setColumnProviderFlags(int column, ProviderFlags flags) {
    m_columns[column].providerFlags = flags;
}

void Table::setColumnRequired(int column, bool required) {
    m_columns[column].required = required;
}

int Table::appendRow() {
    for (ColumnStore& store : m_stores) {
        // Cell{0} zeroes the cell; the row stays null until a setter clears the flag.
        store.cells.push_back(Cell{0});
        store.nulls.push_back(true);
    }
    // Returns the new row's index: on an empty table it returns 0, and the row count becomes 1.
    return m_rowCount++;
}

void Table::reserveRows(int rows) {
    for (ColumnStore& store : m_stores) {
        store.cells.reserve(size_t(rows));
        store.nulls.reserve(size_t(rows));
    }
}

bool Table::isNull(int row, int column) const {
    return m_stores[size_t(column)].nulls[size_t(row)];
}

QVariant Table::value(int row, int column) const {
    const ColumnStore& store = m_stores[size_t(column)];
    if (store.nulls[size_t(row)])
        return QVariant();
    const Cell cell = store.cells[size_t(row)];
    // Which part of the cell is read depends only on the column's type, the same choice setValue
    // made when writing it.
    switch (m_columns[column].type) {
    case DataType::Integer:
        return cell.integer;
    case DataType::Float:
        return cell.number;
    case DataType::Date:
    case DataType::DateTime:
        return fromNaiveMs(cell.integer);
    case DataType::Blob:
        return store.blobs[cell.pooled];
    case DataType::Text:
    case DataType::Unknown:
        return store.texts[cell.pooled];
    }
    return QVariant();
}

qint32 Table::pooledIndex(ColumnStore& store, const QVariant& value, DataType type) {
    if (type == DataType::Blob) {
        // Blobs are appended each time and never shared. Texts are shared through textIndex:
        // writing "abc" to three rows stores it once, and all three cells hold the same index.
        store.blobs.append(value.toByteArray());
        return qint32(store.blobs.size() - 1);
    }
    const QString text = value.toString();
    const auto found = store.textIndex.constFind(text);
    if (found != store.textIndex.constEnd())
        return *found;
    store.texts.append(text);
    const qint32 index = qint32(store.texts.size() - 1);
    store.textIndex.insert(text, index);
    return index;
}

void Table::setValue(int row, int column, const QVariant& value) {
    ColumnStore& store = m_stores[size_t(column)];
    if (value.isNull()) {
        // Only the flag is set. The old cell stays and no pool entry is removed.
        store.nulls[size_t(row)] = true;
        return;
    }
    Cell cell{0};
    switch (m_columns[column].type) {
    case DataType::Integer:
        cell.integer = value.toLongLong();
        break;
    case DataType::Float:
        cell.number = value.toDouble();
        break;
    case DataType::Date:
    case DataType::DateTime: {
        // A date column holding anything but a date (a damaged or hand-edited file) is
        // refused: the arithmetic of an invalid date would give a date nobody stored.
        const QDateTime date = toDateTime(value);
        // This throws before anything in the row changes, so the cell keeps its previous value and
        // null flag.
        if (!date.isValid())
            throw DbError(QStringLiteral("A coluna %1 tem um valor que não é uma data: \"%2\"")
                              .arg(m_columns[column].name, value.toString().left(40)));
        cell.integer = toNaiveMs(date);
        break;
    }
    case DataType::Text:
    case DataType::Blob:
    case DataType::Unknown:
        cell.pooled = pooledIndex(store, value, m_columns[column].type);
        break;
    }
    // The cell and flag are written only after every conversion succeeded.
    store.cells[size_t(row)] = cell;
    store.nulls[size_t(row)] = false;
}

void Table::setInteger(int row, int column, qint64 value) {
    Cell cell{0};
    switch (m_columns[column].type) {
    case DataType::Integer:
        cell.integer = value;
        break;
    case DataType::Float:
        cell.number = double(value);
        break;
    default:
        // Other column types take the QVariant route; a text column then pools the number's text,
        // so 42 becomes "42".
        setValue(row, column, value);
        return;
    }
    store(row, column, cell);
}

void Table::setDouble(int row, int column, double value) {
    if (m_columns[column].type != DataType::Float) {
        setValue(row, column, value);
        return;
    }
    Cell cell{0};
    cell.number = value;
    store(row, column, cell);
}

void Table::setUtf8(int row, int column, QByteArrayView utf8) {
    const DataType type = m_columns[column].type;
    if (type == DataType::Date || type == DataType::DateTime) {
        // Date text in the stored shape is read straight from the bytes. Any other text falls
        // through to setValue's conversions.
        if (const std::optional<qint64> ms = naiveMsOfDbDate(utf8)) {
            Cell cell{0};
            cell.integer = *ms;
            store(row, column, cell);
            return;
        }
    }
    if (type != DataType::Text && type != DataType::Unknown) {
        setValue(row, column, QString::fromUtf8(utf8));
        return;
    }
    ColumnStore& columnStore = m_stores[size_t(column)];
    // A key over the caller's bytes, copied only when the text is new to the column.
    const QByteArray key = QByteArray::fromRawData(utf8.data(), utf8.size());
    // utf8Index is keyed by raw bytes, so a text already seen skips UTF-8 decoding and reuses the
    // same pool slot as textIndex.
    const auto found = columnStore.utf8Index.constFind(key);
    Cell cell{0};
    if (found != columnStore.utf8Index.constEnd()) {
        cell.pooled = *found;
    } else {
        cell.pooled = pooledIndex(columnStore, QString::fromUtf8(utf8), type);
        // The stored key is a deep copy, so the index never points into the caller's buffer.
        columnStore.utf8Index.insert(QByteArray(utf8.data(), utf8.size()), cell.pooled);
    }
    store(row, column, cell);
}

void Table::copyCell(int fromRow, int toRow, int column) {
    ColumnStore& store = m_stores[size_t(column)];
    // The cell is copied as it is. A pooled index stays valid because both rows use the same
    // column's pools.
    store.cells[size_t(toRow)] = store.cells[size_t(fromRow)];
    store.nulls[size_t(toRow)] = store.nulls[size_t(fromRow)];
}

void Table::store(int row, int column, Cell cell) {
    m_stores[size_t(column)].cells[size_t(row)] = cell;
    m_stores[size_t(column)].nulls[size_t(row)] = false;
}

double Table::number(int row, int column) const {
    const ColumnStore& store = m_stores[size_t(column)];
    if (store.nulls[size_t(row)])
        return 0;
    if (m_columns[column].type == DataType::Float)
        return store.cells[size_t(row)].number;
    // Other types go through value(): Integer 7 gives 7.0, and Text "3.5" gives 3.5 by QVariant's
    // conversion.
    return value(row, column).toDouble();
}

qint64 Table::integer(int row, int column) const {
    const ColumnStore& store = m_stores[size_t(column)];
    if (store.nulls[size_t(row)])
        return 0;
    if (m_columns[column].type == DataType::Integer)
        return store.cells[size_t(row)].integer;
    // Other types go through value() and QVariant::toLongLong.
    return value(row, column).toLongLong();
}

const QString& Table::text(int row, int column) const {
    // The result is returned by reference, hence a static empty string for null and non-text
    // cells. A reference into the pool stays valid only until that pool grows.
    static const QString empty;
    const ColumnStore& store = m_stores[size_t(column)];
    const DataType type = m_columns[column].type;
    // Blob, number and date columns also give the empty string here; value() reads those.
    if (store.nulls[size_t(row)] || (type != DataType::Text && type != DataType::Unknown))
        return empty;
    return store.texts[store.cells[size_t(row)].pooled];
}

} // namespace dbaccess
