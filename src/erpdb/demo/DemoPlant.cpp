/*
 * Builds a demo plant database from checked options in one exclusive, unjournalled transaction.
 * The catalog is written first, then each day's slaughter, receptions and loading, then the
 * logins. The commit comes last, and the summary is read from the tables. If anything throws after
 * the options pass, the half-built file is deleted and the exception goes on to the caller.
 */
#include "DemoPlant.h"

#include "DemoCarcass.h"
#include "DemoCatalog.h"
#include "DemoRandom.h"
#include "DemoReception.h"
#include "DemoShipping.h"
#include "DemoSlaughter.h"
#include "DemoStock.h"
#include "DemoTables.h"
#include "dbaccess/DbError.h"
#include "erpdb/Credentials.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/Statement.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace erpdb {

namespace {

using namespace demo;

// Used when DemoOptions::firstDay is invalid.
const QDate defaultFirstDay(2026, 1, 5);
// Receptions fall on day indexes 1, 5, 9, and so on.
constexpr int daysBetweenReceptions = 4;

// Runs before any file is created. A refusal therefore leaves the disk untouched, including an
// existing file at the path.
void checkOptions(const DemoOptions& options) {
    const auto refuse = [](const QString& reason) {
        throw dbaccess::DbError(QStringLiteral("Demo plant: %1").arg(reason));
    };
    if (options.path.isEmpty())
        refuse(QStringLiteral("no database file given"));
    if (QFileInfo::exists(options.path))
        refuse(QStringLiteral("%1 already exists").arg(options.path));
    if (options.days < 1)
        refuse(QStringLiteral("the number of days must be at least 1"));
    // headOf clamps the first company's head to 1..headPerDay-1, a range that is empty below 2.
    if (options.headPerDay < 2)
        refuse(QStringLiteral("the head per day must be at least 2, one for each company"));
    if (options.user.isEmpty() || options.operatorUser.isEmpty())
        refuse(QStringLiteral("no user name given"));
    if (options.password.isEmpty() || options.rolePassword.isEmpty())
        refuse(QStringLiteral("the password and the role password must not be empty"));
}

// The day's kill is shared between the companies; each kills at least one head.
int headOf(const DemoCompany& company, const DemoCatalog& catalog, int headPerDay) {
    // For 2000 head and a share of 0.6 the first company kills 1200 and the other 800. A share of
    // 0 still gives the first company 1 head.
    const int first = std::clamp(
        int(std::lround(headPerDay * catalog.companies.front().shareOfHead)), 1, headPerDay - 1);
    return company.code == catalog.companies.front().code ? first : headPerDay - first;
}

// Everything the plant did, day by day: slaughter, receptions, and the loading of what is
// due. The day after the last slaughter day is still loaded; what is due later stays in
// the chambers.
void writeDays(DemoTables& tables, const DemoCatalog& catalog, const DemoOptions& options) {
    // All writers draw from this one generator, so the order of the calls below fixes which plant
    // a given seed produces.
    DemoRandom random(options.seed);
    CarcassWriter carcasses(tables, catalog, random);
    SlaughterFloor slaughterFloor(tables, random, carcasses);
    ReceivingDock receivingDock(tables, random, carcasses);
    LoadingDock loadingDock(tables, catalog, random);
    // One cold store per company, indexed like catalog.companies.
    std::vector<ColdStore> stores(catalog.companies.size());
    const QDate firstDay = options.firstDay.isValid() ? options.firstDay : defaultFirstDay;
    // Runs days + 1 times. The last pass only loads, so the quarters due the day after the last
    // kill still leave.
    for (int dayIndex = 0; dayIndex <= options.days; ++dayIndex) {
        const QDate day = firstDay.addDays(dayIndex);
        for (std::size_t c = 0; c < catalog.companies.size(); ++c) {
            const DemoCompany& company = catalog.companies[c];
            if (dayIndex < options.days) {
                // Slaughter and reception run before the load, so quarters filed for later day
                // indexes are never taken on the same pass.
                slaughterFloor.slaughter(company, day, dayIndex,
                                         headOf(company, catalog, options.headPerDay), stores[c]);
                // The first company buys quarters from its partner every few days.
                if (c == 0 && dayIndex % daysBetweenReceptions == 1)
                    receivingDock.receive(company, day, dayIndex,
                                          std::max(2, options.headPerDay / 100), stores[c]);
            }
            // Gives the loading dock what this company's store yields for this day index. Quarters
            // filed under later indexes stay where they are.
            loadingDock.load(company, day, stores[c].take(dayIndex));
        }
    }
}

// The demo user sees every company; the operator only the first one.
void writeLogins(sqlite3* db, const DemoOptions& options, const DemoCatalog& catalog) {
    // The operator falls back to the user's password when it has none of its own.
    setLogin(db, options.user, options.password);
    setLogin(db, options.operatorUser,
             options.operatorPassword.isEmpty() ? options.password : options.operatorPassword);
    setRolePassword(db, QStringLiteral("ZELTA_USER"), options.rolePassword);
    for (const DemoCompany& company : catalog.companies)
        grantCompany(db, options.user, company.code);
    grantCompany(db, options.operatorUser, catalog.companies.front().code);
}

DemoSummary buildPlant(const DemoOptions& options) {
    ErpDatabase database = createDatabase(options.path);
    sqlite3* db = database.handle();
    // A negative cache_size counts kibibytes, about 64 MiB here. With no journal and no sync the
    // writes are fast, but a failure cannot be rolled back, hence the file removal in
    // generateDemoPlant.
    execute(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-65536;"
                "PRAGMA temp_store=MEMORY; PRAGMA locking_mode=EXCLUSIVE");
    // Catalog, days and logins all go into this one transaction. Nothing is committed unless every
    // step returns.
    Transaction transaction(db);
    DemoTables tables(db);
    const DemoCatalog catalog = writeCatalog(tables);
    writeDays(tables, catalog, options);
    writeLogins(db, options, catalog);
    transaction.commit();
    return tables.summary();
}

} // namespace

// Linear search by table name. A table with no entry counts as 0 rows.
qint64 DemoSummary::rows(const QString& table) const {
    for (const DemoTableRows& entry : tables) {
        if (entry.table == table)
            return entry.rows;
    }
    return 0;
}

// Adds up the per-table counts, tables in any order.
qint64 DemoSummary::totalRows() const {
    qint64 total = 0;
    for (const DemoTableRows& entry : tables)
        total += entry.rows;
    return total;
}

// The option check sits outside the try, so a refusal, such as an existing file, never deletes
// anything.
DemoSummary generateDemoPlant(const DemoOptions& options) {
    checkOptions(options);
    try {
        return buildPlant(options);
    } catch (...) {
        // Built without a journal, a failed plant cannot be rolled back: it goes entirely.
        QFile::remove(options.path);
        // The original exception is rethrown once the file is gone.
        throw;
    }
}

} // namespace erpdb
