/*
 * Asks SQLite for its query plan of the report and legend statements, bound the way the run binds
 * them, on the demo plant file. It then checks the plan lines for tables read end to end and for
 * automatic indexes. Without a date filter, each branch may scan only the quarters table Q. A
 * slaughter-date range must turn those scans into index searches on R.
 */
#include "data/DemoPlantFile.h"
#include "dbaccess/Query.h"
#include "dbaccess/sqlite/SqliteSession.h"
#include "reports/R14Queries.h"
#include "reports/R14RunBinding.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

// The plan SQLite chooses for the report query, as the run binds it. The file holds no
// statistics, so the plan must come from the indexes alone.
QStringList reportPlan(const TFiltroMapeamento& f, bool legend = false) {
    // The static connection is opened once and reused by every call in the test run.
    static const auto connection = DemoPlantFile::shared().connect();
    dbaccess::Query query(*connection);
    // Each statement has its own binding function, so the text and the parameters always come from
    // the same choice.
    if (legend) {
        query.setSql(R14Queries::Q_Legenda());
        PrepararQLegenda(query, f);
    } else {
        query.setSql(R14Queries::Q_Relatorio());
        PrepararQRelatorio(query, f);
    }
    QStringList plan;
    connection->useSession([&](dbaccess::DriverSession& session) {
        plan = dbaccess::sqlite::queryPlan(session, query.text(), query.params());
    });
    return plan;
}

// Tables read from end to end (derived tables aside); only a branch's driving table may be.
QStringList fullScans(const QStringList& plan) {
    // A name seen in a CO-ROUTINE or MATERIALIZE step is added before its SCAN is reached, so
    // "MATERIALIZE T" then "SCAN T" counts nothing, while "SCAN Q" adds Q; "subquery" is excluded
    // from the start.
    static const QRegularExpression derived(u"^(?:CO-ROUTINE|MATERIALIZE) (\\w+)"_s);
    static const QRegularExpression scan(u"^SCAN (\\w+)"_s);
    QStringList derivedTables{u"subquery"_s};
    QStringList tables;
    for (const QString& step : plan) {
        if (const auto match = derived.match(step); match.hasMatch())
            derivedTables << match.captured(1);
        else if (const auto match = scan.match(step);
                 match.hasMatch() && !derivedTables.contains(match.captured(1)))
            tables << match.captured(1);
    }
    return tables;
}

std::string dump(const QStringList& plan) {
    return plan.join(u'\n').toStdString();
}

} // namespace

TEST(R14QueryPlan, EachBranchWalksTheQuartersOnceAndReachesEverythingElseByKey) {
    TFiltroMapeamento f;
    f.IdLinhaProducao = 1;
    for (bool legend : {false, true}) {
        const QStringList plan = reportPlan(f, legend);
        // Three branches joined by UNION ALL, each scanning Q once, and no step using an index
        // SQLite builds on the fly.
        EXPECT_EQ(fullScans(plan), QStringList({u"Q"_s, u"Q"_s, u"Q"_s})) << dump(plan);
        EXPECT_FALSE(plan.join(u' ').contains(u"AUTOMATIC"_s)) << dump(plan);
    }
}

TEST(R14QueryPlan, ASlaughterDateRangeStartsFromTheSlaughterRecordsOfThoseDays) {
    TFiltroMapeamento f;
    f.IdLinhaProducao = 1;
    // Both ends of the range are the demo file's first day, so the range covers one day.
    f.DataAbate = {DemoPlantFile::firstDay(), DemoPlantFile::firstDay()};
    for (bool legend : {false, true}) {
        const QStringList plan = reportPlan(f, legend);
        // One search of R per branch, through an index whose name contains DATA_ABATE, and nothing
        // scanned end to end.
        EXPECT_TRUE(fullScans(plan).isEmpty()) << dump(plan);
        EXPECT_EQ(plan.filter(QRegularExpression(u"^SEARCH R USING INDEX .*DATA_ABATE"_s)).size(),
                  3)
            << dump(plan);
    }
}
