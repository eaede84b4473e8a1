#pragma once

#include "SqliteReader.h"

#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

// The report and legend rows for the run's default choices (orders split, weight of the
// entry lot, conformity listed, slaughter-sequence order, no destination, family, order or
// SIF filter), written directly for SQLite over the plant's "SCHEMA.TABLE" tables: plain
// joins, SQLite's own functions, the conformity text as a group_concat per quarter and the
// invoice number from one pass over the invoices. They are what the translated statements
// are measured against.
namespace HandWrittenQueries {

using Period = std::optional<std::pair<QDateTime, QDateTime>>;

// `withPeriod` adds the shipping-movement range (":inicio" to ":fim").
QString report(bool withPeriod);
QString legend(bool withPeriod);

// Line, user name and the movement range when there is one.
SqliteReader::Bindings bindings(double line, const QString& user, const Period& period);

} // namespace HandWrittenQueries
