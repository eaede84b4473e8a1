#include "Diagnostics.h"

#include <QRegularExpression>

namespace oracledouble {

namespace {

// The SQLSTATEs Oracle's ODBC driver gives the server errors the module can meet; any other
// server error is a general error.
QString sqlStateOf(int oracleCode) {
    switch (oracleCode) {
    case 1017: // invalid user name or password
        return QStringLiteral("28000");
    case 942: // table or view does not exist
        return QStringLiteral("42S02");
    case 1722: // invalid number
        return QStringLiteral("22018");
    default:
        return QStringLiteral("HY000");
    }
}

} // namespace

DiagRecord oracleError(const QString& message) {
    static const QRegularExpression code(QStringLiteral(R"(^ORA-(\d{5}):)"));
    const QRegularExpressionMatch match = code.match(message);
    const QString text =
        match.hasMatch() ? message
                         : QStringLiteral("ORA-00600: erro interno, argumentos: [%1]").arg(message);
    const int number = match.hasMatch() ? match.captured(1).toInt() : 600;
    return {sqlStateOf(number), number, QStringLiteral("[Oracle][ODBC][Ora]") + text};
}

DiagRecord driverError(const char* sqlState, const QString& message) {
    return {QString::fromLatin1(sqlState), 0, QStringLiteral("[Oracle][ODBC]") + message};
}

const DiagRecord* Diagnostics::record(int number) const {
    return number >= 1 && number <= m_records.size() ? &m_records[number - 1] : nullptr;
}

} // namespace oracledouble
