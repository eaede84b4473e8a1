// The ERP database as the module meets it: Oracle statements through an embedded driver
// session, from the session set-up to the types of the columns the report reads.
#include "ErpFixture.h"
#include "support/Uncancelled.h"

#include "erpdb/Credentials.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "erpdb/ErpDatabase.h"
#include "erpdb/ServerClock.h"
#include "erpdb/Statement.h"

#include "dbaccess/Driver.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace erpdb::test {
namespace {

using dbaccess::DataType;

// Each call installs the embedded ERP database and returns a separate driver session on the
// fixture file. Two sessions opened this way keep separate state.
std::unique_ptr<dbaccess::DriverSession> connect(const ErpFixture& fixture, const QString& user,
                                                 const QString& password) {
    installEmbeddedErpDatabase();
    dbaccess::ConnectSettings settings;
    settings.database = u"sqlite:"_s + fixture.path();
    settings.userName = user;
    settings.password = password;
    return dbaccess::openDriverSession(settings);
}

// Gives the first column of the first row, or an invalid QVariant when the query returns no rows.
QVariant firstValue(dbaccess::DriverSession& session, const QString& sql,
                    const dbaccess::Params& params = {}) {
    const dbaccess::Table table = session.query(sql, params, testsupport::uncancelled());
    return table.rowCount() > 0 ? table.value(0, 0) : QVariant();
}

// Sets the session company the way the report does, through an Oracle anonymous block with the
// company bound as a float named empresa.
void setCompany(dbaccess::DriverSession& session, double company) {
    dbaccess::Params params;
    params.rebuild({u"empresa"_s});
    params.byName(u"empresa"_s).setAsFloat(company);
    session.execute(u"BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"_s, params,
                    testsupport::uncancelled());
}

TEST(OracleSession, WrongLogonIsRefusedWithoutEchoingThePassword) {
    const ErpFixture fixture;
    const QString wrongPassword = u"Tentativa#9"_s;
    // The logon is refused inside connect, so the whole connect call is the one expected to throw.
    const QString error = errorOf([&] { connect(fixture, erpUser, wrongPassword); });
    EXPECT_TRUE(error.startsWith(u"ORA-01017"_s)) << error.toStdString();
    EXPECT_FALSE(error.contains(wrongPassword)) << "the message echoes the password";
}

// Follows the report's set-up in order. The table read fails before the role is set, and so does
// the role with the login's password. Then the role, the language parameters and the company are
// set, after which all four are visible. The user name is given in lower case on purpose.
TEST(OracleSession, SetUpEnablesRoleLanguageAndCompany) {
    const ErpFixture fixture;
    const auto session = connect(fixture, erpUser.toLower(), erpPassword);
    const QString familyRead = u"SELECT DESCRICAO FROM ZELTA_PCP.FAMILIA"_s;
    const QString denied =
        errorOf([&] { session->query(familyRead, {}, testsupport::uncancelled()); });
    EXPECT_TRUE(denied.startsWith(u"ORA-00942"_s)) << denied.toStdString();
    // The refusal names the table in its dotted Oracle spelling, as the statement wrote it.
    EXPECT_TRUE(denied.contains(u"ZELTA_PCP.FAMILIA"_s)) << denied.toStdString();

    const QString wrongRole = errorOf([&] {
        session->execute(u"SET ROLE ZELTA_USER IDENTIFIED BY "_s + erpPassword, {},
                         testsupport::uncancelled());
    });
    EXPECT_TRUE(wrongRole.startsWith(u"ORA-01979"_s)) << wrongRole.toStdString();
    EXPECT_FALSE(wrongRole.contains(erpPassword)) << "the message echoes the password";

    session->execute(u"SET ROLE ZELTA_USER IDENTIFIED BY "_s + rolePassword, {},
                     testsupport::uncancelled());
    session->execute(u"BEGIN ZELTA.SET_NLS_PARAMETERS; END;"_s, {}, testsupport::uncancelled());
    setCompany(*session, 1);

    EXPECT_EQ(firstValue(*session, familyRead), QVariant(u"Traseiro"_s));
    EXPECT_EQ(firstValue(*session, u"SELECT ROLE FROM SESSION_ROLES"_s), QVariant(roleName));
    EXPECT_EQ(firstValue(*session, u"SELECT VALUE FROM NLS_SESSION_PARAMETERS "
                                   "WHERE PARAMETER = 'NLS_DATE_FORMAT'"_s),
              QVariant(u"DD/MM/YYYY"_s));
    EXPECT_EQ(firstValue(*session, u"SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL"_s).toDouble(),
              1.0);
}

TEST(OracleSession, UnknownRoleIsRefused) {
    const ErpFixture fixture;
    const auto session = connect(fixture, erpUser, erpPassword);
    const QString error = errorOf([&] {
        session->execute(u"SET ROLE GERENTE IDENTIFIED BY "_s + rolePassword, {},
                         testsupport::uncancelled());
    });
    EXPECT_TRUE(error.startsWith(u"ORA-01919"_s)) << error.toStdString();
    EXPECT_FALSE(error.contains(rolePassword)) << "the message echoes the password";
}

TEST(OracleSession, TwoSessionsOnOneFileKeepTheirOwnCompany) {
    const ErpFixture fixture;
    const auto first = connect(fixture, erpUser, erpPassword);
    const auto second = connect(fixture, erpUser, erpPassword);
    const QString getEmpresa = u"SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL"_s;
    // A new session starts at company 0 until SET_EMPRESA is called.
    EXPECT_EQ(firstValue(*first, getEmpresa).toDouble(), 0.0);
    setCompany(*first, 1);
    setCompany(*second, 2);
    EXPECT_EQ(firstValue(*first, getEmpresa).toDouble(), 1.0);
    EXPECT_EQ(firstValue(*second, getEmpresa).toDouble(), 2.0);
}

// A server clock set apart from the workstation's (a fixed date, as Oracle's FIXED_DATE) is
// what later sessions read as SYSDATE, and is hidden from them; clearing it gives the server
// its own clock back.
TEST(OracleSession, AFixedServerDateIsEverySessionsSysdate) {
    const ErpFixture fixture;
    const QString sysdate = u"SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL"_s;
    // The fixed date is written to the file before any session opens, and a session opened
    // afterwards reads it as SYSDATE.
    setServerFixedDate(fixture.path(), QDateTime(QDate(2026, 12, 15), QTime(13, 0, 0)));
    {
        const auto session = connect(fixture, erpUser, erpPassword);
        EXPECT_EQ(firstValue(*session, sysdate), QVariant(u"15/12/2026 13:00:00"_s));
        session->execute(u"SET ROLE ZELTA_USER IDENTIFIED BY "_s + rolePassword, {},
                         testsupport::uncancelled());
        // Even with the role enabled, the table that holds the fixed date stays hidden and reads
        // fail with ORA-00942.
        const QString hidden = errorOf([&] {
            session->query(u"SELECT VALOR FROM SEGURANCA.PARAMETRO_SERVIDOR"_s, {},
                           testsupport::uncancelled());
        });
        EXPECT_TRUE(hidden.startsWith(u"ORA-00942"_s)) << hidden.toStdString();
    }
    // An invalid QDateTime clears the fixed date.
    setServerFixedDate(fixture.path(), QDateTime());
    const auto session = connect(fixture, erpUser, erpPassword);
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    const QDateTime now =
        QDateTime::fromString(firstValue(*session, sysdate).toString(), u"dd/MM/yyyy HH:mm:ss"_s);
    // Because TO_CHAR keeps only whole seconds, the lower bound is set one second back and its
    // milliseconds are dropped. For example, a clock at 10:00:05.700 gives a bound of
    // 10:00:04.000, and a SYSDATE of 10:00:05 passes.
    EXPECT_GE(now, before.addMSecs(-before.time().msec()));
}

// The production-line list of the report window: lines of the companies the user may see,
// the session company's first.
TEST(OracleSession, LineListFollowsPermissionAndSessionCompany) {
    const ErpFixture fixture;
    {
        // The writer exists only inside this block, so it is gone before any session opens.
        const auto writer = ErpDatabase::open(fixture.path());
        execute(writer.handle(), R"sql(
            INSERT INTO "ZELTA_PCP.LINHA_PRODUCAO"
                (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA, TIPO_PROCESSO)
            VALUES (1, 1, 'Desossa Matriz', 1, 'M'), (2, 2, 'Desossa Filial', 1, 'M'),
                   (3, 1, 'Abate Matriz', 1, 'A');)sql");
        // After this grant the login may see companies 1 and 2, while the visitor still sees none.
        grantCompany(writer.handle(), erpUser, 2);
    }
    const QString lines = uR"(select /*PRG#8434*/ *
  from (select l.id_linha_producao,
               l.codigo_empresa,
               l.descricao descricao,
               decode(l.codigo_empresa, ZELTA.PKG_ZELTA.Get_Empresa, 1, 2) campo_ordem
          from zelta_pcp.linha_producao l,
               zelta_fis.empresa e
         where l.codigo_empresa = e.codigo_empresa
           and l.Ativa=1
           and ZELTA.PERMISSAO_EMPRESA( e.codigo_empresa) = 1
           and l.tipo_processo = 'M')
 order by campo_ordem, descricao)"_s;
    struct Case {
        QString user;
        QString password;
        double company;
        QStringList expected;
    };
    const Case cases[] = {
        {erpUser, erpPassword, 2, {u"Desossa Filial"_s, u"Desossa Matriz"_s}},
        {erpUser, erpPassword, 1, {u"Desossa Matriz"_s, u"Desossa Filial"_s}},
        {visitorUser, visitorPassword, 1, {}},
    };
    for (const Case& c : cases) {
        const auto session = connect(fixture, c.user, c.password);
        session->execute(u"SET ROLE ZELTA_USER IDENTIFIED BY "_s + rolePassword, {},
                         testsupport::uncancelled());
        setCompany(*session, c.company);
        const dbaccess::Table table = session->query(lines, {}, testsupport::uncancelled());
        QStringList descriptions;
        for (int row = 0; row < table.rowCount(); ++row)
            descriptions << table.value(row, table.columnIndex(u"DESCRICAO"_s)).toString();
        EXPECT_EQ(descriptions, c.expected) << c.user.toStdString() << " " << c.company;
    }
}

