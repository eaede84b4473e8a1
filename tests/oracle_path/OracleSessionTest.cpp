// The module's session opened on the plant's Oracle path: the statements and bindings the
// server gets, and the server's errors as the user sees them.

#include "ModuleConnection.h"
#include "OracleDouble.h"
#include "OraclePlants.h"
#include "ReceivedText.h"
#include "data/ConnectionText.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"

#include <QRegularExpression>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using Lines = std::vector<std::string>;

class OracleSession : public testing::Test {
protected:
    // The host's connection text on a new data source of the stand-in, one key replaced.
    static QString connectionText(const QString& key = {}, const QString& value = {}) {
        const OracleDataSource source = OracleDouble::registered().addDataSource(handMade().path);
        QString text = handMade().connectionText(source.name);
        if (!key.isEmpty())
            text.replace(QRegularExpression(QStringLiteral("%1=[^\r]*").arg(key)),
                         key + u'=' + value);
        return text;
    }
};

// Role, language parameters and company, each sent as the module writes it: the role password
// quoted (the record keeps the quotes, never the password), the blocks unchanged, the company
// bound as a float; a later company switch binds its own.
TEST_F(OracleSession, SetUpStatementsReachTheServerAsWritten) {
    const OracleDataSource source = OracleDouble::registered().addDataSource(handMade().path);
    auto connection = moduleConnection(handMade().connectionText(source.name));
    data::setSessionCompany(*connection, 2);
    EXPECT_EQ(source.logins(), QStringList{QStringLiteral("R14TESTE")});
    EXPECT_EQ(receivedText(source), Lines({
                                        "SET ROLE ZELTA_USER IDENTIFIED BY \"***\"",
                                        "BEGIN ZELTA.SET_NLS_PARAMETERS; END;",
                                        "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(?); END;",
                                        "  1 SQL_C_DOUBLE SQL_DOUBLE 15 0 = 1",
                                        "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(?); END;",
                                        "  1 SQL_C_DOUBLE SQL_DOUBLE 15 0 = 2",
                                    }));
    dbaccess::Query company(*connection);
    company.setText(QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL"));
    company.open();
    EXPECT_EQ(company.field(0).asFloat(), 2);
}

// The server's message reaches the caller with its Oracle code, and no password with it.
TEST_F(OracleSession, ServerErrorsReachTheCallerWithTheirCode) {
    const QString wrong = QStringLiteral("senha-errada-8");
    const auto failing = [](const QString& text, const QString& statement = {}) {
        return [text, statement] {
            auto connection = moduleConnection(text);
            dbaccess::Query query(*connection);
            query.setText(statement);
            query.open();
        };
    };
    const struct {
        const char* name;
        std::function<void()> run;
        const char* code;
    } cases[] = {
        {"wrong login password", failing(connectionText(QStringLiteral("PASSWORD"), wrong)),
         "ORA-01017:"},
        {"wrong role password", failing(connectionText(QStringLiteral("ROLE PASSWORD"), wrong)),
         "ORA-01979:"},
        {"text that is no number",
         failing(connectionText(), QStringLiteral("SELECT TO_NUMBER('12a') NUMERO FROM DUAL")),
         "ORA-01722:"},
        {"table that does not exist",
         failing(connectionText(), QStringLiteral("SELECT CODIGO FROM ZELTA_PCP.NAO_EXISTE")),
         "ORA-00942:"},
    };
    const data::ConnectionText login(handMade().connectionText(QString()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            ADD_FAILURE() << "the server must refuse it";
        } catch (const dbaccess::DbError& error) {
            const QString message = error.message();
            EXPECT_TRUE(message.contains(QLatin1String(c.code))) << message.toStdString();
            for (const QString& secret : {wrong, login.value(QStringLiteral("PASSWORD")),
                                          login.value(QStringLiteral("ROLE PASSWORD"))})
                EXPECT_FALSE(message.contains(secret)) << message.toStdString();
        }
    }
}

// A whole number goes in 32 bits where it fits and as a NUMBER's decimal text otherwise, never
// as the 64-bit integer Oracle's driver refuses, and the server compares it with every digit:
// 2^53 + 1 is the first whole number a double would round to its neighbour.
TEST_F(OracleSession, WholeNumbersAreBoundIn32BitsOrAsTheirExactDecimalText) {
    const OracleDataSource source = OracleDouble::registered().addDataSource(handMade().path);
    auto connection = moduleConnection(handMade().connectionText(source.name));
    const struct {
        qint64 value;
        const char* binding;
    } cases[] = {
        {0, "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = 0"},
        {2147483647, "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = 2147483647"},
        {-2147483648, "SQL_C_SLONG SQL_INTEGER 10 0 NUMBER = -2147483648"},
        {2147483648, "SQL_C_CHAR SQL_NUMERIC 19 0 NUMBER = 2147483648"},
        {9007199254740993, "SQL_C_CHAR SQL_NUMERIC 19 0 NUMBER = 9007199254740993"},
        {-9007199254740993, "SQL_C_CHAR SQL_NUMERIC 19 0 NUMBER = -9007199254740993"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        dbaccess::Query equal(*connection);
        equal.setText(QStringLiteral("SELECT 1 IGUAL FROM DUAL WHERE :NUMERO = %1").arg(c.value));
        equal.paramByName(QStringLiteral("NUMERO")).setAsInteger(c.value);
        equal.open();
        EXPECT_EQ(equal.recordCount(), 1);
        const QJsonArray binds = source.received().constLast().binds;
        ASSERT_EQ(binds.size(), 1);
        EXPECT_EQ(bindingText(binds.first()), std::string("1 ") + c.binding);
    }
}

// The report's Cancelar reaches the server: a statement stopped from another thread while the
// server runs it fails with Oracle's ORA-01013, and the session serves the next statement.
TEST(OracleCancel, AStatementCancelledFromAnotherThreadStopsOnTheServer) {
    const OracleDataSource source = OracleDouble::registered().addDataSource(demo().path);
    auto connection = moduleConnection(demo().connectionText(source.name));
    const qsizetype before = source.received().size();
    const auto cancellation = std::make_shared<dbaccess::Cancellation>();
    QString message;
    std::thread running([&] {
        try {
            // Billions of rows to count: the server is still at it when the cancel comes.
            dbaccess::Query query(*connection);
            query.setCancellation(cancellation);
            query.setText(
                QStringLiteral("SELECT COUNT(*) N FROM ZELTA_PCP.QUARTEIO A, ZELTA_PCP.QUARTEIO B,"
                               " ZELTA_PCP.QUARTEIO C, ZELTA_PCP.QUARTEIO D"));
            query.open();
        } catch (const dbaccess::DbError& error) {
            message = error.message();
        }
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (source.received().size() == before && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(source.received().size(), before) << "the statement never reached the server";
    cancellation->cancel();
    running.join();
    EXPECT_TRUE(message.contains(QLatin1String("ORA-01013:"))) << message.toStdString();

    dbaccess::Query next(*connection);
    next.setText(QStringLiteral("SELECT 1 UM FROM DUAL"));
    next.open();
    EXPECT_EQ(next.field(0).asInteger(), 1);
}

} // namespace
