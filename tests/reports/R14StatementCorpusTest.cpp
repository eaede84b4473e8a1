/*
 * Runs every statement the module sends, apart from the report and legend queries, on one
 * connection to the demo plant, each wrapped and bound the way its window or routine does.
 * corpus() pairs each statement's lines with a Binder that sets its parameters and a flag that
 * chooses open for queries or execute for blocks. EveryStatementRuns runs them all and reports
 * each failure with its name and text without stopping. The connection is opened once in
 * SetUpTestSuite and deleted in TearDownTestSuite, so every query in the suite shares it; the
 * other tests open a few statements through opened() and check their columns and rows.
 */
#include "data/DemoPlantFile.h"
#include "dbaccess/Query.h"
#include "reports/R14LookupQueries.h"
#include "reports/R14Queries.h"

#include <functional>
#include <gtest/gtest.h>

// Every statement the module sends, other than the report and legend queries, wrapped and
// bound as the windows and routines send them, runs on the demo plant.

namespace {

using namespace Qt::StringLiterals;

// The single-pick dialog's layout around a caller's statement.
QStringList singlePick(const QStringList& sql, const QString& where, const QString& orderBy) {
    // The caller's statement becomes a subquery; where and orderBy follow their marker comment
    // lines, and an empty one leaves an empty line.
    return QStringList{u"SELECT * FROM ("_s} + sql +
           QStringList{u")"_s, u"/* Clausula WHERE */"_s, where, u"/* Clausula ORDER BY */"_s,
                       orderBy};
}

// The multi-select dialog's layout; the active-flag line continues the search condition.
QStringList multiSelect(const QStringList& sql, const QString& where, const QString& active) {
    // The subquery is aliased T and the active condition fills the ORDER BY slot, so a non-empty
    // active, starting with AND, only makes sense after a non-empty WHERE line.
    return QStringList{u"SELECT T.*  FROM ("_s} + sql +
           QStringList{u") T "_s, u"/* Clausula WHERE */"_s, where, u"/* Clausula ORDER BY */"_s,
                       active};
}

using Binder = std::function<void(dbaccess::Query&)>;

// Both binder makers capture name and value by value, so the lambdas stay valid after corpus()
// returns; the strings are converted only when the binder runs.
Binder text(const char* name, const char* value) {
    return [=](dbaccess::Query& q) {
        q.paramByName(QString::fromLatin1(name)).setAsText(QString::fromUtf8(value));
    };
}
Binder number(const char* name, double value) {
    return [=](dbaccess::Query& q) { q.paramByName(QString::fromLatin1(name)).setAsFloat(value); };
}

// select false marks a block, run with execute instead of open.
struct Statement {
    const char* name;
    QStringList sql;
    Binder bind;
    bool select = true;
};

// The check statements name their parameter :1, so their binders look it up by the name "1"; the
// packing-list check binds it as text, the others as a number.
QList<Statement> corpus() {
    // For statements with no parameters.
    const Binder none = [](dbaccess::Query&) {};
    return {
        {"Q_LinhaProducao", R14Queries::Q_LinhaProducao(), none},
        {"Q_Familia", R14Queries::Q_Familia(), none},
        {"emission date", R14Queries::DataEmissaoRelatorio(), number("codigo_empresa", 1)},
        {"family lookup",
         multiSelect(R14Queries::Q_Familia(), u"WHERE Upper(\"Descrição\") LIKE :valor"_s,
                     u"AND ATIVO = 1"_s),
         text("valor", "%A%")},
        {"family lookup, inactive rows",
         multiSelect(R14Queries::Q_Familia(), u"WHERE \"Descrição\" LIKE :valor"_s,
                     u"AND ATIVO = 0"_s),
         text("valor", "%")},
        {"qualification lookup",
         multiSelect(R14LookupQueries::Habilitacao(), u"WHERE Lower(\"Descrição\") LIKE :valor"_s,
                     u"AND ATIVO = 1"_s),
         text("valor", "%i%")},
        {"order lookup, every packing list",
         multiSelect(R14LookupQueries::Pedido(0), u"WHERE Upper(\"Data Emissão\") LIKE :valor"_s,
                     QString()),
         text("valor", "%/%")},
        {"order lookup, one packing list",
         multiSelect(R14LookupQueries::Pedido(1), u"WHERE \"Pedido\" >= :valor"_s, QString()),
         text("valor", "0")},
        {"packing-list lookup",
         singlePick(R14LookupQueries::Romaneio(), u"WHERE Upper(\"Data\") LIKE :valor"_s,
                    u"ORDER BY \"Romaneio\""_s),
         text("valor", "%2026%")},
        {"packing-list lookup by number",
         singlePick(R14LookupQueries::Romaneio(), u"WHERE \"Romaneio\" <> :valor"_s, QString()),
         text("valor", "0")},
        {"family check",
         {u"SELECT DESCRICAO FROM ZELTA_PCP.FAMILIA WHERE CODIGO_FAMILIA = :1"_s},
         number("1", 1)},
        {"family reference",
         {u"SELECT referencia_rastreabilidade FROM zelta_pcp.familia WHERE codigo_familia = :1"_s},
         number("1", 1)},
        {"qualification check",
         {u"SELECT DESCRICAO FROM ZELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :1"_s},
         number("1", 1)},
        {"order check",
         {u"SELECT SEQUENCIAL_PEDIDO FROM ZELTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :1"_s},
         number("1", 1)},
        {"packing-list check",
         {u"SELECT Data FROM ZELTA_VEN.Romaneio WHERE Sequencial_romaneio = :1"_s},
         text("1", "1")},
        {"lookup by key with a condition",
         {u"SELECT DESCRICAO FROM ZELTA_PCP.FAMILIA WHERE CODIGO_FAMILIA = :1"_s,
          u"AND (ATIVO = 1)"_s},
         number("1", 1)},
        {"configuration", {u"SELECT GERAR_ESTOQUE_ABATE FROM ZELTA.CONFIG_ZELTA"_s}, none},
        {"server clock", {u"SELECT SYSDATE \"Data\" FROM DUAL"_s}, none},
        {"logo",
         {u"SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA"_s,
          u" WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA"_s},
         none},
        {"company switch",
         {u"BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"_s},
         number("empresa", 1),
         false},
    };
}

class R14StatementCorpus : public testing::Test {
protected:
    // Ownership passes from the returned unique_ptr to the static raw pointer, which
    // TearDownTestSuite deletes and resets to null.
    static void SetUpTestSuite() { s_connection = DemoPlantFile::shared().connect().release(); }
    static void TearDownTestSuite() {
        delete s_connection;
        s_connection = nullptr;
    }
    // Parameters are bound before open so the statement runs with them; the caller owns the
    // returned query.
    static std::unique_ptr<dbaccess::Query> opened(const QStringList& sql, const Binder& bind) {
        auto query = std::make_unique<dbaccess::Query>(*s_connection);
        query->setSql(sql);
        bind(*query);
        query->open();
        return query;
    }
    static inline dbaccess::Connection* s_connection = nullptr;
};

TEST_F(R14StatementCorpus, EveryStatementRuns) {
    // A fresh query for each statement, so parameters of one never carry into the next.
    for (const Statement& statement : corpus()) {
        dbaccess::Query query(*s_connection);
        query.setSql(statement.sql);
        statement.bind(query);
        // Catching per statement lets the loop go on, so one run lists every failing statement
        // with its SQL lines, not only the first.
        try {
            if (statement.select)
                query.open();
            else
                query.execute();
        } catch (const std::exception& error) {
            ADD_FAILURE() << statement.name << ": " << error.what() << "\n"
                          << statement.sql.join(u'\n').toStdString();
        }
    }
}

TEST_F(R14StatementCorpus, FamilyListStartsWithAllFamilies) {
    auto query = opened(R14Queries::Q_Familia(), [](dbaccess::Query&) {});
    // The extra parentheses keep the braced list's commas from splitting the macro's arguments.
    EXPECT_EQ(query->fieldNames(), (QStringList{u"Código"_s, u"Descrição"_s, u"ATIVO"_s}));
    // At least two rows: the all-families row checked next, with code 0 and ATIVO 0, and at least
    // one real family.
    ASSERT_GT(query->recordCount(), 1);
    // field(i) reads the current row, which right after open is the first.
    EXPECT_EQ(query->field(0).asFloat(), 0);
    EXPECT_EQ(query->field(1).asString(), u"<Todas>"_s);
    EXPECT_EQ(query->field(2).asFloat(), 0);
}

TEST_F(R14StatementCorpus, LinesOfTheSessionCompanyComeFirst) {
    auto query = opened(R14Queries::Q_LinhaProducao(), [](dbaccess::Query&) {});
    EXPECT_EQ(query->fieldNames(), (QStringList{u"ID_LINHA_PRODUCAO"_s, u"CODIGO_EMPRESA"_s,
                                                u"DESCRICAO"_s, u"CAMPO_ORDEM"_s}));
    ASSERT_GT(query->recordCount(), 0);
    // Only the first row's company is checked; the loop then requires CAMPO_ORDEM never to
    // decrease, starting from 1, so every order value must also be at least 1.
    EXPECT_EQ(query->fieldByName(u"CODIGO_EMPRESA"_s).asFloat(), 1);
    double previous = 1;
    for (; !query->eof(); query->next()) {
        const double order = query->fieldByName(u"CAMPO_ORDEM"_s).asFloat();
        EXPECT_GE(order, previous);
        previous = order;
    }
}

TEST_F(R14StatementCorpus, ServerClockIsADateTimeNamedData) {
    auto query = opened({u"SELECT SYSDATE \"Data\" FROM DUAL"_s}, [](dbaccess::Query&) {});
    ASSERT_EQ(query->recordCount(), 1);
    EXPECT_EQ(query->field(0).fieldName(), u"Data"_s);
    // The column must come back typed DateTime, not as text or a date without time.
    EXPECT_EQ(query->field(0).dataType(), dbaccess::DataType::DateTime);
    EXPECT_TRUE(query->fieldByName(u"Data"_s).asDateTime().isValid());
}

TEST_F(R14StatementCorpus, LookupByAMissingKeyFindsNoRow) {
    // A key no family has: the result is an empty set, not an error.
    auto query = opened({u"SELECT DESCRICAO FROM ZELTA_PCP.FAMILIA WHERE CODIGO_FAMILIA = :1"_s},
                        number("1", -987654));
    EXPECT_TRUE(query->isEmpty());
}

} // namespace
