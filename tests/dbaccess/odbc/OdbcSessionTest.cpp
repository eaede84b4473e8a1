/*
 * Runs Query and Connection through the ODBC path against a SQLite file, checking parameter
 * binding, column types, nulls, dates, refusal messages and recovery after failures. SetUp writes
 * the table with the raw sqlite3 API and only then opens the fixture's Connection, and each test
 * builds its own Query objects on it. The tests without the fixture cover opening failures and how
 * driver diagnostics become messages.
 */
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"
#include "dbaccess/TwoStatements.h"
#include "dbaccess/odbc/OdbcDiagnostics.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace dbaccess;

namespace {

// The ODBC driver runs here against the SQLite ODBC driver, the way it runs against
// Oracle's in the plant.
class OdbcSessionTest : public ::testing::Test {
protected:
    // The three rows cover what the tests need: order 2 has a null client, order 3 a null
    // timestamp, and order 1 an accented text that must come back intact.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("odbc.db");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        const char* script =
            "CREATE TABLE PEDIDO (SEQ INTEGER, PESO DOUBLE, CLIENTE VARCHAR(40),"
            " FATURADO TIMESTAMP);"
            "INSERT INTO PEDIDO VALUES (1, 10.5, 'Frigorífico Açaí', '2026-12-01 08:30:00');"
            "INSERT INTO PEDIDO VALUES (2, 20.25, NULL, '2026-12-02 00:00:00');"
            "INSERT INTO PEDIDO VALUES (3, 30, 'Boi Gordo', NULL);";
        ASSERT_EQ(sqlite3_exec(db, script, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        // The database string is odbc: followed by a driver connection string naming the SQLite3
        // driver and this file.
        connection.setDatabase("odbc:DRIVER=SQLite3;Database=" + path);
        connection.open();
    }

    QTemporaryDir dir;
    QString path;
    Connection connection;
};

} // namespace

// Both spellings of :minimo are one parameter, bound at each place, while the quoted ':minimo' is
// plain text. With 1 bound, SEQ >= 1 and SEQ < 3 leave orders 1 and 2. Order 2's null client makes
// the <> unknown, so only order 1 remains.
TEST_F(OdbcSessionTest, BindsANamedParameterAtEveryOccurrenceWithoutRegardToCase) {
    Query query(connection);
    query.setText("SELECT SEQ, CLIENTE FROM PEDIDO WHERE SEQ >= :Minimo AND SEQ < :MINIMO + 2"
                  " AND ':minimo' <> CLIENTE ORDER BY SEQ");
    ASSERT_EQ(query.params().count(), 1);
    query.paramByName("minimo").setAsInteger(1);
    query.open();
    ASSERT_EQ(query.recordCount(), 1); // the null client of order 2 compares unknown
    EXPECT_EQ(query.fieldByName("cliente").asString(), QString::fromUtf8("Frigorífico Açaí"));
}

// Each column's type follows the driver's description: INTEGER gives Integer, DOUBLE Float,
// VARCHAR Text and TIMESTAMP DateTime. The stored timestamp text arrives as a date-time with its
// minutes.
TEST_F(OdbcSessionTest, ColumnsArriveWithTheTypesOfTheMap) {
    Query query(connection);
    query.setText("SELECT SEQ, PESO, CLIENTE, FATURADO FROM PEDIDO ORDER BY SEQ");
    query.open();
    EXPECT_EQ(query.fieldByName("SEQ").dataType(), DataType::Integer);
    EXPECT_EQ(query.fieldByName("PESO").dataType(), DataType::Float);
    EXPECT_EQ(query.fieldByName("CLIENTE").dataType(), DataType::Text);
    EXPECT_EQ(query.fieldByName("FATURADO").dataType(), DataType::DateTime);
    EXPECT_EQ(query.fieldByName("FATURADO").asDateTime(),
              QDateTime(QDate(2026, 12, 1), QTime(8, 30)));
    query.next();
    EXPECT_TRUE(query.fieldByName("CLIENTE").isNull());
    EXPECT_DOUBLE_EQ(query.fieldByName("PESO").asFloat(), 20.25);
}

TEST_F(OdbcSessionTest, TypedNullsDatesAndStatementsAreBound) {
    Query update(connection);
    update.setText("UPDATE PEDIDO SET CLIENTE = :cliente, FATURADO = :data WHERE SEQ = :seq");
    update.paramByName("cliente").setAsText("x");
    // Clearing after a text value leaves a null that keeps its type, so this marker still has a
    // value to bind and execute succeeds.
    update.paramByName("cliente").clear();
    update.paramByName("data").setAsDateTime(QDateTime(QDate(2026, 12, 3), QTime(6, 0, 1)));
    update.paramByName("seq").setAsFloat(3);
    EXPECT_EQ(update.execute(), 1);

    Query query(connection);
    query.setText("SELECT CLIENTE, FATURADO FROM PEDIDO WHERE SEQ = 3");
    query.open();
    EXPECT_TRUE(query.fieldByName("CLIENTE").isNull());
    EXPECT_EQ(query.fieldByName("FATURADO").asDateTime(),
              QDateTime(QDate(2026, 12, 3), QTime(6, 0, 1)));
}

// A data source that exists nowhere makes open fail. The message must say something, yet leave out
// the password set before the call, and the connection must stay closed.
TEST(OdbcConnection, ARefusedConnectionNeverShowsThePassword) {
    Connection connection;
    connection.setDatabase("PLANTA_INEXISTENTE");
    connection.setUserName("R14");
    connection.setPassword("s3gr3d0-da-planta");
    try {
        connection.open();
        FAIL() << "a missing data source must be refused";
    } catch (const DbError& error) {
        EXPECT_FALSE(error.message().contains("s3gr3d0")) << error.message().toStdString();
        EXPECT_FALSE(error.message().isEmpty());
    }
    EXPECT_FALSE(connection.isOpen());
}

TEST(DriverChoice, ADatabasePathThatIsNoFileIsNamedForWhatItIsAndNotSentToTheOracleClient) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("entrada.db");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct {
        QString name;
        const char* message;
    } cases[] = {
        {"var/nao-existe.db", "Arquivo do banco de dados não encontrado: 'var/nao-existe.db'"},
        {"/tmp/r14/nao-existe.db",
         "Arquivo do banco de dados não encontrado: '/tmp/r14/nao-existe.db'"},
        {"", "Banco de dados não encontrado: a conexão não informa nenhum"},
        {dir.path(), "é uma pasta, não um arquivo"},
        {"/dev/zero", "O banco de dados '/dev/zero' é um dispositivo, não um arquivo"},
        {pipe, "é um pipe (FIFO), não um arquivo"},
    };
    // Each name is refused with a message saying what the path is: a missing file given as a
    // relative or an absolute path, no name at all, a folder, a device or a pipe made by mkfifo.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        Connection connection;
        connection.setDatabase(c.name);
        try {
            connection.open();
            ADD_FAILURE() << "opened";
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message)))
                << error.message().toStdString();
        }
        EXPECT_FALSE(connection.isOpen());
    }
}

