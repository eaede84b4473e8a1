#pragma once

#include <QString>

namespace oracledouble {

// A statement as the client sent it, with its '?' markers named ":1", ":2"... in order, so that
// the embedded database binds them by name. Marks inside strings, quoted names and comments
// are text, as Oracle reads them.
struct NamedMarkers {
    QString text;
    int count = 0;
};
NamedMarkers nameMarkers(const QString& statement);

// Whether the statement is a query: SELECT or WITH first, after blanks, comments and
// opening brackets.
bool returnsRows(const QString& statement);

// The statement to record: the password of "SET ROLE ... IDENTIFIED BY" becomes "***", its
// quotes kept, so the record shows how it was written but never what it is.
QString withoutRolePassword(const QString& statement);

} // namespace oracledouble
