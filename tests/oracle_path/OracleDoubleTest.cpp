// The stand-in answers as Oracle's ODBC driver does, read here through unixODBC's own calls.

#include "OracleDouble.h"
#include "OraclePlants.h"
#include "ReceivedText.h"
#include "data/ConnectionText.h"
#include "dbaccess/odbc/OdbcHandle.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sqlext.h>

namespace {

using dbaccess::odbc::OdbcHandle;

std::u16string wide(const QString& text) {
    return text.toStdU16String();
}

// One connection to a data source of the stand-in, logged in as the plant's user, with the
// connection string's `attributes` ("BTD=T") after the login.
class DoubleConnection {
public:
    DoubleConnection(const OracleDataSource& source, const Plant& plant,
                     const QString& attributes = {})
        : m_env(SQL_HANDLE_ENV, SQL_NULL_HANDLE), m_dbc(SQL_HANDLE_DBC, versioned(m_env)) {
        const data::ConnectionText login(plant.connectionText(source.name));
        std::u16string text = wide(QStringLiteral("DSN=%1;UID=%2;PWD=%3;%4")
                                       .arg(source.name, login.value(QStringLiteral("USER NAME")),
                                            login.value(QStringLiteral("PASSWORD")), attributes));
        m_dbc.check(
            SQLDriverConnectW(m_dbc.get(), nullptr, reinterpret_cast<SQLWCHAR*>(text.data()),
                              SQLSMALLINT(text.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
            "conectar");
        // The ERP's tables are granted to the role only.
        run(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY \"%1\"")
                .arg(login.value(QStringLiteral("ROLE PASSWORD"))));
    }

    std::unique_ptr<OdbcHandle> statement() {
        return std::make_unique<OdbcHandle>(SQL_HANDLE_STMT, m_dbc.get());
    }

    // Runs a statement and leaves its rows on the returned handle.
    std::unique_ptr<OdbcHandle> run(const QString& sql) {
        auto stmt = statement();
        stmt->check(execute(*stmt, sql), "executar");
        return stmt;
    }

    static SQLRETURN execute(const OdbcHandle& stmt, const QString& sql) {
        std::u16string text = wide(sql);
        return SQLExecDirectW(stmt.get(), reinterpret_cast<SQLWCHAR*>(text.data()),
                              SQLINTEGER(text.size()));
    }

private:
    static SQLHANDLE versioned(const OdbcHandle& env) {
        env.check(SQLSetEnvAttr(env.get(), SQL_ATTR_ODBC_VERSION,
                                reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0),
                  "versão");
        return env.get();
    }

    OdbcHandle m_env;
    OdbcHandle m_dbc;
};

// Each column as "NAME type size digits TYPE_NAME": SQLDescribeColW's description, which
// SQLColAttributeW must repeat, and the Oracle type name.
std::vector<std::string> described(OdbcHandle& stmt) {
    std::vector<std::string> columns;
    SQLSMALLINT count = 0;
    stmt.check(SQLNumResultCols(stmt.get(), &count), "contar colunas");
    for (SQLUSMALLINT c = 1; c <= count; ++c) {
        SQLWCHAR name[64] = {};
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        stmt.check(
            SQLDescribeColW(stmt.get(), c, name, 64, &nameLength, &type, &size, &digits, &nullable),
            "descrever");
        const auto attribute = [&](SQLUSMALLINT field) {
            SQLLEN value = 0;
            stmt.check(SQLColAttributeW(stmt.get(), c, field, nullptr, 0, nullptr, &value),
                       "atributo");
            return value;
        };
        EXPECT_EQ(attribute(SQL_DESC_CONCISE_TYPE), type);
        EXPECT_EQ(attribute(SQL_DESC_PRECISION), SQLLEN(size));
        EXPECT_EQ(attribute(SQL_DESC_SCALE), digits);
        SQLWCHAR typeName[32] = {};
        SQLSMALLINT typeNameBytes = 0;
        stmt.check(SQLColAttributeW(stmt.get(), c, SQL_DESC_TYPE_NAME, typeName, sizeof typeName,
                                    &typeNameBytes, nullptr),
                   "nome do tipo");
        const auto text = [](const SQLWCHAR* chars, qsizetype length) {
            return QString::fromUtf16(reinterpret_cast<const char16_t*>(chars), length)
                .toStdString();
        };
        columns.push_back(text(name, nameLength) + " " + std::to_string(type) + " " +
                          std::to_string(size) + " " + std::to_string(digits) + " " +
                          text(typeName, typeNameBytes / 2));
    }
    return columns;
}

// Columns of a table follow their Oracle declaration; computed ones are described as Oracle
// describes an expression: numbers with precision 0 and scale -127, dates as time stamps.
TEST(OracleDouble, DescribesColumnsAsOraclesDriverDoes) {
    static_assert(SQL_DECIMAL == 3 && SQL_TYPE_TIMESTAMP == 93 && SQL_VARCHAR == 12);
    const struct {
        const char* statement;
        std::vector<std::string> columns;
    } cases[] = {
        {"SELECT PESO, DATA_MOVIMENTACAO, NVL(PESO, 0) PESO_NVL,"
         " DECODE(PESO, 0, 0, PESO) PESO_DECODE, 0 ZERO, SYSDATE AGORA"
         " FROM ZELTA_VEN.ITEM_PEDIDO_LOTE WHERE ID_ITEM_PEDIDO_LOTE = 3001",
         {"PESO 3 12 3 NUMBER", "DATA_MOVIMENTACAO 93 19 0 DATE", "PESO_NVL 3 0 -127 NUMBER",
          "PESO_DECODE 3 0 -127 NUMBER", "ZERO 3 0 -127 NUMBER", "AGORA 93 19 0 DATE"}},
        {"SELECT SEQUENCIA, COUNT(1) PECAS, SUM(SEQUENCIA) SOMA FROM ZELTA_PEC.LOTE_ABATE"
         " GROUP BY SEQUENCIA",
         {"SEQUENCIA 3 6 0 NUMBER", "PECAS 3 0 -127 NUMBER", "SOMA 3 0 -127 NUMBER"}},
        {"SELECT RAZAO_SOCIAL, CODIGO_CLIENTE || ' - ' || RAZAO_SOCIAL CLIENTE"
         " FROM ZELTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1",
         {"RAZAO_SOCIAL 12 60 0 VARCHAR2", "CLIENTE 12 19 0 VARCHAR2"}},
    };
    DoubleConnection connection(OracleDouble::registered().addDataSource(handMade().path),
                                handMade());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        auto stmt = connection.run(QString::fromUtf8(c.statement));
        EXPECT_EQ(described(*stmt), c.columns);
    }
}

// Oracle's driver hands wide text whatever the database keeps; narrow text comes in the
// database's own bytes, so a client that decoded it as UTF-8 on a Windows-1252 database would
// show other characters.
TEST(OracleDouble, TextsArriveInTheDatabaseCharacterSet) {
    const QString client = QStringLiteral("Açougue Central");
    const struct {
        const char* charset;
        QByteArray narrow;
    } cases[] = {
        {"AL32UTF8", client.toUtf8()},
        {"WE8MSWIN1252", client.toLatin1()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charset);
        DoubleConnection connection(OracleDouble::registered().addDataSource(
                                        handMade().path, QString::fromLatin1(c.charset)),
                                    handMade());
        auto stmt = connection.run(
            QStringLiteral("SELECT RAZAO_SOCIAL, RAZAO_SOCIAL FROM ZELTA_FIN.CLIENTE "
                           "WHERE CODIGO_CLIENTE = 1"));
        ASSERT_EQ(SQLFetch(stmt->get()), SQL_SUCCESS);
        char16_t wideText[64] = {};
        char narrowText[64] = {};
        SQLLEN wideLength = 0, narrowLength = 0;
        stmt->check(SQLGetData(stmt->get(), 1, SQL_C_WCHAR, wideText, sizeof wideText, &wideLength),
                    "ler");
        stmt->check(
            SQLGetData(stmt->get(), 2, SQL_C_CHAR, narrowText, sizeof narrowText, &narrowLength),
            "ler");
        EXPECT_EQ(QString::fromUtf16(wideText, wideLength / 2), client);
        EXPECT_EQ(QByteArray(narrowText, narrowLength), c.narrow);
    }
}

// What a call on a statement came to: "ok" and what it read, or the SQLSTATE and message of
// its failure.
std::string outcome(SQLRETURN result, const OdbcHandle& stmt, const std::string& read) {
    if (SQL_SUCCEEDED(result))
        return "ok " + read;
    const QVector<dbaccess::odbc::OdbcDiagnostic> diagnostics = stmt.diagnostics();
    if (diagnostics.isEmpty())
        return "failed without a diagnostic";
    return (diagnostics.first().state + u' ' + diagnostics.first().text).toStdString();
}

// A whole number as the C type put it in an 8-byte buffer.
std::string wholeNumberIn(SQLSMALLINT cType, const unsigned char (&buffer)[8]) {
    if (cType == SQL_C_SLONG) {
        SQLINTEGER value = 0;
        std::memcpy(&value, buffer, sizeof value);
        return std::to_string(value);
    }
    qint64 value = 0;
    std::memcpy(&value, buffer, sizeof value);
    return std::to_string(value);
}

// Oracle's driver takes whole numbers in 32 bits and refuses the 64-bit C types with HY004,
// whether a parameter is bound in one or a column is read into one by SQLGetData or by a
// fetch of a column bound with SQLBindCol.
TEST(OracleDouble, SixtyFourBitIntegersAreRefusedWhereverTheyAreGiven) {
    DoubleConnection connection(OracleDouble::registered().addDataSource(handMade().path),
                                handMade());
    const auto asParameter = [&](SQLSMALLINT cType) {
        auto stmt = connection.statement();
        unsigned char buffer[8] = {42};
        const SQLRETURN bound = SQLBindParameter(stmt->get(), 1, SQL_PARAM_INPUT, cType,
                                                 SQL_NUMERIC, 19, 0, buffer, 0, nullptr);
        if (!SQL_SUCCEEDED(bound))
            return outcome(bound, *stmt, {});
        stmt->check(DoubleConnection::execute(
                        *stmt, QStringLiteral("SELECT 1 IGUAL FROM DUAL WHERE ? = 42")),
                    "executar");
        return outcome(SQLFetch(stmt->get()), *stmt, "found");
    };
    const auto withGetData = [&](SQLSMALLINT cType) {
        auto stmt = connection.run(QStringLiteral("SELECT 42 N FROM DUAL"));
        stmt->check(SQLFetch(stmt->get()), "ler linha");
        unsigned char buffer[8] = {};
        SQLLEN indicator = 0;
        const SQLRETURN read = SQLGetData(stmt->get(), 1, cType, buffer, sizeof buffer, &indicator);
        return outcome(read, *stmt, wholeNumberIn(cType, buffer));
    };
    const auto withBindCol = [&](SQLSMALLINT cType) {
        auto stmt = connection.run(QStringLiteral("SELECT 42 N FROM DUAL"));
        unsigned char buffer[8] = {};
        SQLLEN indicator = 0;
        stmt->check(SQLBindCol(stmt->get(), 1, cType, buffer, sizeof buffer, &indicator),
                    "ligar coluna");
        const SQLRETURN fetched = SQLFetch(stmt->get());
        return outcome(fetched, *stmt, wholeNumberIn(cType, buffer));
    };
    const std::string sbigint = "HY004 [Oracle][ODBC]Invalid SQL data type <-25>.";
    const std::string ubigint = "HY004 [Oracle][ODBC]Invalid SQL data type <-27>.";
    const struct {
        const char* way;
        std::function<std::string(SQLSMALLINT)> give;
        std::string slong;
    } cases[] = {
        {"parameter", asParameter, "ok found"},
        {"SQLGetData", withGetData, "ok 42"},
        {"SQLBindCol", withBindCol, "ok 42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        EXPECT_EQ(c.give(SQL_C_SLONG), c.slong);
        EXPECT_EQ(c.give(SQL_C_SBIGINT), sbigint);
        EXPECT_EQ(c.give(SQL_C_UBIGINT), ubigint);
    }
}

// The driver's "Aggregate SQL Type" decides how a SUM and a COUNT are described; every other
// column keeps its own description.
TEST(OracleDouble, AggregateSqlTypeDescribesSumsAndCounts) {
    static_assert(SQL_FLOAT == 6 && SQL_DOUBLE == 8 && SQL_DECIMAL == 3);
    const struct {
        const char* setting;
        std::string aggregate;
    } cases[] = {
        {"", "3 0 -127 NUMBER"},
        {"AggregateSQLType=FLOAT", "6 15 0 NUMBER"},
        {"AggregateSQLType=DOUBLE", "8 15 0 NUMBER"},
        {"AggregateSQLType=DECIMAL", "3 0 -127 NUMBER"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        const QString setting = QString::fromLatin1(c.setting);
        DoubleConnection connection(OracleDouble::registered().addDataSource(
                                        handMade().path, QStringLiteral("AL32UTF8"),
                                        setting.isEmpty() ? QStringList() : QStringList{setting}),
                                    handMade());
        auto stmt = connection.run(
            QStringLiteral("SELECT SEQUENCIA, COUNT(1) PECAS, SUM(SEQUENCIA) SOMA,"
                           " NVL(SEQUENCIA, 0) NVL_SEQUENCIA FROM ZELTA_PEC.LOTE_ABATE"
                           " GROUP BY SEQUENCIA"));
        EXPECT_EQ(described(*stmt), std::vector<std::string>(
                                        {"SEQUENCIA 3 6 0 NUMBER", "PECAS " + c.aggregate,
                                         "SOMA " + c.aggregate, "NVL_SEQUENCIA 3 0 -127 NUMBER"}));
    }
}

// Oracle's driver binds a time stamp as a TIMESTAMP, which has Oracle compare an indexed DATE
// column through a conversion, unless "Bind TIMESTAMP as DATE" is on: BTD=T in the connection
// string or BindAsDATE=T in the data source, the string's keyword first. A SQL_TYPE_DATE holds
// no time of day; given one, it is refused, as ODBC's conversion rules say.
TEST(OracleDouble, TimeStampsAreBoundAsDatesOnlyWithBindTimestampAsDate) {
    const struct {
        const char* name;
        const char* dataSource;
        const char* connectionString;
        SQLSMALLINT sqlType;
        QTime time;
        std::string bound;
    } cases[] = {
        {"by default", "", "", SQL_TYPE_TIMESTAMP, QTime(23, 59, 59),
         "SQL_TYPE_TIMESTAMP 19 0 TIMESTAMP = 2026-04-30 23:59:59"},
        {"BTD=T", "", "BTD=T", SQL_TYPE_TIMESTAMP, QTime(23, 59, 59),
         "SQL_TYPE_TIMESTAMP 19 0 DATE = 2026-04-30 23:59:59"},
        {"BindAsDATE=T", "BindAsDATE=T", "", SQL_TYPE_TIMESTAMP, QTime(23, 59, 59),
         "SQL_TYPE_TIMESTAMP 19 0 DATE = 2026-04-30 23:59:59"},
        {"BindAsDATE=T, BTD=F", "BindAsDATE=T", "BTD=F", SQL_TYPE_TIMESTAMP, QTime(23, 59, 59),
         "SQL_TYPE_TIMESTAMP 19 0 TIMESTAMP = 2026-04-30 23:59:59"},
        {"SQL_TYPE_DATE at midnight", "", "", SQL_TYPE_DATE, QTime(0, 0),
         "SQL_TYPE_DATE 19 0 DATE = 2026-04-30 00:00:00"},
        {"SQL_TYPE_DATE with a time", "", "BTD=T", SQL_TYPE_DATE, QTime(23, 59, 59),
         "22008 [Oracle][ODBC]Estouro de campo de data e hora: um SQL_TYPE_DATE não guarda a "
         "hora 23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString setting = QString::fromLatin1(c.dataSource);
        const OracleDataSource source = OracleDouble::registered().addDataSource(
            handMade().path, QStringLiteral("AL32UTF8"),
            setting.isEmpty() ? QStringList() : QStringList{setting});
        DoubleConnection connection(source, handMade(), QString::fromLatin1(c.connectionString));
        auto stmt = connection.statement();
        SQL_TIMESTAMP_STRUCT moment{2026,
                                    4,
                                    30,
                                    SQLUSMALLINT(c.time.hour()),
                                    SQLUSMALLINT(c.time.minute()),
                                    SQLUSMALLINT(c.time.second()),
                                    0};
        stmt->check(SQLBindParameter(stmt->get(), 1, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP,
                                     c.sqlType, 19, 0, &moment, 0, nullptr),
                    "ligar parâmetro");
        const SQLRETURN ran = DoubleConnection::execute(
            *stmt, QStringLiteral("SELECT 1 UM FROM DUAL WHERE ? IS NOT NULL"));
        if (!SQL_SUCCEEDED(ran)) {
            EXPECT_EQ(outcome(ran, *stmt, {}), c.bound);
            continue;
        }
        const QJsonArray binds = source.received().constLast().binds;
        ASSERT_EQ(binds.size(), 1);
        EXPECT_EQ(bindingText(binds.first()), "1 SQL_C_TYPE_TIMESTAMP " + c.bound);
    }
}

} // namespace