// No role is set in this test, yet each routine still answers. In CONCATENA_DESTINO, destination 4
// has a NULL acronym and is left out. With 'AB' only the destinations fit for both sides remain, 2
// and 3, and lot 500 then removes CHINA. For order 11, NOTAS_PEDIDO leaves out cancelled invoice
// 1245 and lists the others in ascending order.
TEST(OracleSession, RoutinesAnswerOracleCalls) {
    const ErpFixture fixture;
    const auto session = connect(fixture, erpUser, erpPassword);
    const struct {
        QString sql;
        QVariant expected;
    } cases[] = {
        {u"SELECT ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO(100, 'A', NULL) FROM DUAL"_s,
         u"UE / CHINA / MI"_s},
        {u"SELECT ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO(100, 'AB', 500) FROM DUAL"_s,
         u"MI"_s},
        {u"SELECT TRIM(ZELTA_VEN.NOTAS_PEDIDO(11)) FROM DUAL"_s, u"1240, 1250"_s},
        {u"SELECT TO_NUMBER(TRIM(ZELTA_VEN.NOTAS_PEDIDO(10))) FROM DUAL"_s, 1234.0},
        {u"SELECT ZELTA.PERMISSAO_EMPRESA(1) FROM DUAL"_s, 1.0},
    };
    for (const auto& c : cases) {
        const QVariant value = firstValue(*session, c.sql);
        // Numeric expectations are compared as doubles; every other expectation must match
        // exactly.
        if (c.expected.typeId() == QMetaType::Double) {
            EXPECT_EQ(value.toDouble(), c.expected.toDouble()) << c.sql.toStdString();
        } else {
            EXPECT_EQ(value, c.expected) << c.sql.toStdString();
        }
    }
}

