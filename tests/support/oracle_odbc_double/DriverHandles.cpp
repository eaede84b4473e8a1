/*
 * Implements the connection and statement handles. A Connection reads its attributes, opens a
 * SQLite session on the embedded ERP database, and keeps the character set, bind settings and
 * record for its statements. A Statement keeps parameters and columns by number, runs text on that
 * session, and keeps either a ResultCursor or a count of changed rows. Each execution first
 * installs a fresh Cancellation under m_cancelLock, which cancel() can reach from another thread.
 */
#include "DriverHandles.h"

#include "AggregateColumns.h"
#include "ConnectAttributes.h"
#include "StatementText.h"
#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/SqliteSession.h"
#include "erpdb/EmbeddedErpDatabase.h"

#include <QJsonArray>

namespace oracledouble {

void Connection::connect(const QString& connectionString) {
    // A second connect is refused only while a session is open; after disconnect it is allowed
    // again.
    if (m_session)
        throw DriverFailure(driverError("08002", QStringLiteral("Conexão já em uso")));
    const ConnectAttributes attributes = connectAttributes(connectionString);
    // This check comes before any member changes, so a failed connect here leaves the connection
    // as it was.
    if (attributes.database.isEmpty())
        throw DriverFailure(oracleError(QStringLiteral(
            "ORA-12154: TNS: não foi possível resolver o identificador de conexão especificado")));
    // An unknown character set throws here, before the session is opened.
    m_charset.emplace(attributes.charset);
    m_bindTimestampAsDate = attributes.bindTimestampAsDate;
    m_aggregateSqlType = aggregateSqlTypeNamed(attributes.aggregateSqlType);
    m_record = StatementRecord(attributes.recordFile);
    erpdb::installEmbeddedErpDatabase();
    dbaccess::ConnectSettings settings;
    settings.database = QStringLiteral("sqlite:") + attributes.database;
    settings.userName = attributes.userName;
    settings.password = attributes.password;
    // The login is recorded before the session opens, so a login that openSession rejects still
    // appears in the record.
    m_record.connected(attributes.userName);
    m_session = dbaccess::sqlite::openSession(settings);
}

void Connection::disconnect() {
    m_session.reset();
}

dbaccess::DriverSession& Connection::session() {
    if (!m_session)
        throw DriverFailure(driverError("08003", QStringLiteral("Conexão não aberta")));
    return *m_session;
}

void Statement::bind(int number, const BoundParameter& bound) {
    checkBindable(bound);
    // A binding that checkBindable rejects never replaces an earlier one; binding the same number
    // again overwrites it.
    m_params[number] = bound;
}

void Statement::bindColumn(int number, const BoundColumn& bound) {
    if (bound.target)
        m_columns[number] = bound;
    else
        m_columns.erase(number);
}

SQLRETURN Statement::putBoundColumns() {
    SQLRETURN result = SQL_SUCCESS;
    for (const auto& [number, bound] : m_columns) {
        // Column numbers are checked only at fetch time, against the current cursor; they are
        // 1-based, while getData takes a 0-based index.
        if (!m_cursor || number > m_cursor->columnCount())
            throw DriverFailure(driverError("07009", QStringLiteral("Número de coluna inválido")));
        // Any column whose getData returns other than SQL_SUCCESS turns the whole result into
        // SQL_SUCCESS_WITH_INFO; the remaining columns are still filled.
        if (m_cursor->getData(number - 1, bound.cType, bound.target, bound.capacity,
                              bound.indicator, diagnostics) != SQL_SUCCESS)
            result = SQL_SUCCESS_WITH_INFO;
    }
    return result;
}

void Statement::cancel() {
    const std::lock_guard lock(m_cancelLock);
    // A cancel before the next execute reaches the previous execution's Cancellation, which
    // execute then replaces, so it does not stop the new run.
    m_cancellation->cancel();
}

std::shared_ptr<dbaccess::Cancellation> Statement::currentCancellation() const {
    const std::lock_guard lock(m_cancelLock);
    // The copy keeps this execution's Cancellation alive for the session even if a later execute
    // replaces the member.
    return m_cancellation;
}

void Statement::refuseWhenCancelled() const {
    const std::lock_guard lock(m_cancelLock);
    if (m_cancellation->isCancelled())
        throw DriverFailure(oracleError(
            QStringLiteral("ORA-01013: o usuário solicitou o cancelamento da operação atual")));
}

void Statement::execute(const QString& text) {
    {
        const std::lock_guard lock(m_cancelLock);
        m_cancellation = std::make_shared<dbaccess::Cancellation>();
    }
    try {
        // Only a DbError is replaced by ORA-01013, and only when the statement was cancelled;
        // otherwise the session's own error is rethrown unchanged. A DriverFailure from run passes
        // through untouched.
        run(text);
    } catch (const dbaccess::DbError&) {
        // The embedded session stops with a message of its own; the plant's server with
        // ORA-01013.
        refuseWhenCancelled();
        throw;
    }
}

void Statement::run(const QString& text) {
    // The previous result is cleared first, so a failed run leaves no cursor and a row count of
    // -1.
    m_cursor.reset();
    m_rowCount = -1;
    const NamedMarkers named = nameMarkers(text);
    QStringList names;
    for (int i = 1; i <= named.count; ++i)
        names << QString::number(i);
    dbaccess::Params params;
    params.rebuild(names);
    QJsonArray binds;
    bool allBound = true;
    // A missing marker does not stop the loop, so the record still lists every bound one. With 3
    // markers and only 1 and 3 bound, two bindings are recorded and ORA-01008 follows.
    for (int i = 1; i <= named.count; ++i) {
        const auto found = m_params.find(i);
        if (found == m_params.end()) {
            allBound = false;
            continue;
        }
        dbaccess::Param& param = params.at(i - 1);
        // The client's buffers are read here, at execution, and the parameter keeps the name
        // rebuild gave it.
        param = boundValue(found->second, param.name(), m_connection.charset());
        binds.append(recordedBinding(i, found->second, param, m_connection.bindsTimestampAsDate()));
    }
    // The statement is recorded before the binding check and before session() can fail, so
    // rejected statements still appear.
    m_connection.record().received(text, binds);
    if (!allBound)
        throw DriverFailure(
            oracleError(QStringLiteral("ORA-01008: nem todas as variáveis estão vinculadas")));
    dbaccess::DriverSession& session = m_connection.session();
    const std::shared_ptr<dbaccess::Cancellation> cancellation = currentCancellation();
    // returnsRows decides between keeping a cursor and keeping the count of changed rows.
    if (returnsRows(text))
        m_cursor.emplace(session.query(named.text, params, *cancellation), m_connection.charset(),
                         aggregateColumns(named.text), m_connection.aggregateSqlType());
    else
        m_rowCount = session.execute(named.text, params, *cancellation);
}

} // namespace oracledouble
