#pragma once

#include "dbaccess/sqlite/FunctionDatabase.h"
#include "dbaccess/sqlite/SqliteCatalog.h"
#include "dbaccess/sqlite/Translation.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace dbaccess::sqlite::test {

// An in-memory SQLite database with the Oracle runtime functions, on which Oracle statements
// are translated (with the database's own catalog) and run as the embedded driver runs them.
class TranslatorDatabase {
public:
    TranslatorDatabase();

    // Runs plain SQLite statements, such as the tables of a fixture.
    void execute(const QStringList& sqliteStatements) const;

    Translation translate(const QString& oracleSql) const;
    // The rows of an Oracle select, each as its values joined by "|", NULL as "NULL".
    // Parameters are found by name without regard to case. Throws DbError.
    QStringList rows(const QString& oracleSql, const QVariantMap& params = {}) const;
    // The result column names of an Oracle select.
    QStringList columnNames(const QString& oracleSql) const;
    // The message of the DbError that translating or running the select raises; empty when
    // none.
    QString error(const QString& oracleSql, const QVariantMap& params = {}) const;

    sqlite3* handle() const { return m_functions.handle(); }

private:
    FunctionDatabase m_functions;
    SqliteCatalog m_catalog;
};

} // namespace dbaccess::sqlite::test
