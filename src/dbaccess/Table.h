#pragma once

#include "DataType.h"
#include "ProviderFlags.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>
#include <cstdint>
#include <vector>

namespace dbaccess {

struct ColumnInfo {
    QString name;
    DataType type = DataType::Unknown;
    int size = 0; // characters for text, 0 when not known
    // The type the column is declared with in its table ("NUMBER(12,3)", "DATE"), as the
    // database reports it; empty for a computed column or when the driver does not say.
    QString declaredType{};
    ProviderFlags providerFlags = ProviderFlags(pfInUpdate) | pfInWhere;
    bool required = false;
};

// A whole result held in memory, column by column: numbers and dates as 8-byte cells,
// text and blobs as indexes into a per-column pool of distinct values, so a month of
// report rows with their repeated client, line and SIF texts stays small.
class Table {
public:
    Table() = default;
    explicit Table(QVector<ColumnInfo> columns);

    int columnCount() const { return int(m_columns.size()); }
    int rowCount() const { return m_rowCount; }
    const ColumnInfo& column(int index) const { return m_columns.at(index); }
    const QVector<ColumnInfo>& columns() const { return m_columns; }
    // Index of the column of that name without regard to case, or -1.
    int columnIndex(const QString& name) const;
    void setColumnType(int column, DataType type, int size = 0);
    void setColumnProviderFlags(int column, ProviderFlags flags);
    void setColumnRequired(int column, bool required);

    // Appends one row of nulls and returns its index.
    int appendRow();
    void reserveRows(int rows);
    bool isNull(int row, int column) const;
    QVariant value(int row, int column) const;
    // Stores a value converted to the column's type; a null variant stores null. A date
    // column refuses a value that is no date with DbError.
    void setValue(int row, int column, const QVariant& value);
    // Store a number converted as setValue converts it, without going through a variant
    // when the column holds numbers of that kind.
    void setInteger(int row, int column, qint64 value);
    void setDouble(int row, int column, double value);
    // Stores text given as UTF-8, converted as setValue converts text. A text column finds a
    // text it holds already by its bytes, without decoding it again.
    void setUtf8(int row, int column, QByteArrayView utf8);
    // Stores in a row the cell an earlier row of the column holds, null or not, for a
    // reader that knows both came from the same value: no conversion and no pool lookup.
    void copyCell(int fromRow, int toRow, int column);

    // Fast paths for readers that know the column type.
    double number(int row, int column) const;
    qint64 integer(int row, int column) const;
    const QString& text(int row, int column) const;

private:
    union Cell {
        double number;
        qint64 integer; // Integer; Date and DateTime as milliseconds since the epoch
        qint32 pooled;  // Text and Blob: index into the column's pool
    };
    struct ColumnStore {
        std::vector<Cell> cells;
        std::vector<bool> nulls;
        QVector<QString> texts;
        QVector<QByteArray> blobs;
        QHash<QString, qint32> textIndex;
        QHash<QByteArray, qint32> utf8Index;
    };
    static qint32 pooledIndex(ColumnStore& store, const QVariant& value, DataType type);
    void store(int row, int column, Cell cell);

    QVector<ColumnInfo> m_columns;
    std::vector<ColumnStore> m_stores;
    int m_rowCount = 0;
};

} // namespace dbaccess
