#pragma once

#include "Statement.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <unordered_map>

struct sqlite3;
struct sqlite3_value;

namespace erpdb {

// The reads of the server routines. They run on a read-only connection of their own to the
// session's file, opened at the first call, so that their prepared statements can be kept
// for the whole session (the report calls the routines once per row) without ever holding
// the session's own connection open. They see what is committed in the file: within one
// statement of the session, as it was at their first call in it, read once for all the
// statement's calls; outside a statement, afresh at every call.
class RoutineQueries {
public:
    // `sessionDb` is the session's own connection, which the routines serve.
    RoutineQueries(sqlite3* sessionDb, QString databasePath);
    ~RoutineQueries();
    RoutineQueries(const RoutineQueries&) = delete;
    RoutineQueries& operator=(const RoutineQueries&) = delete;

    // A statement of the session is about to run. The report asks for the invoices of the
    // same order on every row of it, so within one statement the answer for an order is
    // remembered, and so are the few destinations' acronyms; the next statement reads them
    // afresh.
    void startStatement();
    // The statement has ended: its read of the file ends, so writers may go on. Never throws.
    void finishStatement();

    // Whether the user (upper case) may see the company.
    bool companyPermitted(const QString& user, sqlite3_value* company);
    // Acronyms of the destinations that every side in `sides` ("A", "B" or "AB") of the
    // slaughter record was classified fit for and that the entry lot is not barred from,
    // in destination order, separated by " / ", as UTF-8; nothing when there is none.
    std::optional<QByteArray> conformingDestinations(sqlite3_value* slaughterRecord,
                                                     QByteArrayView sides, sqlite3_value* entryLot);
    // Numbers of the order's invoices that are not cancelled, in ascending order,
    // separated by ", "; nothing when there is none.
    std::optional<QByteArray> orderInvoices(sqlite3_value* order);

private:
    struct Connection;
    Statement& prepared(std::unique_ptr<Statement>& slot, const char* sql);
    std::optional<QByteArray> readOrderInvoices(sqlite3_value* order);
    const std::unordered_map<qint64, QByteArray>& destinationAcronyms();

    sqlite3* m_sessionDb;
    QString m_databasePath;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Statement> m_companyPermission;
    std::unique_ptr<Statement> m_conformingDestinations;
    std::unique_ptr<Statement> m_orderInvoices;
    std::unique_ptr<Statement> m_destinationAcronyms;
    std::optional<std::unordered_map<qint64, QByteArray>> m_acronymsOfStatement;
    std::unordered_map<qint64, std::optional<QByteArray>> m_invoicesOfStatement;
    bool m_inStatement = false;
    bool m_statementRead = false; // a read transaction is open for the statement
};

} // namespace erpdb
