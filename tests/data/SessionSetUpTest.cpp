/*
 * Tests data::setUpSession against the demo plant file by opening a connection without the set-up,
 * running it, and then reading back three things: how many roles the session has, how many NLS
 * session parameters it has, and which company ZELTA.PKG_ZELTA.GET_EMPRESA reports. The cases
 * cover a right role password, a wrong one, one holding quotes, each form of DEFAULT COMPANY, a
 * reopened connection, and a set-up that fails inside open().
 */
#include "data/SessionSetUp.h"
#include "DemoPlantFile.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"

#include <gtest/gtest.h>

namespace {

// The plant opened without the set-up, so a test can run it and look at what it left.
std::unique_ptr<dbaccess::Connection> bareSession(const QString& rolePassword,
                                                  const QString& company) {
    // No after-connect handler is set here, so open() only connects and the test decides when
    // data::setUpSession runs.
    auto connection = std::make_unique<dbaccess::Connection>();
    connection->setDatabase(DemoPlantFile::shared().path());
    connection->setUserName(DemoPlantFile::user());
    connection->setPassword(DemoPlantFile::password());
    connection->setParam(QStringLiteral("ROLE PASSWORD"), rolePassword);
    // An empty company leaves DEFAULT COMPANY out entirely; the "" case of
    // TheCompanyIsTheDefaultCompanyOrZero relies on this to reach the zero fallback.
    if (!company.isEmpty())
        connection->setParam(QStringLiteral("DEFAULT COMPANY"), company);
    connection->open();
    return connection;
}

QVariant firstValue(dbaccess::Connection& connection, const QString& sql) {
    dbaccess::Query query(connection);
    query.setText(sql);
    query.open();
    return query.isEmpty() ? QVariant() : query.field(0).value();
}

// roles and languageParameters are row counts; company is the value GET_EMPRESA reports, or 0 when
// nothing comes back.
struct SessionState {
    int roles;
    int languageParameters;
    double company;
};

SessionState stateOf(dbaccess::Connection& connection) {
    return {firstValue(connection, QStringLiteral("SELECT COUNT(*) FROM SESSION_ROLES")).toInt(),
            firstValue(connection, QStringLiteral("SELECT COUNT(*) FROM NLS_SESSION_PARAMETERS"))
                .toInt(),
            firstValue(connection, QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL"))
                .toDouble()};
}

// The company given as the text "2" must come back from GET_EMPRESA as the number 2, and the
// single enabled role must be ZELTA_USER.
TEST(SessionSetUp, EnablesTheRoleSetsTheLanguageAndTheCompany) {
    auto connection = bareSession(DemoPlantFile::rolePassword(), QStringLiteral("2"));
    data::setUpSession(*connection);
    const SessionState state = stateOf(*connection);
    EXPECT_EQ(state.roles, 1);
    EXPECT_GT(state.languageParameters, 0);
    EXPECT_DOUBLE_EQ(state.company, 2);
    EXPECT_EQ(firstValue(*connection, QStringLiteral("SELECT ROLE FROM SESSION_ROLES")).toString(),
              QStringLiteral("ZELTA_USER"));
}

// All three state values at zero show that the set-up stopped at the role step, before it set the
// language or the company.
TEST(SessionSetUp, AWrongRolePasswordStopsBeforeTheLanguageParameters) {
    const QString wrong = QStringLiteral("nao-e-a-senha-3");
    auto connection = bareSession(wrong, QStringLiteral("2"));
    try {
        data::setUpSession(*connection);
        // ADD_FAILURE is not fatal, so the state checks below still run when the password is
        // wrongly accepted.
        ADD_FAILURE() << "a wrong role password was accepted";
    } catch (const dbaccess::DbError& error) {
        EXPECT_FALSE(error.message().contains(wrong));
        EXPECT_FALSE(error.message().contains(DemoPlantFile::password()));
    }
    // The connection is still used after the throw, so a failed set-up must leave it open for
    // queries.
    const SessionState state = stateOf(*connection);
    EXPECT_EQ(state.roles, 0);
    EXPECT_EQ(state.languageParameters, 0);
    EXPECT_DOUBLE_EQ(state.company, 0);
}

TEST(SessionSetUp, ARolePasswordThatCouldChangeTheStatementRunsNothing) {
    // The password holds double quotes and an IDENTIFIED BY clause, text that would change the
    // statement if pasted into it as written.
    const QString dangerous = QStringLiteral("x\" IDENTIFIED BY \"y");
    auto connection = bareSession(dangerous, QStringLiteral("2"));
    try {
        data::setUpSession(*connection);
        ADD_FAILURE() << "a dangerous role password was accepted";
    } catch (const dbaccess::DbError& error) {
        EXPECT_FALSE(error.message().contains(dangerous));
    }
    const SessionState state = stateOf(*connection);
    EXPECT_EQ(state.roles + state.languageParameters, 0);
}

TEST(SessionSetUp, TheCompanyIsTheDefaultCompanyOrZero) {
    const struct {
        const char* value;
        double company;
    } cases[] = {{"1", 1}, {"2", 2}, {"", 0}, {"dois", 0}};
    for (const auto& c : cases) {
        auto connection = bareSession(DemoPlantFile::rolePassword(), QString::fromUtf8(c.value));
        data::setUpSession(*connection);
        EXPECT_DOUBLE_EQ(stateOf(*connection).company, c.company) << c.value;
    }
}

// The connection from connect() is expected to carry the set-up as its after-connect handler.
// Changing DEFAULT COMPANY between close and open, then reading company 2, shows the handler ran
// again on the reopening.
TEST(SessionSetUp, RunsOnEveryOpeningAsTheAfterConnectHandler) {
    auto connection = DemoPlantFile::shared().connect();
    EXPECT_EQ(stateOf(*connection).roles, 1);
    connection->close();
    connection->setParam(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("2"));
    connection->open();
    const SessionState state = stateOf(*connection);
    EXPECT_EQ(state.roles, 1);
    EXPECT_GT(state.languageParameters, 0);
    EXPECT_DOUBLE_EQ(state.company, 2);
}

TEST(SessionSetUp, AFailingSetUpFailsTheOpeningWithoutShowingPasswords) {
    const QString wrong = QStringLiteral("outra-senha-errada-5");
    dbaccess::Connection connection;
    connection.setDatabase(DemoPlantFile::shared().path());
    connection.setUserName(DemoPlantFile::user());
    connection.setPassword(DemoPlantFile::password());
    connection.setParam(QStringLiteral("ROLE PASSWORD"), wrong);
    // With the set-up as the handler, its failure must surface from open() as a DbError, and the
    // connection must end up not open.
    connection.setAfterConnect(data::setUpSession);
    try {
        connection.open();
        ADD_FAILURE() << "opened with a wrong role password";
    } catch (const dbaccess::DbError& error) {
        EXPECT_FALSE(error.message().contains(wrong));
        EXPECT_FALSE(error.message().contains(DemoPlantFile::password()));
    }
    EXPECT_FALSE(connection.isOpen());
}

} // namespace
