#pragma once

#include "dbaccess/Param.h"

#include <QJsonObject>
#include <sql.h>

namespace oracledouble {

class DatabaseCharset;

// What SQLBindParameter handed over for one marker. The client's buffers are read only when
// the statement runs, as a driver must.
struct BoundParameter {
    SQLSMALLINT cType = 0;
    SQLSMALLINT sqlType = 0;
    SQLULEN columnSize = 0;
    SQLSMALLINT decimalDigits = 0;
    SQLPOINTER buffer = nullptr;
    SQLLEN bufferLength = 0;
    SQLLEN* indicator = nullptr;
};

// Throws DriverFailure for a C type Oracle's driver refuses (see refuseUnsupportedCType) or
// the stand-in does not read.
void checkBindable(const BoundParameter& bound);

// The value the client's buffers hold now, as a parameter of the embedded session: a wide or
// narrow text passes through the database character set, as it would into Oracle; narrow text
// bound to a numeric SQL type is the number it spells, every digit kept. A time stamp bound as
// SQL_TYPE_DATE must hold no time of day, as ODBC's conversion rules say (22008 otherwise).
// Throws DriverFailure.
dbaccess::Param boundValue(const BoundParameter& bound, const QString& name,
                           const DatabaseCharset& charset);

// The binding as the record shows it: position, C and SQL types, column size, decimal digits,
// the Oracle type the driver binds it as where that decides whether the column it is compared
// with keeps its index ("serverType": VARCHAR2 or NVARCHAR2, DATE or TIMESTAMP, NUMBER), and
// the value (null for a null; a whole number as its exact digits). A time stamp is a DATE when
// the connection binds time stamps as dates ("Bind TIMESTAMP as DATE").
QJsonObject recordedBinding(int position, const BoundParameter& bound, const dbaccess::Param& value,
                            bool timestampAsDate);

} // namespace oracledouble