TEST_F(OdbcSessionTest, DatesAtTheEdgesOfTheCalendarAreBoundExactlyAndBeyondThemRefused) {
    Query update(connection);
    update.setText("UPDATE PEDIDO SET FATURADO = :data WHERE SEQ = :seq");
    Query query(connection);
    query.setText("SELECT FATURADO FROM PEDIDO WHERE SEQ = 1");
    update.paramByName("seq").setAsInteger(1);
    for (const QDateTime& edge : {QDateTime(QDate(1, 1, 1), QTime(0, 0)),
                                  QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))}) {
        update.paramByName("data").setAsDateTime(edge);
        update.execute();
        query.open();
        EXPECT_EQ(query.field(0).asDateTime(), edge);
    }
    // A year past 9999 is refused at execute, and the row keeps the last value the loop wrote.
    update.paramByName("data").setAsDate(QDate(10000, 1, 1));
    EXPECT_THROW(update.execute(), DbError);
    query.open();
    EXPECT_EQ(query.field(0).asDateTime(), QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
}

// With :seq never set, execute fails with an Oracle-style message naming the marker. The update
// does not run, so only order 2 still has a null client.
TEST_F(OdbcSessionTest, AMarkerNeverGivenAValueFailsTheStatementAsOnOracle) {
    Query update(connection);
    update.setText("UPDATE PEDIDO SET CLIENTE = NULL WHERE SEQ = :seq");
    try {
        update.execute();
        FAIL() << "ran with a marker left without a value";
    } catch (const DbError& error) {
        EXPECT_EQ(error.message().toStdString(),
                  "ORA-01008: not all variables bound (no value for :seq)");
    }
    Query query(connection);
    query.setText("SELECT COUNT(*) FROM PEDIDO WHERE CLIENTE IS NULL");
    query.open();
    EXPECT_EQ(query.field(0).asInteger(), 1);
}

