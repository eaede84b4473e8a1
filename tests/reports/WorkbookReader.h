#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// A workbook as openpyxl (Debian's python3-openpyxl, a reader independent of the writer) reads
// it: see read_workbook.py. Empty, with a test failure added, when it cannot be read.
QJsonObject readWorkbook(const QString& xlsx);

// The cells of one sheet, row by row; a cell is null or {type, value, format, bold}.
QJsonArray sheetRows(const QJsonObject& workbook, const QString& sheet);
// The texts of a sheet's first row.
QStringList headerRow(const QJsonObject& workbook, const QString& sheet);
// The column's values of the rows under the header, as numbers (0 for a cell that is none).
double columnSum(const QJsonObject& workbook, const QString& sheet, int column);