// Within a statement the routines answer for an order once and read the destinations once;
// the next statement sees an invoice issued and an acronym changed in between.
TEST(OracleSession, EachStatementReadsTheRoutinesTablesAfresh) {
    const ErpFixture fixture;
    const auto session = connect(fixture, erpUser, erpPassword);
    const QString invoices = u"SELECT ZELTA_VEN.NOTAS_PEDIDO(10) FROM DUAL"_s;
    // UNION ALL calls NOTAS_PEDIDO twice within one statement, and both calls must give the same
    // answer.
    const dbaccess::Table twice =
        session->query(u"SELECT ZELTA_VEN.NOTAS_PEDIDO(10) FROM DUAL UNION ALL "
                       "SELECT ZELTA_VEN.NOTAS_PEDIDO(10) FROM DUAL"_s,
                       {}, testsupport::uncancelled());
    ASSERT_EQ(twice.rowCount(), 2);
    EXPECT_EQ(twice.value(0, 0), QVariant(u"1234"_s));
    EXPECT_EQ(twice.value(1, 0), QVariant(u"1234"_s));
    const QString conformity =
        u"SELECT ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO(100, 'A', NULL) FROM DUAL"_s;
    EXPECT_EQ(firstValue(*session, conformity), QVariant(u"UE / CHINA / MI"_s));

    {
        ErpDatabase writer = ErpDatabase::open(fixture.path());
        // Between statements, another connection adds invoice 1236 to order 10, renames UE to EU
        // and blanks CHINA's acronym. The next statements must show 1236 and must leave out the
        // blank acronym, just as they leave out a NULL one.
        execute(writer.handle(), R"sql(
            INSERT INTO "ZELTA_FIS.NOTA_FISCAL" (ID_NOTA_FISCAL, NUMERO_NOTA, SEQUENCIAL_PEDIDO,
                                                 CANCELADA)
            VALUES (9001, 1236, 10, 0);
            UPDATE "ZELTA_PEC.DESTINO_ABATE" SET SIGLA = 'EU' WHERE SIGLA = 'UE';
            UPDATE "ZELTA_PEC.DESTINO_ABATE" SET SIGLA = ' ' WHERE SIGLA = 'CHINA';)sql");
    }
    EXPECT_EQ(firstValue(*session, invoices), QVariant(u"1234, 1236"_s));
    EXPECT_EQ(firstValue(*session, conformity), QVariant(u"EU / MI"_s));

    // The statement's read of the file ended with it.
    ErpDatabase writer = ErpDatabase::open(fixture.path());
    // A zero busy timeout makes the exclusive lock fail at once if a read by the session were
    // still open, so succeeding shows the statement's read has ended.
    sqlite3_busy_timeout(writer.handle(), 0);
    EXPECT_NO_THROW(execute(writer.handle(), "BEGIN EXCLUSIVE; COMMIT;"));
}

