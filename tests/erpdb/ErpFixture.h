#pragma once

#include "dbaccess/DbError.h"
#include "support/ErrorOf.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

struct sqlite3;

namespace erpdb::test {

using testsupport::errorOf;

// Logins and the role of the fixture database. ZELTA may see company 1; VISITANTE may log on
// but sees no company.
inline const QString erpUser = QStringLiteral("ZELTA");
inline const QString erpPassword = QStringLiteral("Frigorifico#1");
inline const QString visitorUser = QStringLiteral("VISITANTE");
inline const QString visitorPassword = QStringLiteral("Visita#2");
inline const QString roleName = QStringLiteral("ZELTA_USER");
inline const QString rolePassword = QStringLiteral("Papel#Zelta");

// A small ERP database file in a temporary folder, with the logins above and hand-made rows:
// destinations 1 UE, 2 CHINA, 3 MI and 4 without acronym; slaughter record 100 fit for
// 1, 2, 3, 4 on side A and for 2, 3 on side B, record 101 fit for nothing; entry lot 500
// barred from CHINA; orders 10 (invoice 1234), 11 (invoices 1250 and 1240, 1245
// cancelled), 12 (only a cancelled invoice) and 13 (none).
class ErpFixture {
public:
    ErpFixture();
    const QString& path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// An embedded connection to the file with the ERP session opened on it, the way the
// embedded driver opens one, for checks below the Oracle statement layer.
class RawSession {
public:
    RawSession(const QString& path, const QString& user, const QString& password);
    ~RawSession();
    RawSession(const RawSession&) = delete;
    RawSession& operator=(const RawSession&) = delete;

    sqlite3* db() const { return m_db; }
    void setRole(const QString& role, const QString& password);
    // Each statement is announced to the session, its start and its end, as the driver
    // announces it.
    // The first column of the first row (null when there is none); throws DbError.
    QVariant value(const char* sql);
    // Every row's first column, in order.
    QStringList column(const char* sql);

private:
    sqlite3* m_db = nullptr;
};

} // namespace erpdb::test
