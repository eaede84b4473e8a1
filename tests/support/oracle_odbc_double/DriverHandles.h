#pragma once

#include "BoundParameter.h"
#include "DatabaseCharset.h"
#include "Diagnostics.h"
#include "ResultCursor.h"
#include "StatementRecord.h"
#include "dbaccess/Driver.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace oracledouble {

// What every handle the driver hands out holds: the diagnostics of its last call.
struct Handle {
    virtual ~Handle() = default;
    Diagnostics diagnostics;
};

struct Environment : Handle {};

// One session on the embedded ERP file that plays the plant's Oracle database. The login is
// checked by the embedded ERP database, with Oracle's messages.
class Connection : public Handle {
public:
    // Throws DriverFailure or dbaccess::DbError.
    void connect(const QString& connectionString);
    void disconnect();

    dbaccess::DriverSession& session();
    const DatabaseCharset& charset() const { return *m_charset; }
    const StatementRecord& record() const { return m_record; }
    // The data source's "Bind TIMESTAMP as DATE" and "Aggregate SQL Type" settings.
    bool bindsTimestampAsDate() const { return m_bindTimestampAsDate; }
    AggregateSqlType aggregateSqlType() const { return m_aggregateSqlType; }

private:
    std::unique_ptr<dbaccess::DriverSession> m_session;
    std::optional<DatabaseCharset> m_charset;
    StatementRecord m_record;
    bool m_bindTimestampAsDate = false;
    AggregateSqlType m_aggregateSqlType = AggregateSqlType::Decimal;
};

// Where SQLBindCol has a fetch put a column's value.
struct BoundColumn {
    SQLSMALLINT cType = 0;
    SQLPOINTER target = nullptr;
    SQLLEN capacity = 0;
    SQLLEN* indicator = nullptr;
};

// A statement of a connection: the parameters bound to its markers and, once a query has
// run, its rows.
class Statement : public Handle {
public:
    explicit Statement(Connection& connection) : m_connection(connection) {}

    // Runs the statement with the values the bound buffers hold now, on the embedded session
    // as its text stands: a query keeps its rows, any other statement its count of changed
    // rows. Throws DriverFailure or dbaccess::DbError.
    void execute(const QString& text);
    void bind(int number, const BoundParameter& bound);
    // A column of the rows bound to the client's buffer, or unbound by a null target.
    void bindColumn(int number, const BoundColumn& bound);
    // Puts the current row's values in the bound columns' buffers, as a fetch does: the
    // warning of the first value cut short, or the failure of a column read in a type the
    // driver refuses. Throws DriverFailure.
    SQLRETURN putBoundColumns();
    // Stops what the statement runs, from any thread, as Oracle stops it: the call that runs
    // it, or the next fetch of its rows, fails with ORA-01013; other statements of the
    // connection go on. Never throws.
    void cancel();
    // Throws DriverFailure (ORA-01013) once the statement is cancelled.
    void refuseWhenCancelled() const;

    // The rows of the query that ran; nullptr after any other statement.
    ResultCursor* cursor() { return m_cursor ? &*m_cursor : nullptr; }
    // Rows changed by the statement that ran; -1 after a query.
    SQLLEN rowCount() const { return m_rowCount; }

private:
    void run(const QString& text);
    std::shared_ptr<dbaccess::Cancellation> currentCancellation() const;

    Connection& m_connection;
    std::map<int, BoundParameter> m_params;
    std::map<int, BoundColumn> m_columns;
    // Each execution runs under a cancellation of its own, the one SQLCancel reaches.
    mutable std::mutex m_cancelLock;
    std::shared_ptr<dbaccess::Cancellation> m_cancellation =
        std::make_shared<dbaccess::Cancellation>();
    std::optional<ResultCursor> m_cursor;
    SQLLEN m_rowCount = -1;
};

} // namespace oracledouble
