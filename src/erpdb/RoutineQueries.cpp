#include "RoutineQueries.h"

#include "dbaccess/DbError.h"

#include <QVarLengthArray>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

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

// Parts joined by the separator; nothing when there are none.
template <typename Parts>
std::optional<QByteArray> joined(const Parts& parts, QByteArrayView separator) {
    if (parts.empty())
        return std::nullopt;
    QByteArray text;
    for (const auto& part : parts) {
        if (!text.isEmpty())
            text += separator;
        text += part;
    }
    return text;
}

constexpr const char* companyPermissionSql = R"sql(
    SELECT 1 FROM "ZELTA.USUARIO_EMPRESA" WHERE USUARIO = ?1 AND CODIGO_EMPRESA = ?2)sql";

// The destinations the record's asked sides conform to, a destination once per side, less
// those the entry lot is barred from. Read without grouping, so that no sorter is built on
// every call.
constexpr const char* conformingDestinationsSql = R"sql(
    SELECT C.ID_DESTINO_ABATE
      FROM "ZELTA_PEC.CONFORMIDADE_DESTINO" C
     WHERE C.ID_REGISTRO_ABATE = ?1
       AND instr(?2, C.BANDA) > 0
       AND NOT EXISTS (SELECT 1 FROM "ZELTA_PCP.LOTE_ENTRADA_RESTRICAO" LR
                        WHERE LR.ID_LOTE_ENTRADA = ?3
                          AND LR.ID_DESTINO_ABATE = C.ID_DESTINO_ABATE))sql";

// Destinations without an acronym are never listed.
constexpr const char* destinationAcronymsSql = R"sql(
    SELECT ID_DESTINO_ABATE, SIGLA FROM "ZELTA_PEC.DESTINO_ABATE" WHERE trim(SIGLA) <> '')sql";

constexpr const char* orderInvoicesSql = R"sql(
    SELECT CAST(NUMERO_NOTA AS INTEGER)
      FROM "ZELTA_FIS.NOTA_FISCAL"
     WHERE SEQUENCIAL_PEDIDO = ?1 AND CANCELADA = 0)sql";

} // namespace

struct RoutineQueries::Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close(db); }
};

RoutineQueries::RoutineQueries(sqlite3* sessionDb, QString databasePath)
    : m_sessionDb(sessionDb), m_databasePath(std::move(databasePath)) {}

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
    // One read for all the calls of a statement spares every call the check of the file
    // that starting a read costs; not while the session writes, for a read held here would
    // keep it from committing.
    if (m_inStatement && !m_statementRead &&
        sqlite3_txn_state(m_sessionDb, nullptr) != SQLITE_TXN_WRITE) {
        execute(m_connection->db, "BEGIN");
        m_statementRead = true;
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

void RoutineQueries::startStatement() {
    m_invoicesOfStatement.clear();
    m_acronymsOfStatement.reset();
    m_inStatement = true;
}

void RoutineQueries::finishStatement() {
    m_invoicesOfStatement.clear();
    m_acronymsOfStatement.reset();
    m_inStatement = false;
    if (m_statementRead) {
        sqlite3_exec(m_connection->db, "COMMIT", nullptr, nullptr, nullptr);
        m_statementRead = false;
    }
}

const std::unordered_map<qint64, QByteArray>& RoutineQueries::destinationAcronyms() {
    if (!m_acronymsOfStatement) {
        Statement& statement = prepared(m_destinationAcronyms, destinationAcronymsSql);
        ResetOnExit reset(statement);
        std::unordered_map<qint64, QByteArray> acronyms;
        while (statement.step())
            acronyms.emplace(statement.integer(0), statement.utf8(1));
        m_acronymsOfStatement = std::move(acronyms);
    }
    return *m_acronymsOfStatement;
}

std::optional<QByteArray> RoutineQueries::conformingDestinations(sqlite3_value* slaughterRecord,
                                                                 QByteArrayView sides,
                                                                 sqlite3_value* entryLot) {
    const std::unordered_map<qint64, QByteArray>& acronyms = destinationAcronyms();
    Statement& statement = prepared(m_conformingDestinations, conformingDestinationsSql);
    ResetOnExit reset(statement);
    statement.bindValue(1, slaughterRecord);
    statement.bindText(2, sides);
    statement.bindValue(3, entryLot);
    // A destination counts when it was found fit for every asked side. A carcass has a few
    // destinations, so they are kept on the stack and put in destination order at the end.
    QVarLengthArray<std::pair<qint64, qsizetype>, 16> sidesByDestination;
    while (statement.step()) {
        const qint64 destination = statement.integer(0);
        const auto known =
            std::find_if(sidesByDestination.begin(), sidesByDestination.end(),
                         [&](const auto& kept) { return kept.first == destination; });
        if (known != sidesByDestination.end())
            ++known->second;
        else
            sidesByDestination.append({destination, 1});
    }
    std::sort(sidesByDestination.begin(), sidesByDestination.end());
    std::optional<QByteArray> listed;
    for (const auto& [destination, sideCount] : sidesByDestination) {
        const auto acronym = acronyms.find(destination);
        if (sideCount != sides.size() || acronym == acronyms.end())
            continue;
        if (listed)
            *listed += " / ";
        else
            listed.emplace();
        *listed += acronym->second;
    }
    if (!m_inStatement)
        m_acronymsOfStatement.reset();
    return listed;
}

std::optional<QByteArray> RoutineQueries::orderInvoices(sqlite3_value* order) {
    // Answers are kept for the statement that asks, never beyond it.
    if (!m_inStatement || sqlite3_value_type(order) != SQLITE_INTEGER)
        return readOrderInvoices(order);
    const qint64 key = sqlite3_value_int64(order);
    const auto known = m_invoicesOfStatement.find(key);
    if (known != m_invoicesOfStatement.end())
        return known->second;
    return m_invoicesOfStatement.emplace(key, readOrderInvoices(order)).first->second;
}

std::optional<QByteArray> RoutineQueries::readOrderInvoices(sqlite3_value* order) {
    Statement& statement = prepared(m_orderInvoices, orderInvoicesSql);
    ResetOnExit reset(statement);
    statement.bindValue(1, order);
    std::vector<qint64> numbers;
    while (statement.step())
        numbers.push_back(statement.integer(0));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<QByteArray> texts;
    for (qint64 number : numbers)
        texts.push_back(QByteArray::number(number));
    return joined(texts, ", ");
}

} // namespace erpdb
