// r14-demo-db: builds a demo plant database and the connection text to reach it.

#include "ConnectionFile.h"
#include "DemoDbArguments.h"
#include "DemoSecrets.h"
#include "erpdb/demo/DemoPlant.h"
#include "forms/QtTextsInPortuguese.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <exception>

namespace {

// main's exit codes: 0 after help or a completed build, 2 for arguments that are refused, 1 for
// any exception thrown while building.
constexpr int badArguments = 2;
constexpr int failed = 1;

// Lists each table with its name padded to 36 columns and its row count right-aligned in 10, then
// the total, the time, the size and the two paths.
void printSummary(QTextStream& out, const erpdb::DemoSummary& summary, qint64 milliseconds,
                  const QString& database, const QString& connection) {
    for (const erpdb::DemoTableRows& entry : summary.tables)
        out << entry.table.leftJustified(36, QLatin1Char(' '))
            << QString::number(entry.rows).rightJustified(10) << '\n';
    out << QStringLiteral("Total rows").leftJustified(36, QLatin1Char(' '))
        << QString::number(summary.totalRows()).rightJustified(10) << '\n';
    // Milliseconds are shown as seconds with one decimal, so 12345 prints "12.3".
    out << "Build time: " << QString::number(milliseconds / 1000.0, 'f', 1) << " s\n";
    // The size of the renamed database in bytes, divided by 1048576, so 5242880 bytes prints "5.0"
    // MiB.
    out << "File size: " << QString::number(QFileInfo(database).size() / 1048576.0, 'f', 1)
        << " MiB\n";
    out << "Database: " << database << '\n';
    out << "Connection file: " << connection << '\n';
}

int buildPlant(const DemoDbArguments& arguments, QTextStream& out) {
    // The absolute path is the one written as SERVER NAME, so the connection file works from any
    // working directory.
    const QString database = QFileInfo(arguments.out).absoluteFilePath();
    if (QFileInfo::exists(database))
        throw std::runtime_error(
            QStringLiteral("%1 already exists; remove it first").arg(database).toStdString());
    // exists() follows links, so a dangling symbolic link would pass it; isSymLink catches that
    // case too.
    if (QFileInfo::exists(arguments.connection) || QFileInfo(arguments.connection).isSymLink())
        throw std::runtime_error(QStringLiteral("%1 already exists; remove it first")
                                     .arg(arguments.connection)
                                     .toStdString());
    // The plant is built beside its final name and renamed once complete, so a failed run
    // leaves no half-built database behind.
    const QString building = database + QStringLiteral(".building");
    // Clears what an earlier interrupted run left under the temporary name.
    QFile::remove(building);

    erpdb::DemoOptions options;
    options.path = building;
    options.days = arguments.days;
    options.headPerDay = arguments.headPerDay;
    options.seed = arguments.seed;
    // The last slaughter day is today: the report window opens on today's slaughter.
    options.firstDay = arguments.firstDay.isValid()
                           ? arguments.firstDay
                           : QDate::currentDate().addDays(1 - arguments.days);
    // Both secrets are read before anything is built, so an environment variable that is refused
    // stops the run before any file exists.
    options.password = demoSecret("R14_DEMO_PASSWORD", SecretUse::Login);
    options.rolePassword = demoSecret("R14_DEMO_ROLE_PASSWORD", SecretUse::Role);

    QElapsedTimer timer;
    timer.start();
    erpdb::DemoSummary summary;
    // Only after this run has created the connection file may the cleanup remove it. Before that,
    // whatever stands at that path is not this run's file.
    bool connectionWritten = false;
    try {
        summary = erpdb::generateDemoPlant(options);
        // The connection file is written before the rename, so a failed rename can still undo both
        // files, and a finished database never appears without its connection file.
        writeConnectionFile(
            arguments.connection,
            connectionText({database, options.user, options.password, options.rolePassword, 1}));
        connectionWritten = true;
        if (!QFile::rename(building, database))
            throw std::runtime_error(
                QStringLiteral("cannot rename %1 to %2").arg(building, database).toStdString());
    } catch (...) {
        QFile::remove(building);
        if (connectionWritten)
            QFile::remove(arguments.connection);
        // Rethrown after cleanup, so main prints the reason and returns failed.
        throw;
    }
    printSummary(out, summary, timer.elapsed(), database,
                 QFileInfo(arguments.connection).absoluteFilePath());
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const forms::QtTextsInPortuguese qtTexts;
    QTextStream out(stdout);
    QTextStream err(stderr);
    // mid(1) drops the program name, which the parser does not expect.
    const ParsedArguments parsed = parseDemoDbArguments(application.arguments().mid(1));
    if (parsed.helpWanted) {
        out << demoDbUsage();
        return 0;
    }
    if (!parsed.arguments) {
        err << "r14-demo-db: " << parsed.error << '\n' << demoDbUsage();
        return badArguments;
    }
    try {
        return buildPlant(*parsed.arguments, out);
    } catch (const std::exception& error) {
        // Pushes any summary lines already queued on stdout out before the error reaches stderr,
        // so the two streams appear in order.
        out.flush();
        err << "r14-demo-db: " << QString::fromUtf8(error.what()) << '\n';
        return failed;
    }
}
