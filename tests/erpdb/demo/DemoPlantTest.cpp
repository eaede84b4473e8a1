/*
 * Checks a generated demo plant, mostly through SQL counts against one TinyPlant built with the
 * default seed and shared by each test suite. Fixed cases must each be present (count above zero),
 * and listed rules must have no breaking row (count zero). Both lists run as parameterised suites
 * on the same shared plant. Other tests build their own plants or option sets to check that the
 * same seed repeats the build, that options are refused, and that existing files are never
 * overwritten.
 */
#include "DemoPlantFixture.h"

#include "dbaccess/DbError.h"
#include "erpdb/Credentials.h"
#include "erpdb/Statement.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace erpdb::demo::test {
namespace {

class DemoPlantTest : public ::testing::Test {
protected:
    // Google Test calls this before the first test of each suite. DemoPlantCases and
    // DemoPlantRules inherit it, so each suite builds its own plant and tears it down afterwards.
    // The tests in a suite share that plant and must not change it.
    static void SetUpTestSuite() { plant = std::make_unique<TinyPlant>(); }
    static void TearDownTestSuite() { plant.reset(); }
    // Queries written as a comparison, such as "COUNT(*) = 4", give 1 when true and 0 when false,
    // so the same count checks apply to them.
    static qint64 count(const char* sql) { return countOf(plant->db(), QString::fromUtf8(sql)); }
    static std::unique_ptr<TinyPlant> plant;
};

std::unique_ptr<TinyPlant> DemoPlantTest::plant;

TEST(DemoPlantSeed, SameSeedGivesTheSamePlantAndAnotherSeedAnother) {
    const TinyPlant first(11);
    const TinyPlant again(11);
    const TinyPlant other(12);
    const QStringList tables = erpTablesOf(first.db());
    // Requiring at least 20 tables keeps the comparison loop from passing on an empty list.
    ASSERT_GE(tables.size(), 20);
    for (const QString& table : tables)
        EXPECT_TRUE(dumpOf(first.db(), table) == dumpOf(again.db(), table))
            << table.toStdString() << " differs between two builds with the same seed";
    // For a different seed, the test checks only that this one table differs.
    EXPECT_NE(dumpOf(first.db(), QStringLiteral("ZELTA_PEC.REGISTRO_ABATE")),
              dumpOf(other.db(), QStringLiteral("ZELTA_PEC.REGISTRO_ABATE")));
}

TEST_F(DemoPlantTest, SummaryCountsTheRowsOfEveryFilledTable) {
    const QStringList tables = erpTablesOf(plant->db());
    for (const DemoTableRows& entry : plant->summary().tables) {
        EXPECT_TRUE(tables.contains(entry.table)) << entry.table.toStdString();
        EXPECT_GT(entry.rows, 0) << entry.table.toStdString();
        EXPECT_EQ(
            countOf(plant->db(), QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(entry.table)),
            entry.rows)
            << entry.table.toStdString();
    }
    // 20 head a day for 2 days, plus the carcasses received from the partner plant.
    EXPECT_EQ(count("SELECT COUNT(*) FROM \"ZELTA_PEC.REGISTRO_ABATE\" WHERE ID_LOTE_ABATE IS "
                    "NOT NULL"),
              40);
}

struct PlantCase {
    const char* what;
    const char* sql; // counts the rows showing the case; it must find at least one
};

// Google Test calls this to show a parameter in failure messages, instead of printing the raw
// bytes of the struct.
void PrintTo(const PlantCase& plantCase, std::ostream* out) {
    *out << plantCase.what;
}

class DemoPlantCases : public DemoPlantTest, public ::testing::WithParamInterface<PlantCase> {};

TEST_P(DemoPlantCases, ThePlantHoldsTheCase) {
    // A case query that matches nothing gives 0 and fails here.
    EXPECT_GT(count(GetParam().sql), 0) << GetParam().what;
}

// The situations the report has to cope with, each present even in the smallest plant.
const PlantCase oddCases[] = {
    {"a shipped quarter whose carcass never reached a chamber",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.QUARTEIO" Q
        JOIN "ZELTA_PEC.REGISTRO_ABATE" R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LOQ ON LOQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LO ON LO.NUMERO_CAIXA = LOQ.NUMERO_CAIXA
             AND LO.ID_ITEM_PEDIDO_LOTE IS NOT NULL
        WHERE R.ID_ENDERECO_ALMOXARIFADO IS NULL)"},
    {"a destination without acronym",
     R"(SELECT COUNT(*) FROM "ZELTA_PEC.DESTINO_ABATE" WHERE SIGLA IS NULL)"},
    {"the destinations UE, CHINA, CHILE and MI",
     R"(SELECT COUNT(*) = 4 FROM "ZELTA_PEC.DESTINO_ABATE"
        WHERE SIGLA IN ('UE', 'CHINA', 'CHILE', 'MI'))"},
    {"an inactive destination",
     R"(SELECT COUNT(*) FROM "ZELTA_PEC.DESTINO_ABATE" WHERE ATIVO = 0)"},
    {"an inactive family with a reference",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.FAMILIA" WHERE ATIVO = 0
        AND REFERENCIA_RASTREABILIDADE IN (1, 2, 3))"},
    {"a family without reference",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.FAMILIA" WHERE REFERENCIA_RASTREABILIDADE IS NULL)"},
    {"active families for traseiro, ponta de agulha and dianteiro",
     R"(SELECT COUNT(DISTINCT REFERENCIA_RASTREABILIDADE) = 3 FROM "ZELTA_PCP.FAMILIA"
        WHERE ATIVO = 1 AND REFERENCIA_RASTREABILIDADE IN (1, 2, 3))"},
    {"a product without family",
     R"(SELECT COUNT(*) FROM "ZELTA_VEN.PRODUTO" P WHERE NOT EXISTS (SELECT 1 FROM
        "ZELTA_PCP.FAMILIA_MATERIA_PRIMA" FM WHERE FM.CODIGO_MATERIAL = P.CODIGO_MATERIAL))"},
    {"an active line of another process type",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.LINHA_PRODUCAO" WHERE ATIVA = 1 AND TIPO_PROCESSO <> 'M')"},
    {"an inactive slaughter line",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.LINHA_PRODUCAO" WHERE ATIVA = 0 AND TIPO_PROCESSO = 'M')"},
    {"an active slaughter line in each company",
     R"(SELECT COUNT(DISTINCT CODIGO_EMPRESA) = 2 FROM "ZELTA_PCP.LINHA_PRODUCAO"
        WHERE ATIVA = 1 AND TIPO_PROCESSO = 'M')"},
    {"a line without its own SIF and place",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.LINHA_PRODUCAO" WHERE SIF IS NULL AND LOCAL_PRODUCAO IS NULL
        AND ATIVA = 1 AND TIPO_PROCESSO = 'M')"},
    {"one company with a logo and one without",
     R"(SELECT SUM(LOGOTIPO IS NULL) = 1 AND SUM(LOGOTIPO IS NOT NULL) = 1
        FROM "ZELTA_FIS.EMPRESA" WHERE SIF IS NOT NULL AND CIDADE IS NOT NULL AND UF IS NOT NULL)"},
    {"one company printing the emission date",
     R"(SELECT COUNT(*) = 1 FROM "ZELTA_PEC.PARAMETROS" WHERE DATA_EMISSAO_RELATORIO = 1)"},
    {"the stock taken at the final weight",
     R"(SELECT COUNT(*) FROM "ZELTA.CONFIG_ZELTA" WHERE GERAR_ESTOQUE_ABATE = 'P')"},
    {"the operator may see the first company only",
     R"(SELECT COUNT(*) = 1 FROM "ZELTA.USUARIO_EMPRESA" WHERE USUARIO = 'OPERADOR2'
        AND CODIGO_EMPRESA = 1)"},
    {"the demo user may see both companies",
     R"(SELECT COUNT(*) = 2 FROM "ZELTA.USUARIO_EMPRESA" WHERE USUARIO = 'R14DEMO')"},
    {"a shipped quarter received from another establishment, with its SIF",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.LOTE_ENTRADA" LOQ
        JOIN "ZELTA_VEN.ITEM_RECEPCAO_PRODUTO" IRP
             ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LOQ.ID_ITEM_RECEPCAO_PRODUTO
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LO ON LO.NUMERO_CAIXA = LOQ.NUMERO_CAIXA
             AND LO.ID_ITEM_PEDIDO_LOTE IS NOT NULL
        WHERE IRP.SIF IS NOT NULL)"},
    {"a reception without destination",
     R"(SELECT COUNT(*) FROM "ZELTA_VEN.RECEPCAO_PRODUTO" WHERE ID_DESTINO_ABATE IS NULL)"},
    {"a received carcass without slaughter lot",
     R"(SELECT COUNT(*) FROM "ZELTA_PEC.REGISTRO_ABATE" WHERE ID_LOTE_ABATE IS NULL)"},
    {"a carcass with its identification document and one with its ear tag only",
     R"(SELECT SUM(ID_DIA IS NULL) > 0 AND SUM(ID_DIA IS NOT NULL) > 0
        FROM "ZELTA_PEC.REGISTRO_ABATE" WHERE NUMERO_BRINCO IS NOT NULL)"},
    {"a side whose final destination differs from its lot's",
     R"(SELECT COUNT(*) FROM "ZELTA_PEC.REGISTRO_ABATE"
        WHERE PROCEDENCIA_FINAL IS NOT NULL OR PROCEDENCIA_FINAL_B IS NOT NULL)"},
    {"a cancelled invoice issued again",
     R"(SELECT COUNT(*) FROM "ZELTA_FIS.NOTA_FISCAL" C JOIN "ZELTA_FIS.NOTA_FISCAL" N
        ON N.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND N.CANCELADA = 0 WHERE C.CANCELADA = 1)"},
    {"an order without packing list",
     R"(SELECT COUNT(*) FROM "ZELTA_VEN.PEDIDO" WHERE SEQUENCIAL_ROMANEIO IS NULL)"},
    {"a shipped lot barred from a destination",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.LOTE_ENTRADA_RESTRICAO" X
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LO ON LO.ID_LOTE_ENTRADA = X.ID_LOTE_ENTRADA
        WHERE LO.ID_ITEM_PEDIDO_LOTE IS NOT NULL)"},
    {"offal shipped without quarters",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.LOTE_ENTRADA" LO WHERE LO.ID_ITEM_PEDIDO_LOTE IS NOT NULL
        AND NOT EXISTS (SELECT 1 FROM "ZELTA_PCP.LOTE_ENTRADA" LOQ JOIN "ZELTA_PCP.QUARTEIO" Q
        ON Q.ID_LOTE_ENTRADA = LOQ.ID_LOTE_ENTRADA WHERE LOQ.NUMERO_CAIXA = LO.NUMERO_CAIXA))"},
    {"quarters still in the chambers, not shipped yet",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.QUARTEIO" Q
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LOQ ON LOQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
        WHERE NOT EXISTS (SELECT 1 FROM "ZELTA_PCP.LOTE_ENTRADA" LO
        WHERE LO.NUMERO_CAIXA = LOQ.NUMERO_CAIXA AND LO.ID_ITEM_PEDIDO_LOTE IS NOT NULL))"},
};

