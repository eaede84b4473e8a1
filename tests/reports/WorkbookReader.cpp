/*
 * Reads an xlsx file for tests by running a Python script with openpyxl and parsing the JSON it
 * prints, then picks a sheet's rows, its header row and the sum of one column from that JSON.
 */
#include "WorkbookReader.h"

#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>

QJsonObject readWorkbook(const QString& xlsx) {
    QProcess python;
    // Debian's interpreter, the one python3-openpyxl installs for.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(R14_SOURCE_DIR "/tests/reports/read_workbook.py"), xlsx});
    // Not finishing within a minute, a crash or a non-zero exit each record a test failure with
    // the script's error output and return an empty object.
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        // A process still running after the timeout is killed and briefly waited for, so it does
        // not outlive the call.
        python.kill();
        python.waitForFinished(5000);
        ADD_FAILURE() << "openpyxl could not read " << xlsx.toStdString() << ": "
                      << python.readAllStandardError().toStdString();
        return {};
    }
    // Output that is not a JSON object also gives an empty object.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QJsonArray sheetRows(const QJsonObject& workbook, const QString& sheet) {
    return workbook.value(sheet).toObject().value(QStringLiteral("rows")).toArray();
}

QStringList headerRow(const QJsonObject& workbook, const QString& sheet) {
    QStringList header;
    const QJsonArray rows = sheetRows(workbook, sheet);
    // Row 0 is the header; each cell is an object whose value field is read as a string.
    for (const QJsonValue cell : rows.at(0).toArray())
        header << cell.toObject().value(QStringLiteral("value")).toString();
    return header;
}

double columnSum(const QJsonObject& workbook, const QString& sheet, int column) {
    double sum = 0;
    const QJsonArray rows = sheetRows(workbook, sheet);
    // Sums from row 1, past the header; a missing cell or a value that is not a number adds 0.
    for (qsizetype row = 1; row < rows.size(); ++row)
        sum +=
            rows.at(row).toArray().at(column).toObject().value(QStringLiteral("value")).toDouble();
    return sum;
}
