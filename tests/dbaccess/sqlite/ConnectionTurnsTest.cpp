// Several windows' statements on the module's one connection: each waits its turn, and a cancel
// stops the statement of whoever asked, never another's.

#include "DatabaseFile.h"
#include "dbaccess/TwoStatements.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {

namespace {

const QStringList familias{
    QStringLiteral(R"(CREATE TABLE "ZELTA_PCP.FAMILIA"(CODIGO NUMBER(6), DESCRICAO VARCHAR2(60)))"),
    QStringLiteral(R"(INSERT INTO "ZELTA_PCP.FAMILIA" VALUES (1, 'Dianteiro'), (2, 'Traseiro'),
                      (3, 'Ponta de agulha'), (12, 'Acém'))"),
};

TEST(ConnectionTurns, StatementsTakeTurnsAndACancelStopsOnlyItsOwn) {
    const DatabaseFile file(familias);
    Connection connection;
    connection.setDatabase(file.path());
    connection.open();
    QStringList copies;
    for (int copy = 0; copy < 25; ++copy)
        copies << QStringLiteral("ZELTA_PCP.FAMILIA F%1").arg(copy);
    // Four rows to the 25th power: it ends only when it is stopped.
    testsupport::expectTurnsAndOwnCancels(
        connection, QStringLiteral("SELECT COUNT(*) N FROM ") + copies.join(u", "),
        QStringLiteral("SELECT 1 N FROM DUAL"), interruptedMessage());
}

} // namespace

} // namespace dbaccess::sqlite::test