// A statement that fails half-way through its rows hands none of them on; the session goes on,
// and opens again as it did.
TEST_F(OdbcSessionTest, AFailureWhileRowsAreReadLeavesNothingHalfReadAndTheSessionUsable) {
    Query query(connection);
    // Rows 1 and 2 read fine, but row 3 takes abs of the smallest 64-bit integer, which overflows.
    // The failure therefore comes part-way through the fetch.
    query.setText("SELECT SEQ, CASE WHEN SEQ = 3 THEN abs(-9223372036854775807 - 1) ELSE SEQ END X "
                  "FROM PEDIDO ORDER BY SEQ");
    try {
        query.open();
        FAIL() << "read " << query.recordCount() << " rows";
    } catch (const DbError& error) {
        EXPECT_TRUE(error.message().contains("integer overflow")) << error.message().toStdString();
    }
    // The failed query is left inactive. The same connection still counts all three rows, and
    // after close and open the same Query object opens again.
    EXPECT_FALSE(query.isActive());
    Query count(connection);
    count.setText("SELECT COUNT(*) FROM PEDIDO");
    count.open();
    EXPECT_EQ(count.field(0).asInteger(), 3);
    connection.close();
    connection.open();
    count.open();
    EXPECT_EQ(count.field(0).asInteger(), 3);
}

// Whole numbers wider than a double's 53 bits keep every digit both ways: a parameter beyond
// 32 bits goes as a NUMERIC's decimal text, a BIGINT column is read as its decimal text.
TEST_F(OdbcSessionTest, WholeNumbersBeyondADoublesDigitsArriveAndAreBoundExactly) {
    Query create(connection);
    create.setText("CREATE TABLE CONTADOR (VALOR BIGINT)");
    create.execute();
    // One past 2 to the 53rd and its negative are whole numbers a double cannot hold. The 64-bit
    // maximum is the widest value, and 2 to the 31st is just beyond 32 bits.
    for (const qint64 value : {Q_INT64_C(9007199254740993), Q_INT64_C(-9007199254740993),
                               std::numeric_limits<qint64>::max(), Q_INT64_C(2147483648)}) {
        SCOPED_TRACE(value);
        Query insert(connection);
        insert.setText("INSERT INTO CONTADOR VALUES (:valor)");
        insert.paramByName("valor").setAsInteger(value);
        EXPECT_EQ(insert.execute(), 1);
        Query query(connection);
        query.setText("SELECT VALOR FROM CONTADOR WHERE VALOR = :valor");
        query.paramByName("valor").setAsInteger(value);
        query.open();
        ASSERT_EQ(query.recordCount(), 1);
        EXPECT_EQ(query.field(0).dataType(), DataType::Integer);
        EXPECT_EQ(query.field(0).asInteger(), value);
    }
}

// States 08S01 and 08003 read as a lost connection even after a warning entry. The text then ends
// with every diagnostic in parentheses, joined by semicolons. Any other state keeps the driver's
// text alone, and an empty list gives a generic failure that names the action.
TEST(OdbcDiagnostics, ALostConnectionIsSaidSoAndOtherFailuresKeepTheServersWords) {
    using odbc::OdbcDiagnostic;
    const struct {
        const char* name;
        QVector<OdbcDiagnostic> diagnostics;
        const char* message;
    } cases[] = {
        {"link failure",
         {{"08S01", "[Oracle][ODBC][Ora]ORA-03113: end-of-file on communication channel"}},
         "A conexão com o banco de dados foi perdida ao ler linha; ela precisa ser aberta de novo "
         "([Oracle][ODBC][Ora]ORA-03113: end-of-file on communication channel)"},
        {"not connected",
         {{"01000", "aviso"}, {"08003", "Connection not open"}},
         "A conexão com o banco de dados foi perdida ao ler linha; ela precisa ser aberta de novo "
         "(aviso; Connection not open)"},
        {"server error",
         {{"42S02", "[Oracle][ODBC][Ora]ORA-00942: table or view does not exist"}},
         "[Oracle][ODBC][Ora]ORA-00942: table or view does not exist"},
        {"no diagnostics", {}, "Falha ODBC ao ler linha"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(odbc::odbcFailureMessage("ler linha", c.diagnostics).toStdString(), c.message)
            << c.name;
}

// A report's Cancelar reaches the driver of the statement it ran, and that statement only:
// another window's statement waits its turn on the connection and then runs.
TEST_F(OdbcSessionTest, StatementsTakeTurnsAndACancelStopsOnlyItsOwn) {
    // Thirty copies of PEDIDO cross-joined give 3 to the 30th combinations to count, so the first
    // statement runs until it is cancelled. The helper pairs it with a one-row query and expects
    // the cancel message to contain interrupt.
    QStringList copies;
    for (int copy = 0; copy < 30; ++copy)
        copies << QStringLiteral("PEDIDO P%1").arg(copy);
    testsupport::expectTurnsAndOwnCancels(
        connection, QStringLiteral("SELECT COUNT(*) N FROM ") + copies.join(u", "),
        QStringLiteral("SELECT SEQ FROM PEDIDO WHERE SEQ = 1"), QStringLiteral("interrupt"));
}
