#include "CsvDataSet.h"

#include <QFile>
#include <QTextStream>
#include <stdexcept>

namespace bench {

namespace {

dbaccess::DataType columnType(const QString& name) {
    if (name == QLatin1String("weight"))
        return dbaccess::DataType::Float;
    if (name == QLatin1String("carcass"))
        return dbaccess::DataType::Integer;
    return dbaccess::DataType::Text;
}

} // namespace

CsvDataSet::CsvDataSet(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QTextStream in(&file);
    QVector<dbaccess::ColumnInfo> columns;
    for (const QString& name : in.readLine().split(u','))
        columns.push_back({name, columnType(name)});
    dbaccess::Table table(columns);
    QString line;
    while (in.readLineInto(&line)) {
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(u',');
        const int row = table.appendRow();
        for (int column = 0; column < cells.size() && column < columns.size(); ++column) {
            const QString& cell = cells[column];
            switch (columns[column].type) {
            case dbaccess::DataType::Float:
                table.setValue(row, column, cell.toDouble());
                break;
            case dbaccess::DataType::Integer:
                table.setValue(row, column, cell.toLongLong());
                break;
            default:
                table.setValue(row, column, cell);
                break;
            }
        }
    }
    activate(std::move(table));
}

} // namespace bench