// ValuesIn creates one test per array element. The tests are named with the prefix and the
// element's index.
INSTANTIATE_TEST_SUITE_P(OddCases, DemoPlantCases, ::testing::ValuesIn(oddCases));

// Rules that bind every row, so that the report's joins find what a real plant holds.
const PlantCase violations[] = {
    {"a carcass side without exactly its three quarters",
     R"(SELECT COUNT(*) FROM (SELECT ID_REGISTRO_ABATE, BANDA FROM "ZELTA_PCP.QUARTEIO"
        GROUP BY ID_REGISTRO_ABATE, BANDA HAVING COUNT(*) <> 3))"},
    {"a record without both sides",
     R"(SELECT COUNT(*) FROM "ZELTA_PEC.REGISTRO_ABATE" R WHERE (SELECT COUNT(DISTINCT BANDA)
        FROM "ZELTA_PCP.QUARTEIO" Q WHERE Q.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE) <> 2)"},
    {"a box number on two quarters or shipped twice",
     R"(SELECT COUNT(*) FROM (SELECT NUMERO_CAIXA FROM "ZELTA_PCP.LOTE_ENTRADA"
        GROUP BY NUMERO_CAIXA, ID_ITEM_PEDIDO_LOTE IS NULL HAVING COUNT(*) > 1))"},
    {"a shipped lot without its entry lot, or with two",
     R"(SELECT COUNT(*) FROM "ZELTA_VEN.ITEM_PEDIDO_LOTE" IPL WHERE (SELECT COUNT(*)
        FROM "ZELTA_PCP.LOTE_ENTRADA" LO WHERE LO.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE) <> 1)"},
    {"a loading movement outside its order's billing day",
     R"(SELECT COUNT(*) FROM "ZELTA_VEN.ITEM_PEDIDO_LOTE" IPL
        JOIN "ZELTA_VEN.ITEM_PEDIDO" IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
        JOIN "ZELTA_VEN.PEDIDO" P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
        WHERE substr(IPL.DATA_MOVIMENTACAO, 1, 10) <> substr(P.DATA_FATURAMENTO, 1, 10)
           OR P.DATA_FATURAMENTO NOT LIKE '% 00:00:00')"},
    {"a quarter loaded less than one or more than two days after slaughter",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.QUARTEIO" Q
        JOIN "ZELTA_PEC.REGISTRO_ABATE" R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LOQ ON LOQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LO ON LO.NUMERO_CAIXA = LOQ.NUMERO_CAIXA
        JOIN "ZELTA_VEN.ITEM_PEDIDO_LOTE" IPL ON IPL.ID_ITEM_PEDIDO_LOTE = LO.ID_ITEM_PEDIDO_LOTE
        WHERE julianday(substr(IPL.DATA_MOVIMENTACAO, 1, 10)) - julianday(R.DATA_ABATE)
              NOT IN (1, 2))"},
    {"a quarter shipped as a product outside the traseiro, ponta de agulha and dianteiro families",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.QUARTEIO" Q
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LOQ ON LOQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LO ON LO.NUMERO_CAIXA = LOQ.NUMERO_CAIXA
        JOIN "ZELTA_VEN.ITEM_PEDIDO_LOTE" IPL ON IPL.ID_ITEM_PEDIDO_LOTE = LO.ID_ITEM_PEDIDO_LOTE
        JOIN "ZELTA_VEN.PRODUTO" PR ON PR.SEQUENCIAL_PRODUTO = IPL.SEQUENCIAL_PRODUTO
        LEFT JOIN "ZELTA_PCP.FAMILIA_MATERIA_PRIMA" FM ON FM.CODIGO_MATERIAL = PR.CODIGO_MATERIAL
        LEFT JOIN "ZELTA_PCP.FAMILIA" F ON F.ID_FAMILIA = FM.ID_FAMILIA
        WHERE F.ATIVO IS NOT 1 OR F.REFERENCIA_RASTREABILIDADE NOT IN (1, 2, 3))"},
    {"a shipped weight above the entry weight, or none",
     R"(SELECT COUNT(*) FROM "ZELTA_VEN.ITEM_PEDIDO_LOTE" IPL
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LO ON LO.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
        WHERE NOT (IPL.PESO > 0 AND IPL.PESO <= LO.PESO))"},
    {"a shipped lot whose origin is not the qualification its carcass side resolves to",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.QUARTEIO" Q
        JOIN "ZELTA_PEC.REGISTRO_ABATE" R ON R.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
        JOIN "ZELTA_PEC.LOTE_ABATE" L ON L.ID_LOTE_ABATE = R.ID_LOTE_ABATE
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LOQ ON LOQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LO ON LO.NUMERO_CAIXA = LOQ.NUMERO_CAIXA
             AND LO.ID_ITEM_PEDIDO_LOTE IS NOT NULL
        WHERE LO.PROCEDENCIA <> CASE Q.BANDA
              WHEN 1 THEN coalesce(R.PROCEDENCIA_FINAL, R.PROCEDENCIA_FINAL_B, L.ID_DESTINO_ABATE)
              ELSE coalesce(R.PROCEDENCIA_FINAL_B, R.PROCEDENCIA_FINAL, L.ID_DESTINO_ABATE) END)"},
    {"a carcass side not conforming to the qualification it resolves to",
     R"(SELECT COUNT(*) FROM "ZELTA_PCP.QUARTEIO" Q
        JOIN "ZELTA_PCP.LOTE_ENTRADA" LOQ ON LOQ.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA
        WHERE NOT EXISTS (SELECT 1 FROM "ZELTA_PEC.CONFORMIDADE_DESTINO" C
        WHERE C.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
          AND C.BANDA = CASE Q.BANDA WHEN 1 THEN 'A' ELSE 'B' END
          AND C.ID_DESTINO_ABATE = LOQ.PROCEDENCIA))"},
    {"a side B hung on a rail of another company's chamber, or a rail without chamber",
     R"(SELECT COUNT(*) FROM "ZELTA_PEC.REGISTRO_ABATE" R
        JOIN "ZELTA_MAT.ENDERECO_ALMOXARIFADO" EA
             ON EA.ID_ENDERECO_ALMOXARIFADO = R.ID_ENDERECO_ALMOXARIFADO_B
        WHERE R.ID_ENDERECO_ALMOXARIFADO IS NULL OR EA.ID_CAMARA IS NULL)"},
    {"an order whose invoices are all cancelled",
     R"(SELECT COUNT(*) FROM "ZELTA_VEN.PEDIDO" P WHERE NOT EXISTS (SELECT 1
        FROM "ZELTA_FIS.NOTA_FISCAL" N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
        AND N.CANCELADA = 0))"},
};

