// Values at the edges of what Oracle holds, bound as parameters and stored in the file.

#include "DatabaseFile.h"
#include "ParamsOf.h"
#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/SqliteSession.h"
#include "support/ErrorOf.h"
#include "support/Uncancelled.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {

namespace {

using testsupport::errorOf;

// Rows 1 to 5 hold dates at the ends of the years 0001 to 9999, plus a leap day and 1900-02-28.
// Row 6 has no date and a weight of 1e-200, below the range the tests below treat as zero.
const QStringList calendar{
    QStringLiteral("CREATE TABLE \"ZELTA_PEC.DIA\"(ID NUMBER(4), DIA DATE, PESO NUMBER(12,3))"),
    QStringLiteral("INSERT INTO \"ZELTA_PEC.DIA\" VALUES (1, '9999-12-31 23:59:59', 1), "
                   "(2, '0001-01-01 00:00:00', 2), (3, '2000-02-29 12:00:00', 3), "
                   "(4, '1900-02-28 00:00:00', 4), (5, '0999-12-31 23:59:59', 5), "
                   "(6, NULL, 1e-200)"),
};

// Opens a driver session on the file through openSession, with only the database path set.
std::unique_ptr<DriverSession> open(const DatabaseFile& file) {
    ConnectSettings settings;
    settings.database = file.path();
    return openSession(settings);
}

// Builds a local date and time, with the time parts defaulting to midnight.
QDateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second));
}

} // namespace

TEST(SqliteEdgeValues, DatesAtTheEdgesOfTheCalendarAreBoundStoredAndOrderedExactly) {
    const DatabaseFile file(calendar);
    const auto session = open(file);
    const QString sql = QStringLiteral(
        "SELECT ID, DIA, TO_CHAR(DIA, 'DD/MM/YYYY HH24:MI:SS') TEXTO FROM ZELTA_PEC.DIA "
        "WHERE DIA BETWEEN :inicio AND :fim ORDER BY DIA");
    // paramsOf declares inicio and fim as the statement's markers, so byName finds them.
    Params params = paramsOf(sql);
    // inicio is bound as a bare date and fim as a date with time, so the range runs from year 1 to
    // the last second of 9999.
    params.byName(QStringLiteral("inicio")).setAsDate(QDate(1, 1, 1));
    params.byName(QStringLiteral("fim")).setAsDateTime(at(9999, 12, 31, 23, 59, 59));
    const Table rows = session->query(sql, params, testsupport::uncancelled());
    // Stored years have four digits, so text order is date order: 0001, 0999, 1900, 2000, 9999.
    // Row 6 is left out because a NULL date is not BETWEEN any bounds.
    const QDateTime expected[] = {at(1, 1, 1), at(999, 12, 31, 23, 59, 59), at(1900, 2, 28),
                                  at(2000, 2, 29, 12), at(9999, 12, 31, 23, 59, 59)};
    const char* texts[] = {"01/01/0001 00:00:00", "31/12/0999 23:59:59", "28/02/1900 00:00:00",
                           "29/02/2000 12:00:00", "31/12/9999 23:59:59"};
    ASSERT_EQ(rows.rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(rows.value(row, 1).toDateTime(), expected[row]) << row;
        // TO_CHAR keeps the four-digit year, so year 1 prints as 0001.
        EXPECT_EQ(rows.value(row, 2).toString().toStdString(), texts[row]);
    }

    // Year 10000 cannot be bound, and the statement fails with ORA-01841 rather than a made-up
    // date.
    params.byName(QStringLiteral("fim")).setAsDate(QDate(10000, 1, 1));
    EXPECT_TRUE(errorOf([&] {
                    session->query(sql, params, testsupport::uncancelled());
                }).startsWith(QLatin1String("ORA-01841")));
}

