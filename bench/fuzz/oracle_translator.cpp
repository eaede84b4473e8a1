// The translation of Oracle statements to SQLite (parser, resolver, (+) rewrite, printer) on
// the ERP's own schema. A statement that translates must also be one SQLite can read: a
// syntax error, or a call with more arguments than SQLite takes, in the printed text is a
// fault of the translation. SQLite's own nesting limits are not: the driver refuses those
// with a message of its own.

#include "FuzzInput.h"
#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/OracleFunctions.h"
#include "dbaccess/sqlite/SqliteCatalog.h"
#include "dbaccess/sqlite/Translator.h"
#include "erpdb/Schema.h"

#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace {

using namespace dbaccess::sqlite;

struct ErpDatabase {
    ErpDatabase() {
        sqlite3_open(":memory:", &db);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        erpdb::createSchema(db);
        registerOracleFunctions(db, QStringLiteral("operador"));
    }
    ~ErpDatabase() { sqlite3_close(db); }

    sqlite3* db = nullptr;
};

bool isTranslationFault(const QString& message) {
    return message.contains(QLatin1String("syntax error")) ||
           message.contains(QLatin1String("unrecognized token")) ||
           message.contains(QLatin1String("too many arguments on function ora_"));
}

void prepare(sqlite3* db, const QString& sql) {
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr) !=
        SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        if (isTranslationFault(message)) {
            std::fprintf(stderr, "SQLite refuses the translation: %s\n%s\n",
                         message.toUtf8().constData(), text.constData());
            std::abort();
        }
    }
    sqlite3_finalize(statement);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ErpDatabase erp;
    static const SqliteCatalog catalog(erp.db);
    const QString sql = fuzz::text(fuzz::bytes(data, size));
    try {
        const Translation translation = translate(sql, catalog);
        for (const QString& statement : translation.statements)
            prepare(erp.db, statement);
    } catch (const dbaccess::DbError&) {
    }
    return 0;
}