class DemoPlantRules : public DemoPlantTest, public ::testing::WithParamInterface<PlantCase> {};

// Each rule query counts the rows that break the rule, so any result other than 0 fails and shows
// the rule's description.
TEST_P(DemoPlantRules, NoRowBreaksTheRule) {
    EXPECT_EQ(count(GetParam().sql), 0) << GetParam().what;
}

// Runs every rule query against the plant shared by this suite.
INSTANTIATE_TEST_SUITE_P(Consistency, DemoPlantRules, ::testing::ValuesIn(violations));

TEST_F(DemoPlantTest, FirstCompanyLogoIsAnImage) {
    Statement statement(plant->db(),
                        "SELECT LOGOTIPO FROM \"ZELTA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = 1");
    ASSERT_TRUE(statement.step());
    // fromData detects the image format from the bytes. A NULL or undecodable blob gives a null
    // image.
    const QImage logo = QImage::fromData(statement.blob(0));
    ASSERT_FALSE(logo.isNull());
    EXPECT_GE(logo.width(), 32);
    EXPECT_GE(logo.height(), 32);
}

TEST_F(DemoPlantTest, LoginsAndRoleAcceptTheirPasswordsOnly) {
    EXPECT_TRUE(loginMatches(plant->db(), QStringLiteral("R14DEMO"), demoPassword));
    // The stored user name is upper case, and the test expects this lower-case spelling to log in
    // as well.
    EXPECT_TRUE(loginMatches(plant->db(), QStringLiteral("operador2"), demoPassword));
    // Swapping the two passwords must fail in both checks, so each login and role accepts only its
    // own secret.
    EXPECT_FALSE(loginMatches(plant->db(), QStringLiteral("R14DEMO"), demoRolePassword));
    EXPECT_EQ(checkRolePassword(plant->db(), QStringLiteral("ZELTA_USER"), demoRolePassword),
              RoleCheck::Granted);
    EXPECT_EQ(checkRolePassword(plant->db(), QStringLiteral("ZELTA_USER"), demoPassword),
              RoleCheck::WrongPassword);
}

