// A table or view the database does not have is Oracle's ORA-00942 wherever the statement
// names it, whether the translation meets it or SQLite does.

#include "DatabaseFile.h"
#include "dbaccess/sqlite/SqliteSession.h"
#include "support/ErrorOf.h"
#include "support/Uncancelled.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {

namespace {

using testsupport::errorOf;

const QStringList familias{
    QStringLiteral(R"(CREATE TABLE "ZELTA_PCP.FAMILIA"(ID_FAMILIA NUMBER(6), CODIGO NUMBER(6)))"),
    QStringLiteral(R"(INSERT INTO "ZELTA_PCP.FAMILIA" VALUES (1, 10), (2, 20))"),
};

std::unique_ptr<DriverSession> open(const DatabaseFile& file) {
    ConnectSettings settings;
    settings.database = file.path();
    return openSession(settings);
}

TEST(MissingTable, IsOraclesTableOrViewDoesNotExistWhereverTheStatementNamesIt) {
    const DatabaseFile file(familias);
    const auto session = open(file);
    const struct {
        const char* where;
        const char* sql;
    } cases[] = {
        {"alone", "SELECT CODIGO FROM ZELTA_PCP.NAO_EXISTE"},
        {"beside a table", "SELECT F.CODIGO FROM ZELTA_PCP.FAMILIA F, ZELTA_PCP.NAO_EXISTE N"
                           " WHERE N.ID_FAMILIA = F.ID_FAMILIA"},
        {"outer-joined by its alias",
         "SELECT F.CODIGO FROM ZELTA_PCP.FAMILIA F, ZELTA_PCP.NAO_EXISTE N"
         " WHERE N.ID_FAMILIA(+) = F.ID_FAMILIA"},
        // Here the translation looks for the marked column among the tables.
        {"outer-joined by a column of its own",
         "SELECT F.CODIGO FROM ZELTA_PCP.FAMILIA F, ZELTA_PCP.NAO_EXISTE"
         " WHERE ID_NAO_EXISTE(+) = F.ID_FAMILIA"},
        {"in a derived table", "SELECT * FROM (SELECT CODIGO FROM ZELTA_PCP.NAO_EXISTE)"},
        {"in a subquery", "SELECT CODIGO FROM ZELTA_PCP.FAMILIA"
                          " WHERE ID_FAMILIA IN (SELECT ID_FAMILIA FROM ZELTA_PCP.NAO_EXISTE)"},
        {"in a branch of a union",
         "SELECT CODIGO FROM ZELTA_PCP.FAMILIA UNION ALL SELECT CODIGO FROM ZELTA_PCP.NAO_EXISTE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const QString message = errorOf(
            [&] { session->query(QString::fromUtf8(c.sql), {}, testsupport::uncancelled()); });
        EXPECT_TRUE(message.startsWith(u"ORA-00942: ")) << message.toStdString();
        EXPECT_TRUE(message.contains(u"ZELTA_PCP.NAO_EXISTE")) << message.toStdString();
    }
}

// The session keeps what it learnt of a statement and its tables; a table dropped since is
// still a missing table, not a failure of the embedded database.
TEST(MissingTable, ATableDroppedSinceTheStatementLastRanIsMissingToo) {
    const DatabaseFile file(familias);
    const auto session = open(file);
    const QString sql = QStringLiteral("SELECT CODIGO FROM ZELTA_PCP.FAMILIA");
    EXPECT_EQ(session->query(sql, {}, testsupport::uncancelled()).rowCount(), 2);
    file.execute({QStringLiteral(R"(DROP TABLE "ZELTA_PCP.FAMILIA")")});
    const QString message = errorOf([&] { session->query(sql, {}, testsupport::uncancelled()); });
    EXPECT_TRUE(message.startsWith(u"ORA-00942: ")) << message.toStdString();
    EXPECT_TRUE(message.contains(u"ZELTA_PCP.FAMILIA")) << message.toStdString();
}

} // namespace

} // namespace dbaccess::sqlite::test
