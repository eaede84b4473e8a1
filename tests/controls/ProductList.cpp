/*
 * Sets up a product table in a new SQLite file inside a temporary directory, which lives as long
 * as the object. The file is filled through the raw SQLite API, and then the dbaccess connection
 * opens that same file. Each open... call closes the client dataset, gives the shared query its
 * new statement and reopens the dataset. The tests then read rows the way a lookup window would.
 */
#include "ProductList.h"

#include "dbaccess/sqlite/SqliteDatabase.h"
#include "dbaccess/sqlite/SqliteStatement.h"

#include <sqlite3.h>

namespace {

// SQLite accepts the Oracle-style type names as declared types. The quoted name with a dot is one
// table name, not a schema and a table. The rows include NULLs in CODIGO, PESO and ABATE, and
// names that differ by accent and case.
const char* const schema[] = {
    R"(CREATE TABLE "ZELTA.PRODUTO"(SEQ INTEGER PRIMARY KEY, SEL NUMBER(1), CODIGO NUMBER(8),
       DESCRICAO VARCHAR2(60), PESO NUMBER(12,3), ABATE DATE, UNIDADE VARCHAR2(3)))",
    R"(INSERT INTO "ZELTA.PRODUTO"(SEL, CODIGO, DESCRICAO, PESO, ABATE, UNIDADE) VALUES
       (0, 30, 'Boi', 101.5, '2026-12-01 00:00:00', 'CB'),
       (1, 7, 'Água', 88.25, '2026-12-02 07:30:15', 'LT'),
       (0, 12, 'Abacate', NULL, NULL, 'KG'),
       (0, NULL, 'Vaca', 2, '2026-11-30 00:00:00', 'CB'),
       (1, 5, 'alcatra', 0.125, '2026-12-02 00:00:00', 'KG'))",
};

} // namespace

// The file path lies inside m_dir, so the database disappears with the object.
ProductList::ProductList() {
    const QString path = m_dir.filePath(QStringLiteral("produtos.db"));
    sqlite3* raw = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    {
        // The braces limit the raw handle to the set-up statements, which run before the dbaccess
        // connection opens the same file.
        const dbaccess::sqlite::DatabaseHandle db(raw);
        for (const char* statement : schema)
            dbaccess::sqlite::SqliteStatement(db.get(), QString::fromUtf8(statement)).run();
    }
    m_connection.setDatabase(path);
    m_connection.setUserName(QStringLiteral("operador"));
    m_connection.open();
}

void ProductList::openProducts() {
    open(QStringLiteral(R"(SELECT SEL, CODIGO, DESCRICAO, PESO, ABATE FROM "ZELTA.PRODUTO"
                           ORDER BY SEQ)"));
}

void ProductList::openUnits() {
    open(QStringLiteral(R"(SELECT DESCRICAO, UNIDADE FROM "ZELTA.PRODUTO" ORDER BY SEQ)"));
}

// The dataset is closed before the statement changes, so the next open reads with the new select.
void ProductList::open(const QString& select) {
    m_data.close();
    m_query.setText(select);
    m_data.open();
}
