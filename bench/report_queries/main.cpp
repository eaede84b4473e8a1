// bench_report_queries: the report and legend queries, translated and opened into the
// in-memory dataset as the report run opens them, against hand-written SQLite queries that
// give the same rows, on one loading day and on the whole plant.
//
//   bench_report_queries --connection FILE --day YYYY-MM-DD [--runs N] [--line ID]

#include "HandWrittenQueries.h"
#include "MedianTime.h"
#include "SameRows.h"
#include "SqliteReader.h"
#include "data/ConnectionParams.h"
#include "data/ConnectionText.h"
#include "data/SessionSetUp.h"
#include "dbaccess/ClientDataSet.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "reports/R14Queries.h"
#include "reports/R14RunBinding.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// One line of the bench. text() gives the translated statement's lines and bind() binds the
// filters into its query, while handWrittenSql is run through SqliteReader with bindings built
// from the same filters.
struct BenchCase {
    QString name;
    QStringList (*text)();
    void (*bind)(dbaccess::Query&, const TFiltroMapeamento&);
    QString handWrittenSql;
    TFiltroMapeamento filters;
};

// Flushes after each write so every result line shows as soon as its case ends, even when stdout
// goes to a pipe.
void print(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// Throws when the file cannot be opened; otherwise the whole file is decoded as UTF-8.
QString readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read the connection file " + path.toStdString());
    return QString::fromUtf8(file.readAll());
}

// Opens the translated statement as the report run does: a provider query bound from the
// filters, its client dataset holding the whole result.
dbaccess::Table openTranslated(dbaccess::Connection& connection, const BenchCase& benchCase) {
    dbaccess::Query query(connection);
    dbaccess::ClientDataSet dataSet(query);
    query.setSql(benchCase.text());
    benchCase.bind(query, benchCase.filters);
    dataSet.open();
    // The table is moved out before dataSet and query go out of scope, so the caller keeps the
    // rows without them.
    return std::move(dataSet.table());
}

// Checks that both sides give the same rows, then times each; false when they differ.
bool runCase(dbaccess::Connection& connection, SqliteReader& reader, const BenchCase& benchCase,
             const SqliteReader::Bindings& bindings, int runs) {
    // This first open serves only the comparison. The timed runs below open the statement again
    // and throw their table away.
    const dbaccess::Table translated = openTranslated(connection, benchCase);
    if (const auto difference =
            firstDifference(translated, reader.rows(benchCase.handWrittenSql, bindings))) {
        print(u"%1: not the same rows, no time reported: %2\n"_s.arg(benchCase.name, *difference));
        return false;
    }
    // medianTimes calls each lambda. The translated one drops the table it opens, and the
    // hand-written one counts its rows without keeping them, both with the bindings that were just
    // compared.
    const MedianTimes translatedMs =
        medianTimes(runs, [&] { openTranslated(connection, benchCase); });
    const MedianTimes handWrittenMs =
        medianTimes(runs, [&] { reader.stepThrough(benchCase.handWrittenSql, bindings); });
    // Widths match the header printed by run(): -16 left-aligns the name and positive widths
    // right-align. The ratio divides processor times; for example, 120.0 ms translated over 40.0
    // ms hand-written prints 3.00.
    print(u"%1 %2 %3 %4 %5 %6 %7\n"_s.arg(benchCase.name, -16)
              .arg(translated.rowCount(), 8)
              .arg(translatedMs.cpu, 11, 'f', 1)
              .arg(handWrittenMs.cpu, 11, 'f', 1)
              .arg(translatedMs.cpu / handWrittenMs.cpu, 6, 'f', 2)
              .arg(translatedMs.wall, 11, 'f', 1)
              .arg(handWrittenMs.wall, 11, 'f', 1));
    return true;
}

