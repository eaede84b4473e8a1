#pragma once

#include <QString>

namespace oracledouble {

// What a connection to the stand-in needs: the embedded ERP file that plays the plant's
// database, the login, the database character set, the file that records what arrives, and
// the "Bind TIMESTAMP as DATE" setting of Oracle's driver.
struct ConnectAttributes {
    QString dataSource;
    QString database;
    QString userName;
    QString password;
    QString charset;
    QString recordFile;
    bool bindTimestampAsDate = false;
};

// The attributes of an ODBC connection string ("DSN=PLANTA;UID={R14};PWD={x}"): keys without
// regard to case, a value in braces may hold ';' and doubles its '}', the first of a repeated
// key counts. The data source's entry in odbc.ini ("Database", "Charset", "RecordFile",
// "BindAsDATE") gives what the string leaves out. The character set is AL32UTF8 unless one is
// named; time stamps are bound as dates only with BTD=T in the string or BindAsDATE=T in the
// entry, as in Oracle's driver.
ConnectAttributes connectAttributes(const QString& connectionString);

} // namespace oracledouble
