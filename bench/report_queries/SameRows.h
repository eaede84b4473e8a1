#pragma once

#include "SqliteReader.h"

#include "dbaccess/Table.h"

#include <QString>
#include <optional>

// Where the translated statement's result and the hand-written rows first differ (row
// count, then row by row, column by column), or nothing when they hold the same values in
// the same order. Dates compare as their stored text; numbers as numbers, whatever their
// storage, with the rounding that summing in another order may leave.
std::optional<QString> firstDifference(const dbaccess::Table& translated,
                                       const QVector<SqliteReader::Row>& handWritten);
