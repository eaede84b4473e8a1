#include "RoutineQueries.h"

#include "dbaccess/DbError.h"

#include <QStringList>
#include <sqlite3.h>

namespace erpdb {

namespace {

// A statement left on a row would keep a read lock on the file after the routine returns.
class ResetOnExit {
public:
    explicit ResetOnExit(Statement& statement) : m_statement(statement) {}
    ~ResetOnExit() { m_statement.reset(); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    Statement& m_statement;
};

std::optional<QString> joined(Statement& statement, const QString& separator) {
    QStringList parts;
    while (statement.step())
        parts << statement.text(0);
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(separator);
}

constexpr const char* companyPermissionSql = R"sql(
    SELECT 1 FROM "ZELTA.USUARIO_EMPRESA" WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2)sql";

// A destination counts when it was found fit for as many of the asked sides as were asked.
constexpr const char* conformingDestinationsSql = R"sql(
    SELECT DA.SIGLA
      FROM "ZELTA_PEC.CONFORMIDADE_DESTINO" C
      JOIN "ZELTA_PEC.DESTINO_ABATE" DA ON DA.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE
     WHERE C.ID_REGISTRO_ABATE = ?1
       AND instr(?2, C.BANDA) > 0
       AND trim(DA.SIGLA) <> ''
       AND NOT EXISTS (SELECT 1 FROM "ZELTA_PCP.LOTE_ENTRADA_RESTRICAO" LR
                        WHERE LR.ID_LOTE_ENTRADA = ?3
                          AND LR.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE)
     GROUP BY DA.ID_DESTINO_ABATE, DA.SIGLA
    HAVING count(*) = length(?2)
     ORDER BY DA.ID_DESTINO_ABATE)sql";

constexpr const char* orderInvoicesSql = R"sql(
    SELECT DISTINCT CAST(NUMERO_NOTA AS INTEGER)
      FROM "ZELTA_FIS.NOTA_FISCAL"
     WHERE SEQUENCIAL_PEDIDO = ?1 AND CANCELADA = 0
     ORDER BY 1)sql";

} // namespace

struct RoutineQueries::Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

RoutineQueries::RoutineQueries(QString databasePath) : m_databasePath(std::move(databasePath)) {}

RoutineQueries::~RoutineQueries() = default;

Statement& RoutineQueries::prepared(std::unique_ptr<Statement>& slot, const char* sql) {
    if (!m_connection) {
        if (m_databasePath.isEmpty())
            throw dbaccess::DbError(
                QStringLiteral("ORA-06550: as rotinas do servidor exigem um arquivo de banco"));
        auto connection = std::make_unique<Connection>();
        const int rc = sqlite3_open_v2(m_databasePath.toUtf8().constData(), &connection->db,
                                       SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK)
            throw dbaccess::DbError(QString::fromUtf8(sqlite3_errmsg(connection->db)));
        sqlite3_busy_timeout(connection->db, 5000);
        m_connection = std::move(connection);
    }
    if (!slot)
        slot = std::make_unique<Statement>(m_connection->db, sql);
    return *slot;
}

bool RoutineQueries::companyPermitted(const QString& user, sqlite3_value* company) {
    Statement& statement = prepared(m_companyPermission, companyPermissionSql);
    ResetOnExit reset(statement);
    statement.bind(1, user);
    statement.bindValue(2, company);
    return statement.step();
}

std::optional<QString> RoutineQueries::conformingDestinations(sqlite3_value* slaughterRecord,
                                                              const QString& sides,
                                                              sqlite3_value* entryLot) {
    Statement& statement = prepared(m_conformingDestinations, conformingDestinationsSql);
    ResetOnExit reset(statement);
    statement.bindValue(1, slaughterRecord);
    statement.bind(2, sides);
    statement.bindValue(3, entryLot);
    return joined(statement, QStringLiteral(" / "));
}

std::optional<QString> RoutineQueries::orderInvoices(sqlite3_value* order) {
    Statement& statement = prepared(m_orderInvoices, orderInvoicesSql);
    ResetOnExit reset(statement);
    statement.bindValue(1, order);
    return joined(statement, QStringLiteral(", "));
}

} // namespace erpdb