int run(const QCommandLineParser& parser) {
    // A missing --day gives an empty string and so an invalid date, which is reported with the
    // other argument errors. --runs defaults to 3, and a non-number gives 0, which is also
    // rejected.
    const QDate day = QDate::fromString(parser.value(u"day"_s), Qt::ISODate);
    const int runs = parser.value(u"runs"_s).toInt();
    if (!parser.isSet(u"connection"_s) || !day.isValid() || runs < 1)
        throw std::invalid_argument("give --connection FILE, --day YYYY-MM-DD and --runs N >= 1");

    const QString connectionText = readFile(parser.value(u"connection"_s));
    erpdb::installEmbeddedErpDatabase();
    dbaccess::Connection connection;
    data::applyConnectionText(connection, connectionText);
    // The after-connect hook is set before open(), so the connection made by open() gets the
    // session set-up.
    connection.setAfterConnect(data::setUpSession);
    connection.open();
    // The hand-written side opens the file named as the server in the same connection text, so
    // both sides read one plant.
    SqliteReader reader(data::ConnectionText(connectionText).value(data::ServerNameKey));

    TFiltroMapeamento month;
    // --line defaults to 1; a non-numeric value gives 0.
    month.IdLinhaProducao = parser.value(u"line"_s).toDouble();
    // month sets only the line. oneDay copies it and adds a loading range from 00:00:00 to
    // 23:59:59 of the given day.
    TFiltroMapeamento oneDay = month;
    oneDay.DataCarregamento = {QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59, 59))};
    // The user name is upper-cased before it goes into the hand-written bindings.
    const QString user = connection.userName().toUpper();
    // Builds the hand-written parameters from the same filter fields each translated case binds,
    // so both sides select by the same line, user and dates.
    const auto bindings = [&](const TFiltroMapeamento& filters) {
        return HandWrittenQueries::bindings(filters.IdLinhaProducao, user,
                                            filters.DataCarregamento);
    };

    // The flag passed to report() and legend() is true exactly for the cases that carry the oneDay
    // filters.
    const QList<BenchCase> cases{
        {u"report, one day"_s, R14Queries::Q_Relatorio, PrepararQRelatorio,
         HandWrittenQueries::report(true), oneDay},
        {u"report, month"_s, R14Queries::Q_Relatorio, PrepararQRelatorio,
         HandWrittenQueries::report(false), month},
        {u"legend, one day"_s, R14Queries::Q_Legenda, PrepararQLegenda,
         HandWrittenQueries::legend(true), oneDay},
        {u"legend, month"_s, R14Queries::Q_Legenda, PrepararQLegenda,
         HandWrittenQueries::legend(false), month},
    };
    // The day is printed even though the month cases' filters do not use it.
    print(u"loading day %1, line %2, medians of %3 run(s) in ms; ratio = translated / "
          "hand-written processor time; the translated side opens the rows into the "
          "in-memory dataset, the hand-written side steps through its rows reading every "
          "column\n"_s.arg(day.toString(Qt::ISODate))
              .arg(month.IdLinhaProducao)
              .arg(runs));
    print(u"%1 %2 %3 %4 %5 %6 %7\n"_s.arg(u"case"_s, -16)
              .arg(u"rows"_s, 8)
              .arg(u"cpu transl"_s, 11)
              .arg(u"cpu hand"_s, 11)
              .arg(u"ratio"_s, 6)
              .arg(u"wall transl"_s, 11)
              .arg(u"wall hand"_s, 11));
    bool allSame = true;
    // runCase is called before "&& allSame" so every case runs even after one differs. The other
    // order would skip the remaining cases once allSame turns false.
    for (const BenchCase& benchCase : cases)
        allSame =
            runCase(connection, reader, benchCase, bindings(benchCase.filters), runs) && allSame;
    // Exits with 0 when every case matched and 1 when any differed; main() returns 2 on an error.
    return allSame ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Times the report and legend queries against hand-written SQLite queries."_s);
    parser.addHelpOption();
    parser.addOptions({{u"connection"_s, u"Connection text of the plant."_s, u"FILE"_s},
                       {u"day"_s, u"The loading day of the one-day case."_s, u"YYYY-MM-DD"_s},
                       {u"runs"_s, u"Runs per median."_s, u"N"_s, u"3"_s},
                       {u"line"_s, u"Production line."_s, u"ID"_s, u"1"_s}});
    // process() handles --help and unknown options itself, before run() checks the values.
    parser.process(application);
    try {
        return run(parser);
    } catch (const dbaccess::DbError& error) {
        print(u"bench_report_queries: %1\n"_s.arg(error.message()));
    } catch (const std::exception& error) {
        print(u"bench_report_queries: %1\n"_s.arg(QString::fromStdString(error.what())));
    }
    return 2;
}
