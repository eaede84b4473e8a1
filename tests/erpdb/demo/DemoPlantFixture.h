#pragma once

#include "erpdb/ErpDatabase.h"
#include "erpdb/demo/DemoPlant.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

struct sqlite3;

namespace erpdb::demo::test {

inline const QString demoPassword = QStringLiteral("Demo#Senha1");
inline const QString demoRolePassword = QStringLiteral("Demo#Papel1");

// A plant small enough for a test: two days of twenty head.
DemoOptions tinyPlantOptions(const QString& path, quint64 seed);

// A tiny plant built in its own temporary folder and opened for checking.
class TinyPlant {
public:
    explicit TinyPlant(quint64 seed = 7);
    const QString& path() const { return m_path; }
    const DemoSummary& summary() const { return m_summary; }
    sqlite3* db() const { return m_database->handle(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    DemoSummary m_summary;
    std::optional<ErpDatabase> m_database;
};

// The single whole number that the statement selects.
qint64 countOf(sqlite3* db, const QString& sql);
// Every row of an ERP table in a fixed order, one line per row, for comparing plants.
QString dumpOf(sqlite3* db, const QString& table);
// The ERP tables of the file (the login and role tables excluded).
QStringList erpTablesOf(sqlite3* db);

} // namespace erpdb::demo::test
