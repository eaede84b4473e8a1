#pragma once

#include <QString>
#include <QVector>
#include <stdexcept>

namespace oracledouble {

// One diagnostic record of a handle, as an application reads it with SQLGetDiagRec.
struct DiagRecord {
    QString sqlState;
    int nativeError = 0;
    QString message;
};

// A server error as Oracle's ODBC driver reports it: "[Oracle][ODBC][Ora]ORA-nnnnn: text",
// the Oracle code as the native error and its SQLSTATE. An embedded message that carries no
// Oracle code is raised as ORA-00600 (internal error), so that a limit of the stand-in is
// never taken for an answer of the plant's server.
DiagRecord oracleError(const QString& message);

// An error of the driver itself (wrong call, unsupported conversion): "[Oracle][ODBC]text".
DiagRecord driverError(const char* sqlState, const QString& message);

// The diagnostic records of one handle, cleared when the next call on it starts.
class Diagnostics {
public:
    void clear() { m_records.clear(); }
    void add(DiagRecord record) { m_records.append(std::move(record)); }
    int count() const { return int(m_records.size()); }
    // Record 1 is the first; nullptr past the last.
    const DiagRecord* record(int number) const;

private:
    QVector<DiagRecord> m_records;
};

// A failure of an ODBC call, carried up to the entry point that reports it on its handle.
class DriverFailure : public std::runtime_error {
public:
    explicit DriverFailure(DiagRecord record)
        : std::runtime_error(record.message.toStdString()), m_record(std::move(record)) {}
    const DiagRecord& record() const { return m_record; }

private:
    DiagRecord m_record;
};

} // namespace oracledouble
