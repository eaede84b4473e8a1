#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What r14-sql was asked to run.
struct SqlRequest {
    QString connectionFile;
    QStringList params; // NAME=VALUE
    QStringList types;  // NAME=TYPE
    QString statement;
};

struct ParsedSqlArguments {
    std::optional<SqlRequest> request; // empty when only the help was asked for
    QString help;
};

// Reads the command line (the program name first); throws UsageError when it is wrong.
ParsedSqlArguments parseSqlArguments(const QStringList& arguments);
