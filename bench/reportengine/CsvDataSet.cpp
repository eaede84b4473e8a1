/*
 * Loads a comma-separated text file into a dbaccess table and hands it to the dataset base class
 * through activate. The first non-empty line names the columns, and columnType picks each one's
 * type. Every later non-empty line becomes one row, with each cell converted to its column's type.
 */
#include "CsvDataSet.h"

#include <QFile>
#include <QStringTokenizer>
#include <stdexcept>

namespace bench {

namespace {

// Only weight and carcass get numeric types; every other column, unknown names included, stays
// text.
dbaccess::DataType columnType(QStringView name) {
    if (name == QLatin1String("weight"))
        return dbaccess::DataType::Float;
    if (name == QLatin1String("carcass"))
        return dbaccess::DataType::Integer;
    return dbaccess::DataType::Text;
}

} // namespace

CsvDataSet::CsvDataSet(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QString text = QString::fromUtf8(file.readAll());
    QStringTokenizer lines(text, u'\n', Qt::SkipEmptyParts);
    auto line = lines.begin();
    if (line == lines.end())
        throw std::runtime_error("no header line in " + path.toStdString());
    QVector<dbaccess::ColumnInfo> columns;
    for (const QStringView name : QStringTokenizer(*line, u','))
        columns.push_back({name.toString(), columnType(name)});
    dbaccess::Table table(columns);
    // The newline count includes the header line, so it is at least the number of rows that will
    // be appended.
    table.reserveRows(int(text.count(u'\n')));
    for (++line; line != lines.end(); ++line) {
        const int row = table.appendRow();
        int column = 0;
        for (const QStringView cell : QStringTokenizer(*line, u',')) {
            // Cells past the last header column are dropped, and a short line leaves its trailing
            // columns unset.
            if (column == columns.size())
                break;
            switch (columns[column].type) {
            case dbaccess::DataType::Float:
                table.setValue(row, column, cell.toDouble());
                break;
            case dbaccess::DataType::Integer:
                table.setValue(row, column, cell.toLongLong());
                break;
            default:
                table.setValue(row, column, cell.toString());
                break;
            }
            ++column;
        }
    }
    activate(std::move(table));
}

} // namespace bench