TEST(DemoPlantOptions, RefusesWhatCannotMakeAPlant) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.db"));
    const struct {
        const char* what;
        // The lambdas capture nothing, so each one converts to this plain function pointer.
        void (*spoil)(DemoOptions&);
    } cases[] = {
        {"no path", [](DemoOptions& o) { o.path.clear(); }},
        {"no days", [](DemoOptions& o) { o.days = 0; }},
        {"one head", [](DemoOptions& o) { o.headPerDay = 1; }},
        {"no password", [](DemoOptions& o) { o.password.clear(); }},
        {"no role password", [](DemoOptions& o) { o.rolePassword.clear(); }},
        {"no user", [](DemoOptions& o) { o.user.clear(); }},
    };
    for (const auto& wrong : cases) {
        // Fresh options for each case, so exactly one field is spoiled each time.
        DemoOptions options = tinyPlantOptions(path, 1);
        wrong.spoil(options);
        EXPECT_THROW(generateDemoPlant(options), dbaccess::DbError) << wrong.what;
        // A refused option set must not create the database file.
        EXPECT_FALSE(QFile::exists(path)) << wrong.what;
    }
}

TEST(DemoPlantOptions, NeverOverwritesAnExistingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plant.db"));
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();
    // The file already exists, so generation must throw rather than write over it.
    EXPECT_THROW(generateDemoPlant(tinyPlantOptions(path, 1)), dbaccess::DbError);
    // The file is reopened for reading to check that its bytes are unchanged.
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("keep me"));
}

} // namespace
} // namespace erpdb::demo::test
