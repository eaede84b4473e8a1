/*
 * Stores and reads the database file's fixed server date as one row of a name-to-value parameter
 * table. The setter opens the file by its path and creates the table when it is missing, so it
 * also works on files made before the table existed. The reader takes an open connection and
 * checks the schema first, so a file without the table reads as having no fixed date rather than
 * failing.
 */
#include "ServerClock.h"

#include "ErpDatabase.h"
#include "Statement.h"

#include "dbaccess/DateText.h"

namespace erpdb {

namespace {

// The server's own parameters live beside its logins, out of every session's reach.
constexpr const char* createParameters =
    R"sql(CREATE TABLE IF NOT EXISTS "SEGURANCA.PARAMETRO_SERVIDOR" (
    NOME TEXT PRIMARY KEY,
    VALOR TEXT NOT NULL))sql";

} // namespace

void setServerFixedDate(const QString& databasePath, const QDateTime& fixed) {
    const ErpDatabase file = ErpDatabase::open(databasePath);
    execute(file.handle(), createParameters);
    // An invalid QDateTime, the null one included, deletes the row, so later sessions fall back to
    // the server's own clock.
    if (!fixed.isValid()) {
        execute(file.handle(),
                R"sql(DELETE FROM "SEGURANCA.PARAMETRO_SERVIDOR" WHERE NOME = 'FIXED_DATE')sql");
        return;
    }
    Statement statement(file.handle(),
                        R"sql(INSERT OR REPLACE INTO "SEGURANCA.PARAMETRO_SERVIDOR" (NOME, VALOR)
                              VALUES ('FIXED_DATE', ?))sql");
    statement.bind(1, dbaccess::toDbDateText(fixed));
    statement.step();
}

QString serverFixedDate(sqlite3* db) {
    Statement exists(db, "SELECT 1 FROM sqlite_schema WHERE name = 'SEGURANCA.PARAMETRO_SERVIDOR'");
    if (!exists.step())
        return {};
    Statement statement(
        db, R"sql(SELECT VALOR FROM "SEGURANCA.PARAMETRO_SERVIDOR" WHERE NOME = 'FIXED_DATE')sql");
    return statement.step() ? statement.text(0) : QString();
}

} // namespace erpdb
