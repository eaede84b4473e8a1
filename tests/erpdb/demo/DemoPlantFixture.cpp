/*
 * Builds small, repeatable demo plants for tests and reads them back. tinyPlantOptions fixes the
 * size, the first day and both passwords, so only the seed varies. TinyPlant builds a plant in its
 * own temporary folder and opens it, and the folder is deleted when the object is destroyed.
 * countOf, dumpOf and erpTablesOf run queries against the open handle, so two plants can be
 * compared table by table.
 */
#include "DemoPlantFixture.h"

#include "erpdb/Statement.h"

namespace erpdb::demo::test {

DemoOptions tinyPlantOptions(const QString& path, quint64 seed) {
    DemoOptions options;
    options.path = path;
    options.days = 2;
    options.headPerDay = 20;
    options.seed = seed;
    options.firstDay = QDate(2026, 3, 2);
    options.password = demoPassword;
    options.rolePassword = demoRolePassword;
    return options;
}

// m_path can be built from m_dir because the header declares m_dir first. Members are destroyed in
// reverse order, so m_database closes before m_dir removes the folder. If generateDemoPlant
// throws, construction fails and the database is never opened.
TinyPlant::TinyPlant(quint64 seed) : m_path(m_dir.filePath(QStringLiteral("plant.db"))) {
    m_summary = generateDemoPlant(tinyPlantOptions(m_path, seed));
    m_database = ErpDatabase::open(m_path);
}

qint64 countOf(sqlite3* db, const QString& sql) {
    Statement statement(db, sql.toUtf8().constData());
    // Returns -1 when the query gives no row, so that case cannot be mistaken for a count of 0.
    return statement.step() ? statement.integer(0) : -1;
}

QString dumpOf(sqlite3* db, const QString& table) {
    // The table name is quoted because the names contain a dot.
    const QByteArray sql = QStringLiteral("SELECT * FROM \"%1\"").arg(table).toUtf8();
    Statement statement(db, sql.constData());
    QStringList rows;
    const int columns = sqlite3_column_count(statement.handle());
    while (statement.step()) {
        QStringList values;
        for (int column = 0; column < columns; ++column) {
            if (statement.isNull(column))
                values << QStringLiteral("\\N");
            else if (sqlite3_column_type(statement.handle(), column) == SQLITE_BLOB)
                values << QString::fromLatin1(statement.blob(column).toHex());
            else
                values << statement.text(column);
        }
        rows << values.join(QLatin1Char('\t'));
    }
    // Sorting removes any dependence on the order in which SELECT returns the rows.
    rows.sort();
    return rows.join(QLatin1Char('\n'));
}

QStringList erpTablesOf(sqlite3* db) {
    // LIKE in SQLite ignores ASCII case by default. The results are ordered by name, so the lists
    // from two files match entry for entry.
    Statement statement(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name "
                            "LIKE 'ZELTA%' ORDER BY name");
    QStringList tables;
    while (statement.step())
        tables << statement.text(0);
    return tables;
}

} // namespace erpdb::demo::test
