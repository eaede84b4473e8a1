#pragma once

#include <QDateTime>
#include <QString>

struct sqlite3;

namespace erpdb {

// The embedded server's clock. Like Oracle's FIXED_DATE parameter, a date fixed in a
// database file is what every session opened on it afterwards reads as SYSDATE, so the
// server's clock can stand apart from the workstation's; a null date gives the server its
// own clock back. Throws dbaccess::DbError when the file cannot be written.
void setServerFixedDate(const QString& databasePath, const QDateTime& fixed);

// The fixed date of the session's file as stored ("YYYY-MM-DD HH:MM:SS"); empty when none.
QString serverFixedDate(sqlite3* db);

} // namespace erpdb
