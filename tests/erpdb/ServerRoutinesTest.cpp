// The ERP's server routines as the report's statements call them on an embedded connection.
#include "ErpFixture.h"

#include "erpdb/ErpDatabase.h"
#include "erpdb/Statement.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace erpdb::test {
namespace {

// The routine is called by its quoted SQLite function name, the form that every raw-connection
// test here uses.
const char* const getEmpresa = R"(SELECT "ZELTA.PKG_ZELTA.GET_EMPRESA"())";

// The company is kept per connection. SET_EMPRESA returns NULL and accepts an integer, a float or
// numeric text: 1, 2.0 and '7' read back as the integers 1, 2 and 7.
TEST(ServerRoutines, CompanyBelongsToEachConnection) {
    const ErpFixture fixture;
    RawSession first(fixture.path(), erpUser, erpPassword);
    RawSession second(fixture.path(), erpUser, erpPassword);
    EXPECT_EQ(first.value(getEmpresa), QVariant(qint64(0)));

    EXPECT_TRUE(first.value(R"(SELECT "ZELTA.PKG_ZELTA.SET_EMPRESA"(1))").isNull());
    second.value(R"(SELECT "ZELTA.PKG_ZELTA.SET_EMPRESA"(2.0))");
    EXPECT_EQ(first.value(getEmpresa), QVariant(qint64(1)));
    EXPECT_EQ(second.value(getEmpresa), QVariant(qint64(2)));

    // The company stays set between statements and a new one replaces it.
    second.value(R"(SELECT "ZELTA.PKG_ZELTA.SET_EMPRESA"('7'))");
    EXPECT_EQ(second.value(getEmpresa), QVariant(qint64(7)));
    EXPECT_EQ(first.value(getEmpresa), QVariant(qint64(1)));
}

// Text that is not a number, and 'C' as the side, must each fail with ORA-06502. The final check
// shows the failed SET_EMPRESA('1a') left the company at 0.
TEST(ServerRoutines, NumberArgumentsRefuseText) {
    const ErpFixture fixture;
    RawSession session(fixture.path(), erpUser, erpPassword);
    const char* const statements[] = {
        R"(SELECT "ZELTA.PKG_ZELTA.SET_EMPRESA"('1a'))",
        R"(SELECT "ZELTA.PERMISSAO_EMPRESA"('x'))",
        R"(SELECT "ZELTA_VEN.NOTAS_PEDIDO"('dez'))",
        R"(SELECT "ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO"('cem', 'A', NULL))",
        R"(SELECT "ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO"(100, 'C', NULL))",
    };
    for (const char* sql : statements) {
        const QString error = errorOf([&] { session.value(sql); });
        EXPECT_TRUE(error.startsWith(u"ORA-06502"_s)) << sql << ": " << error.toStdString();
    }
    EXPECT_EQ(session.value(getEmpresa), QVariant(qint64(0)));
}

// PERMISSAO_EMPRESA returns 1 only for a company granted to the session's user, and 1.0 counts as
// 1. The visitor gets 0 for every argument, NULL included.
TEST(ServerRoutines, PermissaoEmpresaFollowsTheSessionUser) {
    const ErpFixture fixture;
    RawSession granted(fixture.path(), erpUser, erpPassword);
    RawSession visitor(fixture.path(), visitorUser, visitorPassword);
    EXPECT_EQ(granted.value(R"(SELECT "ZELTA.PERMISSAO_EMPRESA"(1))"), QVariant(qint64(1)));
    EXPECT_EQ(granted.value(R"(SELECT "ZELTA.PERMISSAO_EMPRESA"(1.0))"), QVariant(qint64(1)));
    EXPECT_EQ(granted.value(R"(SELECT "ZELTA.PERMISSAO_EMPRESA"(2))"), QVariant(qint64(0)));
    for (const char* sql :
         {R"(SELECT "ZELTA.PERMISSAO_EMPRESA"(1))", R"(SELECT "ZELTA.PERMISSAO_EMPRESA"(2))",
          R"(SELECT "ZELTA.PERMISSAO_EMPRESA"(NULL))"})
        EXPECT_EQ(visitor.value(sql), QVariant(qint64(0))) << sql;
}

// The arguments to place inside the routine's parentheses, and the expected first-column value; an
// invalid QVariant stands for NULL.
struct ConformityCase {
    const char* call;
    QVariant expected;
};

// Record 100 is fit for 1 to 4 on side A, but destination 4 has a NULL acronym and is left out.
// Side B gives CHINA / MI. With 'AB' only the destinations fit for both sides remain, 2 and 3. Lot
// 500 is barred from CHINA, which removes it, while lot 501 has no bar. The record may be given as
// text. Record 101 and a NULL record both give NULL.
TEST(ServerRoutines, ConcatenaDestinoListsTheDestinationsOfTheSide) {
    const ErpFixture fixture;
    RawSession session(fixture.path(), erpUser, erpPassword);
    const ConformityCase cases[] = {
        {"100, 'A', NULL", u"UE / CHINA / MI"_s},
        {"100, 'B', NULL", u"CHINA / MI"_s},
        {"100, 'AB', NULL", u"CHINA / MI"_s},
        {"100, 'A', 500", u"UE / MI"_s},
        {"100, 'AB', 500", u"MI"_s},
        {"100, 'B', 501", u"CHINA / MI"_s},
        {"'100', 'A', NULL", u"UE / CHINA / MI"_s},
        {"101, 'A', NULL", QVariant()},
        {"NULL, 'AB', 500", QVariant()},
    };
    for (const ConformityCase& c : cases) {
        const QByteArray sql =
            "SELECT \"ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO\"(" + QByteArray(c.call) + ")";
        EXPECT_EQ(session.value(sql.constData()), c.expected) << c.call;
    }
}

// Order 11 leaves out cancelled invoice 1245 and lists the others in ascending order. Order 12 has
// only a cancelled invoice and order 13 has none, so both give NULL, as NULL does.
TEST(ServerRoutines, NotasPedidoListsTheOrdersValidInvoices) {
    const ErpFixture fixture;
    RawSession session(fixture.path(), erpUser, erpPassword);
    const ConformityCase cases[] = {
        {"10", u"1234"_s},  {"10.0", u"1234"_s}, {"11", u"1240, 1250"_s},
        {"12", QVariant()}, {"13", QVariant()},  {"NULL", QVariant()},
    };
    for (const ConformityCase& c : cases) {
        const QByteArray sql = "SELECT \"ZELTA_VEN.NOTAS_PEDIDO\"(" + QByteArray(c.call) + ")";
        EXPECT_EQ(session.value(sql.constData()), c.expected) << c.call;
    }
}

// What the routines keep lasts one statement announced by the driver; a call made outside
// one reads the file afresh.
TEST(ServerRoutines, CallsOutsideAStatementReadAfresh) {
    const ErpFixture fixture;
    RawSession session(fixture.path(), erpUser, erpPassword);
    // This steps a Statement directly instead of going through value, so no statement is announced
    // to the session.
    const auto invoices = [&] {
        Statement statement(session.db(), R"(SELECT "ZELTA_VEN.NOTAS_PEDIDO"(10))");
        statement.step();
        return statement.text(0);
    };
    EXPECT_EQ(invoices(), u"1234"_s);
    {
        ErpDatabase writer = ErpDatabase::open(fixture.path());
        execute(writer.handle(), R"sql(
            INSERT INTO "ZELTA_FIS.NOTA_FISCAL" (ID_NOTA_FISCAL, NUMERO_NOTA, SEQUENCIAL_PEDIDO,
                                                 CANCELADA)
            VALUES (9001, 1236, 10, 0))sql");
    }
    // Even unannounced, the second call sees invoice 1236, which another connection inserted after
    // the first call.
    EXPECT_EQ(invoices(), u"1234, 1236"_s);
}

// The report calls the routines once per row; afterwards the file must be free for writers
// and the connection must close without statements left behind.
TEST(ServerRoutines, RoutinesLeaveNoLockNorStatementBehind) {
    const ErpFixture fixture;
    {
        ErpDatabase writer = ErpDatabase::open(fixture.path());
        execute(writer.handle(), R"sql(
            INSERT INTO "ZELTA_PCP.QUARTEIO" (ID_QUARTEIO, ID_REGISTRO_ABATE, ID_LOTE_ENTRADA, BANDA)
            VALUES (1, 100, 500, 1), (2, 100, 501, 2), (3, 101, 502, 1);)sql");
    }
    RawSession session(fixture.path(), erpUser, erpPassword);
    session.setRole(roleName, rolePassword);
    // Row 1 has side A and lot 500, giving UE / MI, and order 1 + 9 = 10 gives 1234. Row 2 has
    // side B and lot 501, giving CHINA / MI, and order 11 gives 1240, 1250. Row 3 has record 101
    // and order 12, both of which give NULL, so both show as '-'.
    const QStringList perRow = session.column(R"sql(
        SELECT coalesce("ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO"(
                   ID_REGISTRO_ABATE, CASE BANDA WHEN 1 THEN 'A' ELSE 'B' END, ID_LOTE_ENTRADA),
                   '-') || ' ' || coalesce("ZELTA_VEN.NOTAS_PEDIDO"(ID_QUARTEIO + 9), '-')
          FROM "ZELTA_PCP.QUARTEIO" ORDER BY ID_QUARTEIO)sql");
    EXPECT_EQ(perRow, (QStringList{u"UE / MI 1234"_s, u"CHINA / MI 1240, 1250"_s, u"- -"_s}));

    ErpDatabase writer = ErpDatabase::open(fixture.path());
    // A zero busy timeout makes the exclusive lock fail at once if the session still holds a read
    // on the file.
    sqlite3_busy_timeout(writer.handle(), 0);
    EXPECT_NO_THROW(execute(writer.handle(), "BEGIN EXCLUSIVE; COMMIT;"));

    // Passing nullptr asks for the connection's first prepared statement, so a null result means
    // none are left.
    EXPECT_EQ(sqlite3_next_stmt(session.db(), nullptr), nullptr);
}

} // namespace
} // namespace erpdb::test
