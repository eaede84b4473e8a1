#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace erpdb {

// What the demo plant should look like. The same options (seed included) always give the
// same plant; only the password hashes differ, because their salts are random.
struct DemoOptions {
    QString path;          // the database file to create; it must not exist yet
    int days = 30;         // slaughter days, one after the other
    int headPerDay = 2000; // head slaughtered per day by both companies together
    quint64 seed = 1;
    QDate firstDay;                           // first slaughter day; invalid means 2026-01-05
    QString user = QStringLiteral("R14DEMO"); // may see both companies
    QString password;
    QString rolePassword;                               // of the role ZELTA_USER
    QString operatorUser = QStringLiteral("OPERADOR2"); // may see the first company only
    QString operatorPassword;                           // empty means the same as the user's
};

struct DemoTableRows {
    QString table;
    qint64 rows = 0;
};

// Rows written per table, in the order the tables were filled.
struct DemoSummary {
    QList<DemoTableRows> tables;
    qint64 rows(const QString& table) const;
    qint64 totalRows() const;
};

// Builds a complete demo plant (two companies, their lines, families, products, chambers,
// destinations, clients, orders, slaughter, quarters, shipments and receptions) in a new
// database file. Throws dbaccess::DbError when the file cannot be built.
DemoSummary generateDemoPlant(const DemoOptions& options);

} // namespace erpdb
