#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// How one run of r14-report ended; status -1 when it did not end by itself within two
// minutes.
struct ToolRun {
    int status = -1;
    QString out;
    QString err;
};

// r14-report run as the shipping office runs it, on the hand-made plant: a connection file in
// the test's own folder, on a machine without a locale of its own.
class ReportToolFixture : public ::testing::Test {
protected:
    void SetUp() override;

    QString path(const QString& name) const { return dir.filePath(name); }

    // Every quarter of line 10, whatever the day: the plant's dates are long past.
    static QStringList everyQuarter();

    // The tool with the connection file, then `arguments`.
    ToolRun r14Report(const QStringList& arguments) const;
    // The tool with `arguments` alone.
    ToolRun runR14Report(const QStringList& arguments) const;

    QTemporaryDir dir;
    QString connection;
    // Set for every run besides the machine's own variables (the print server, say).
    QProcessEnvironment variables;
};
