#pragma once

#include <QString>

namespace oracledouble {

// What a connection to the stand-in needs: the embedded ERP file that plays the plant's
// database, the login, the database character set, the file that records what arrives, and
// two settings of Oracle's driver: "Bind TIMESTAMP as DATE" and "Aggregate SQL Type".
struct ConnectAttributes {
    QString dataSource;
    QString database;
    QString userName;
    QString password;
    QString charset;
    QString recordFile;
    bool bindTimestampAsDate = false;
    QString aggregateSqlType;
};

// The attributes of an ODBC connection string ("DSN=PLANTA;UID={R14};PWD={x}"): keys without
// regard to case, a value in braces may hold ';' and doubles its '}', the first of a repeated
// key counts. The data source's entry in odbc.ini ("Database", "Charset", "RecordFile",
// "BindAsDATE", "AggregateSQLType") gives what the string leaves out. The character set is
// AL32UTF8 unless one is named; time stamps are bound as dates only with BTD=T in the string
// or BindAsDATE=T in the entry, as in Oracle's driver; the aggregate type is upper case,
// empty when unset.
ConnectAttributes connectAttributes(const QString& connectionString);

} // namespace oracledouble