// The report record's field types come from the columns' Oracle declarations through the
// driver's data-type map: the lot is an integer, keys, codes and weights are doubles.
TEST(OracleSession, ReportColumnsArriveWithTheRecordsTypes) {
    const ErpFixture fixture;
    const auto session = connect(fixture, erpUser, erpPassword);
    session->execute(u"SET ROLE ZELTA_USER IDENTIFIED BY "_s + rolePassword, {},
                     testsupport::uncancelled());
    const struct {
        const char* column;
        const char* table;
        DataType type;
        int size;
    } cases[] = {
        {"SEQUENCIA", "ZELTA_PEC.LOTE_ABATE", DataType::Integer, 0},
        {"REFERENCIA_RASTREABILIDADE", "ZELTA_PCP.FAMILIA", DataType::Integer, 0},
        {"NUMERO_PEDIDO", "ZELTA_VEN.PEDIDO", DataType::Float, 0},
        {"SEQUENCIAL_PEDIDO", "ZELTA_VEN.PEDIDO", DataType::Float, 0},
        {"DATA_FATURAMENTO", "ZELTA_VEN.PEDIDO", DataType::DateTime, 0},
        {"CODIGO_CLIENTE", "ZELTA_FIN.CLIENTE", DataType::Float, 0},
        {"NUMERO_CAMARA", "ZELTA_MAT.CAMARA", DataType::Float, 0},
        {"CODIGO_CAMARA", "ZELTA_MAT.CAMARA", DataType::Float, 0},
        {"CODIGO_PRODUTO", "ZELTA_VEN.PRODUTO", DataType::Text, 10},
        {"DESCRICAO", "ZELTA_VEN.PRODUTO", DataType::Text, 250},
        {"SEQUENCIA_ABATE", "ZELTA_PEC.REGISTRO_ABATE", DataType::Float, 0},
        {"RESULTADO_CLASSIFICACAO", "ZELTA_PEC.REGISTRO_ABATE", DataType::Text, 2},
        {"CLASSIFICACAO_RASTREABILIDADE", "ZELTA_PEC.DESTINO_ABATE", DataType::Text, 1},
        {"SIGLA", "ZELTA_PEC.DESTINO_ABATE", DataType::Text, 5},
        {"PESO", "ZELTA_VEN.ITEM_PEDIDO_LOTE", DataType::Float, 0},
        {"PESO", "ZELTA_PCP.LOTE_ENTRADA", DataType::Float, 0},
        {"ID_LOTE_ENTRADA", "ZELTA_PCP.LOTE_ENTRADA", DataType::Float, 0},
        {"ID_LINHA_PRODUCAO", "ZELTA_PCP.LINHA_PRODUCAO", DataType::Float, 0},
        {"DATA_MOVIMENTACAO", "ZELTA_VEN.ITEM_PEDIDO_LOTE", DataType::DateTime, 0},
        {"DATA_EMISSAO_RELATORIO", "ZELTA_PEC.PARAMETROS", DataType::Integer, 0},
        {"LOGOTIPO", "ZELTA_FIS.EMPRESA", DataType::Blob, 0},
    };
    for (const auto& c : cases) {
        // For example, the first case builds SELECT SEQUENCIA FROM ZELTA_PEC.LOTE_ABATE, with the
        // table in its dotted Oracle spelling.
        const QString sql =
            u"SELECT %1 FROM %2"_s.arg(QLatin1StringView(c.column), QLatin1StringView(c.table));
        const dbaccess::Table table = session->query(sql, {}, testsupport::uncancelled());
        ASSERT_EQ(table.columnCount(), 1) << sql.toStdString();
        EXPECT_EQ(table.column(0).type, c.type) << sql.toStdString();
        if (c.size > 0) {
            EXPECT_EQ(table.column(0).size, c.size) << sql.toStdString();
        }
    }
}

} // namespace
} // namespace erpdb::test
