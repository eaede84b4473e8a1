/*
 * Reads r14-demo-db's command line into DemoDbArguments, or into a help request or an error text,
 * all carried by ParsedArguments. Options are read as pairs of option and value, except --help or
 * -h, which ends parsing at once, wherever it stands. Numbers are range-checked through
 * wholeNumber. After the loop, the two required paths are checked, and they are refused when both
 * resolve to the same absolute path.
 */
#include "DemoDbArguments.h"

#include <QFileInfo>

namespace {

// A result whose arguments stay empty, which main reads as a failure and reports with the usage
// text.
ParsedArguments refused(const QString& error) {
    ParsedArguments result;
    result.error = error;
    return result;
}

// Bounds are inclusive: with 1..3660, "40" gives 40, while "0", "3661", "4x" and "" give nullopt.
std::optional<qint64> wholeNumber(const QString& text, qint64 smallest, qint64 largest) {
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < smallest || value > largest)
        return std::nullopt;
    return value;
}

} // namespace

QString demoDbUsage() {
    return QStringLiteral(
        "usage: r14-demo-db --out PATH --connection FILE [--days N] [--head-per-day N]\n"
        "                   [--seed N] [--first-day YYYY-MM-DD]\n"
        "Builds a demo plant database at PATH (which must not exist) and writes its\n"
        "connection parameters to FILE, readable only by you. Passwords come from\n"
        "R14_DEMO_PASSWORD and R14_DEMO_ROLE_PASSWORD, or are generated at random.\n"
        "Defaults: 30 days, 2000 head per day, seed 1, slaughter ending today (its\n"
        "quarters are loaded the next day).\n");
}

ParsedArguments parseDemoDbArguments(const QStringList& arguments) {
    DemoDbArguments wanted;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& option = arguments.at(i);
        if (option == QLatin1String("--help") || option == QLatin1String("-h")) {
            ParsedArguments help;
            help.helpWanted = true;
            return help;
        }
        // Every option other than help takes the next argument as its value, even one starting
        // with "-": "--out --days" makes out "--days". An unrecognised last argument is reported
        // as needing a value, because this check comes before the name is looked up.
        if (i + 1 >= arguments.size())
            return refused(QStringLiteral("%1 needs a value").arg(option));
        const QString value = arguments.at(++i);
        if (option == QLatin1String("--out")) {
            wanted.out = value;
        } else if (option == QLatin1String("--connection")) {
            wanted.connection = value;
        } else if (option == QLatin1String("--days")) {
            const auto days = wholeNumber(value, 1, 3660);
            if (!days)
                return refused(QStringLiteral("--days must be a whole number from 1 to 3660"));
            // The narrowing is exact because the range was already checked.
            wanted.days = int(*days);
        } else if (option == QLatin1String("--head-per-day")) {
            const auto head = wholeNumber(value, 2, 100000);
            if (!head)
                return refused(
                    QStringLiteral("--head-per-day must be a whole number from 2 to 100000"));
            wanted.headPerDay = int(*head);
        } else if (option == QLatin1String("--seed")) {
            bool ok = false;
            // Any text that is not an unsigned whole number sets ok to false and is refused.
            wanted.seed = value.toULongLong(&ok);
            if (!ok)
                return refused(QStringLiteral("--seed must be a whole number of at least 0"));
        } else if (option == QLatin1String("--first-day")) {
            // Only this exact pattern parses. A date that does not exist in the calendar gives an
            // invalid QDate.
            wanted.firstDay = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
            if (!wanted.firstDay.isValid())
                return refused(QStringLiteral("--first-day must be a date YYYY-MM-DD"));
        } else {
            return refused(QStringLiteral("unknown option %1").arg(option));
        }
    }
    // An option given twice keeps its last value, since each pass overwrites the field.
    if (wanted.out.isEmpty())
        return refused(QStringLiteral("--out PATH is required"));
    if (wanted.connection.isEmpty())
        return refused(QStringLiteral("--connection FILE is required"));
    // The connection file would take the database's name and leave the passwords there.
    if (QFileInfo(wanted.out).absoluteFilePath() == QFileInfo(wanted.connection).absoluteFilePath())
        return refused(QStringLiteral("--out and --connection name the same file"));
    ParsedArguments result;
    result.arguments = wanted;
    return result;
}
