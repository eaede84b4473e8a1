#pragma once

#include <QJsonArray>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

// One statement as the stand-in for Oracle's ODBC driver received it, with its bindings.
struct ReceivedStatement {
    QString statement;
    QJsonArray binds;
};

// A data source of the stand-in: the name that goes in "SERVER NAME" and the file where the
// stand-in records what it receives.
struct OracleDataSource {
    QString name;
    QString recordFile;

    // Every statement received so far, in order.
    QVector<ReceivedStatement> received() const;
    // The logins received so far, in order.
    QStringList logins() const;
};

// The stand-in for Oracle's ODBC driver, registered with unixODBC for this test program as a
// plant registers Oracle's driver: an odbcinst.ini entry naming its library and one odbc.ini
// entry per data source, in a temporary folder that ODBCSYSINI and ODBCINI name. unixODBC
// reads those variables once, so the registry is made before the program's first ODBC call.
class OracleDouble {
public:
    static OracleDouble& registered();

    // A new data source on the embedded ERP file `database` whose texts are kept in `charset`,
    // with the driver's `settings` ("AggregateSQLType=FLOAT"). Each one has a name of its own,
    // so no cached entry of another is ever read for it.
    OracleDataSource addDataSource(const QString& database,
                                   const QString& charset = QStringLiteral("AL32UTF8"),
                                   const QStringList& settings = {});

    // The environment a child process needs to find the stand-in.
    QProcessEnvironment environment() const;

private:
    OracleDouble();
    void append(const QString& file, const QString& text) const;

    QTemporaryDir m_dir;
    int m_dataSources = 0;
};
