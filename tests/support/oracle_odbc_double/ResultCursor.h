#pragma once

#include "DatabaseCharset.h"
#include "OracleColumn.h"
#include "dbaccess/Table.h"

#include <QVector>
#include <sql.h>

namespace oracledouble {

class Diagnostics;

// The rows of an executed query, fetched one at a time and read with SQLGetData. A value may
// be read in pieces; once all of it has been handed out, the next read of it finds no data.
// The columns named in `aggregates` are described as the driver's aggregate type says.
class ResultCursor {
public:
    ResultCursor(dbaccess::Table table, const DatabaseCharset& charset,
                 const QSet<QString>& aggregates, AggregateSqlType aggregateType);

    int columnCount() const { return int(m_columns.size()); }
    // Counted from 0.
    const OracleColumn& column(int index) const { return m_columns.at(index); }

    // Moves to the next row; false once past the last.
    bool fetch();

    // SQLGetData of the current row, column counted from 0, also what a fetch puts in a column
    // bound with SQLBindCol. A truncated text or a number cut to a whole one adds its warning
    // to `diagnostics`. Throws DriverFailure.
    SQLRETURN getData(int column, SQLSMALLINT cType, SQLPOINTER target, SQLLEN bufferLength,
                      SQLLEN* indicator, Diagnostics& diagnostics);

private:
    QString text(int column) const;
    double number(int column) const;
    SQLRETURN putPiece(int column, const QByteArray& whole, SQLLEN terminator, SQLPOINTER target,
                       SQLLEN bufferLength, SQLLEN* indicator, Diagnostics& diagnostics);

    dbaccess::Table m_table;
    DatabaseCharset m_charset;
    QVector<OracleColumn> m_columns;
    int m_row = -1;
    // Per column of the current row: bytes already handed out, -1 before the first read.
    QVector<qsizetype> m_taken;
};

} // namespace oracledouble
