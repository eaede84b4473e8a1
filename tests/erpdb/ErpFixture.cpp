/*
 * Builds the test ERP database and opens raw sessions on it. ErpFixture creates a new file in its
 * own temporary folder, inserts a fixed set of rows, stores both logins and the role password, and
 * lets the first login see company 1. RawSession opens that file read-write through SQLite after
 * installing the embedded ERP database, then has the installed extension open the ERP session with
 * the given credentials. value and column each run one statement inside an AnnouncedStatement, so
 * the extension is told when that statement starts and when it ends.
 */
#include "ErpFixture.h"

#include "erpdb/Credentials.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/Statement.h"

#include "dbaccess/Driver.h"
#include "dbaccess/sqlite/SqliteExtension.h"

#include <sqlite3.h>
#include <stdexcept>

namespace erpdb::test {

namespace {

constexpr const char* fixtureRows = R"sql(
INSERT INTO "ZELTA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, CIDADE, UF)
VALUES (1, 'Frigorífico Matriz', '1234', 'Cuiabá', 'MT'),
       (2, 'Frigorífico Filial', '4321', 'Goiânia', 'GO');

INSERT INTO "ZELTA_PEC.DESTINO_ABATE" (ID_DESTINO_ABATE, SIGLA, DESCRICAO, ATIVO)
VALUES (1, 'UE', 'União Europeia', 1),
       (2, 'CHINA', 'China', 1),
       (3, 'MI', 'Mercado Interno', 1),
       (4, NULL, 'Sem sigla', 1);

INSERT INTO "ZELTA_PEC.CONFORMIDADE_DESTINO" (ID_REGISTRO_ABATE, BANDA, ID_DESTINO_ABATE)
VALUES (100, 'A', 1), (100, 'A', 2), (100, 'A', 3), (100, 'A', 4),
       (100, 'B', 2), (100, 'B', 3);

INSERT INTO "ZELTA_PCP.LOTE_ENTRADA_RESTRICAO" (ID_LOTE_ENTRADA, ID_DESTINO_ABATE)
VALUES (500, 2);

INSERT INTO "ZELTA_FIS.NOTA_FISCAL" (ID_NOTA_FISCAL, NUMERO_NOTA, SEQUENCIAL_PEDIDO, CANCELADA)
VALUES (1, 1234, 10, 0),
       (2, 1250, 11, 0),
       (3, 1240, 11, 0),
       (4, 1245, 11, 1),
       (5, 1260, 12, 1);

INSERT INTO "ZELTA_PCP.FAMILIA" (ID_FAMILIA, CODIGO_FAMILIA, DESCRICAO, REFERENCIA_RASTREABILIDADE)
VALUES (1, 10, 'Traseiro', 1);
)sql";

} // namespace

// m_path can be built from m_dir here because the class declares m_dir before m_path, so m_dir is
// constructed first.
ErpFixture::ErpFixture() : m_path(m_dir.filePath(QStringLiteral("erp.db"))) {
    ErpDatabase database = createDatabase(m_path);
    sqlite3* db = database.handle();
    execute(db, fixtureRows);
    setLogin(db, erpUser, erpPassword);
    setLogin(db, visitorUser, visitorPassword);
    setRolePassword(db, roleName, rolePassword);
    grantCompany(db, erpUser, 1);
}

RawSession::RawSession(const QString& path, const QString& user, const QString& password) {
    installEmbeddedErpDatabase();
    // The flags omit SQLITE_OPEN_CREATE, so a missing path fails here instead of producing a new,
    // empty database.
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed
        // before throwing; sqlite3_close accepts a null handle.
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open the fixture database");
    }
    dbaccess::ConnectSettings settings;
    settings.database = path;
    settings.userName = user;
    settings.password = password;
    try {
        dbaccess::sqlite::installedExtension()->openSession(m_db, settings);
    } catch (...) {
        sqlite3_close(m_db);
        throw;
    }
}

RawSession::~RawSession() {
    sqlite3_close(m_db);
}

void RawSession::setRole(const QString& role, const QString& password) {
    dbaccess::sqlite::installedExtension()->setRole(m_db, role, password);
}

namespace {

// Tells the session that a statement starts and, when it goes, that it has ended.
class AnnouncedStatement {
public:
    explicit AnnouncedStatement(sqlite3* db) : m_db(db) {
        dbaccess::sqlite::installedExtension()->statementStarting(m_db);
    }
    ~AnnouncedStatement() { dbaccess::sqlite::installedExtension()->statementFinished(m_db); }
    AnnouncedStatement(const AnnouncedStatement&) = delete;
    AnnouncedStatement& operator=(const AnnouncedStatement&) = delete;

private:
    sqlite3* m_db;
};

} // namespace

QVariant RawSession::value(const char* sql) {
    // The announcement is declared before the Statement, so the Statement is destroyed first and
    // the end is announced after it.
    const AnnouncedStatement announced(m_db);
    Statement statement(m_db, sql);
    // A query with no rows and a NULL first column both give an invalid QVariant.
    if (!statement.step() || statement.isNull(0))
        return {};
    // SQLite integer values come back as numbers; values of any other storage class, REAL
    // included, come back as their text.
    if (sqlite3_column_type(statement.handle(), 0) == SQLITE_INTEGER)
        return statement.integer(0);
    return statement.text(0);
}

QStringList RawSession::column(const char* sql) {
    const AnnouncedStatement announced(m_db);
    Statement statement(m_db, sql);
    QStringList values;
    while (statement.step())
        values << statement.text(0);
    return values;
}

} // namespace erpdb::test
