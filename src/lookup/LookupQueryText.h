#pragma once

#include <QString>
#include <QStringList>

// The text a lookup window runs: the caller's statement wrapped in an outer select, then two
// comment lines that mark where the search condition and the ordering go. Each edit finds a
// marker as the last line that holds it, so a caller's statement cannot move them.
namespace lookup {

QString whereMarker();
QString orderByMarker();

// head, the statement's lines, tail, the WHERE marker and the ORDER BY marker.
QStringList wrappedStatement(const QString& head, const QStringList& statement,
                             const QString& tail);

// Drops any earlier search condition and puts `condition` right after the WHERE marker;
// what follows the ORDER BY marker stays.
void setSearchCondition(QStringList& lines, const QString& condition);

// Replaces everything from the ORDER BY marker on with the marker and `ordering`.
void setOrdering(QStringList& lines, const QString& ordering);

} // namespace lookup
