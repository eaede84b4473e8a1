#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// What r14-demo-db was asked to build.
struct DemoDbArguments {
    QString out;        // the database file
    QString connection; // the connection-parameter file
    int days = 30;
    int headPerDay = 2000;
    quint64 seed = 1;
    QDate firstDay; // invalid: the plant's last loading day is today
};

struct ParsedArguments {
    std::optional<DemoDbArguments> arguments; // empty when the arguments are wrong
    QString error;
    bool helpWanted = false;
};

// Reads the command line (without the program name).
ParsedArguments parseDemoDbArguments(const QStringList& arguments);

QString demoDbUsage();
