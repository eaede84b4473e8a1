#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace dbaccess;

namespace {

// The ODBC driver runs here against the SQLite ODBC driver, the way it runs against
// Oracle's in the plant.
class OdbcSessionTest : public ::testing::Test {
protected:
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
        connection.setDatabase("odbc:DRIVER=SQLite3;Database=" + path);
        connection.open();
    }

    QTemporaryDir dir;
    QString path;
    Connection connection;
};

} // namespace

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

TEST(DriverChoice, AMissingDatabaseFileIsNamedAndNotSentToTheOracleClient) {
    for (const char* name : {"var/nao-existe.db", "/tmp/r14/nao-existe.db", ""}) {
        Connection connection;
        connection.setDatabase(name);
        try {
            connection.open();
            FAIL() << name;
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains("não encontrado"))
                << error.message().toStdString();
        }
    }
}
