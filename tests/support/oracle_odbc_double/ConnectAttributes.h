#pragma once

#include <QString>

namespace oracledouble {

// What a connection to the stand-in needs: the embedded ERP file that plays the plant's
// database, the login, the database character set and the file that records what arrives.
struct ConnectAttributes {
    QString dataSource;
    QString database;
    QString userName;
    QString password;
    QString charset;
    QString recordFile;
};

// The attributes of an ODBC connection string ("DSN=PLANTA;UID={R14};PWD={x}"): keys without
// regard to case, a value in braces may hold ';' and doubles its '}'. The data source's
// entry in odbc.ini ("Database", "Charset", "RecordFile") gives what the string leaves out.
// The character set is AL32UTF8 unless one is named.
ConnectAttributes connectAttributes(const QString& connectionString);

} // namespace oracledouble