TEST(SqliteEdgeValues, AStoredDateThatIsNoDateIsRefusedNotMadeUp) {
    // Five bad values are stored as DIA, one at a time: year zero, a 30th of February, a
    // five-digit year, a word and a bare number. Reading any of them must fail.
    for (const char* stored : {"'0000-01-01 00:00:00'", "'2024-02-30 00:00:00'",
                               "'10000-01-01 00:00:00'", "'ontem'", "12345"}) {
        SCOPED_TRACE(stored);
        // Each value gets a new file with the same table and one row holding that value.
        const DatabaseFile file(
            {calendar.first(), QStringLiteral("INSERT INTO \"ZELTA_PEC.DIA\" VALUES (1, %1, 1)")
                                   .arg(QLatin1String(stored))});
        const auto session = open(file);
        const QString message = errorOf([&] {
            session->query(QStringLiteral("SELECT DIA FROM ZELTA_PEC.DIA"), Params(),
                           testsupport::uncancelled());
        });
        // The message begins by naming the column DIA.
        EXPECT_TRUE(
            message.startsWith(QStringLiteral("A coluna DIA tem um valor que não é uma data")))
            << message.toStdString();
    }
}

// Oracle's NUMBER ends below 1e126: a number beyond it fails as "numeric overflow" wherever it
// comes from, instead of reaching the user as "inf"; one below 1e-130 is zero.
TEST(SqliteEdgeValues, NumbersBeyondOraclesRangeOverflowAndTinyOnesAreZero) {
    const DatabaseFile file(calendar);
    const auto session = open(file);
    // The cases mark the edge: 9.99e125 still prints, 1e126 overflows, and 1e-200 or 1e-400 print
    // as 0. TO_NUMBER and TO_CHAR fail the same way as a literal.
    const struct {
        const char* expression;
        const char* result; // the value's text, or the start of the error
    } cases[] = {
        {"1e400", "ORA-01426: numeric overflow"},
        {"-1e400", "ORA-01426: numeric overflow"},
        {"1e300 * 1e300", "ORA-01426: numeric overflow"},
        {"1e126", "ORA-01426: numeric overflow"},
        {"TO_NUMBER('1e400')", "ORA-01426: numeric overflow"},
        {"TO_CHAR(1e300 * 1e300)", "ORA-01426: numeric overflow"},
        {"TO_CHAR(1e300 * 1e300, '0000')", "ORA-01426: numeric overflow"},
        {"9.99e125", "9.99e+125"},
        {"TO_NUMBER('-9.99e125')", "-9.99e+125"},
        {"TO_NUMBER('1e-400')", "0"},
        {"1e-200", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        const QString sql =
            QStringLiteral("SELECT %1 X FROM DUAL").arg(QLatin1String(c.expression));
        QString result;
        const QString error = errorOf([&] {
            result =
                session->query(sql, Params(), testsupport::uncancelled()).value(0, 0).toString();
        });
        // When the query fails, only the first strlen(result) characters of the error are
        // compared, so a longer message still matches its expected start. Otherwise the value's
        // text is compared whole.
        EXPECT_EQ((error.isEmpty() ? result : error.left(int(std::strlen(c.result)))).toStdString(),
                  c.result);
    }
    // Row 6 stored 1e-200 in the file, and reading it back gives 0.0, as for a literal.
    const QString stored = QStringLiteral("SELECT PESO FROM ZELTA_PEC.DIA WHERE ID = 6");
    EXPECT_EQ(session->query(stored, Params(), testsupport::uncancelled()).value(0, 0).toDouble(),
              0.0);
}

TEST(SqliteEdgeValues, AMarkerNeverGivenAValueFailsTheStatementAsOnOracle) {
    const DatabaseFile file(calendar);
    const auto session = open(file);
    for (const QString& sql : {QStringLiteral("SELECT ID FROM ZELTA_PEC.DIA WHERE ID = :codigo"),
                               QStringLiteral("SELECT NVL(:codigo, 0) FROM DUAL")}) {
        SCOPED_TRACE(sql.toStdString());
        // paramsOf declares the marker but no value is set, so the query gets :codigo with none.
        const QString message =
            errorOf([&] { session->query(sql, paramsOf(sql), testsupport::uncancelled()); });
        // The message names the marker in upper case, CODIGO, though the statement writes it in
        // lower case.
        EXPECT_EQ(message.toStdString(),
                  "ORA-01008: not all variables bound (no value for :CODIGO)");
    }
}

} // namespace dbaccess::sqlite::test
