/*
 * Checks the translator against the fixed statements the module sends outside its reports. Each
 * ModuleStatement gives a case name, its Oracle text, and the kind and bind names the translation
 * must report. A parameterised test runs translate on each of them through a fresh
 * TranslatorDatabase. A last test runs the family list on a real table and checks its rows and
 * column names.
 */
#include "TranslatorDatabase.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {
namespace {

// The statements the module sends besides the report queries: session set-up, shared
// routines, lookup dialogs with their search and ordering lines, filter lookups and the
// emission-date setting.
struct ModuleStatement {
    // Becomes the instance name in the test suite, so each must be a distinct identifier.
    const char* name;
    const char* sql;
    Translation::Kind kind;
    // The bind names as the translation reports them: upper-cased, so :empresa becomes EMPRESA,
    // while the positional :1 stays 1.
    QStringList paramNames;
};

// Lets gtest print a failing case by its name rather than dumping the struct.
void PrintTo(const ModuleStatement& statement, std::ostream* out) {
    *out << statement.name;
}

// Kept separate so that the translation list and the run test below use the same text.
const char familyStatement[] =
    "select * from (select codigo_familia \"Código\", descricao \"Descrição\", ativo\n"
    "  from zelta_pcp.familia\n"
    " where referencia_rastreabilidade in (1,2,3)\n"
    "union all\n"
    "select 0, '<Todas>' descricao, 0 ativo from dual) order by 1";

// BEGIN ... END; statements are expected as Block and every query as Select. The search cases
// carry the comment markers and the lines after them, one of them an ORDER BY marker followed by
// an AND line, and they must still translate.
const ModuleStatement moduleStatements[] = {
    {"NlsParameters", "BEGIN ZELTA.SET_NLS_PARAMETERS; END;", Translation::Kind::Block, {}},
    {"SetEmpresa",
     "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;",
     Translation::Kind::Block,
     {"EMPRESA"}},
    {"Logo",
     "SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA\n WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA",
     Translation::Kind::Select,
     {}},
    {"BuscaValorFamily",
     "SELECT DESCRICAO FROM ZELTA_PCP.FAMILIA WHERE CODIGO_FAMILIA = :1",
     Translation::Kind::Select,
     {"1"}},
    {"BuscaValorWithCondition",
     "SELECT referencia_rastreabilidade FROM zelta_pcp.familia WHERE codigo_familia = :1\n"
     "AND (ativo = 1)",
     Translation::Kind::Select,
     {"1"}},
    {"BuscaValorPackingList",
     "SELECT Data FROM ZELTA_VEN.Romaneio WHERE Sequencial_romaneio = :1",
     Translation::Kind::Select,
     {"1"}},
    {"ValorConfig",
     "SELECT GERAR_ESTOQUE_ABATE FROM ZELTA.CONFIG_ZELTA",
     Translation::Kind::Select,
     {}},
    {"ServerClock", "SELECT SYSDATE \"Data\" FROM DUAL", Translation::Kind::Select, {}},
    {"SinglePickSearch",
     "SELECT * FROM (\n"
     "SELECT sequencial_romaneio \"Romaneio\", data \"Data\" FROM (SELECT 1 sequencial_romaneio,"
     " SYSDATE data FROM DUAL) order by 2 desc\n"
     ")\n/* Clausula WHERE */\nWHERE Upper(\"Romaneio\") LIKE :VALOR\n"
     "/* Clausula ORDER BY */\nORDER BY \"Data\"",
     Translation::Kind::Select,
     {"VALOR"}},
    {"SinglePickComparison",
     "SELECT * FROM (\nSELECT 1 \"Romaneio\" FROM DUAL\n)\n/* Clausula WHERE */\n"
     "WHERE \"Romaneio\" >= :VALOR\n/* Clausula ORDER BY */",
     Translation::Kind::Select,
     {"VALOR"}},
    {"MultiSelectFamily",
     "SELECT T.*  FROM (\n"
     "select * from (select codigo_familia \"Código\", descricao \"Descrição\", ativo\n"
     "  from zelta_pcp.familia where referencia_rastreabilidade in (1,2,3)\n"
     "union all select 0, '<Todas>' descricao, 0 ativo from dual) order by 1\n"
     ") T \n/* Clausula WHERE */\nWHERE Lower(\"Descrição\") LIKE :VALOR\n"
     "/* Clausula ORDER BY */\nAND ATIVO = 1",
     Translation::Kind::Select,
     {"VALOR"}},
    {"FamilyList", familyStatement, Translation::Kind::Select, {}},
    {"QualificationLookup",
     "SELECT ID_DESTINO_ABATE \"Código\", SIGLA||' - '||DESCRICAO \"Descrição\", ATIVO\n"
     "  FROM ZELTA_PEC.DESTINO_ABATE\n"
     "UNION ALL\n"
     "SELECT 0 \"Código\", '< Todos >' \"Descrição\", 0 ATIVO FROM DUAL",
     Translation::Kind::Select,
     {}},
    {"OrderLookup",
     "SELECT * FROM (select p.sequencial_pedido \"Pedido\", p.data_faturamento \"Data Emissão\","
     " p.codigo_empresa \"Código Empresa\", p.sequencial_romaneio \"Romaneio\"\n"
     "  from zelta_ven.pedido p\n"
     " where p.sequencial_romaneio = decode(15,0, p.sequencial_romaneio,15))",
     Translation::Kind::Select,
     {}},
    {"PackingListLookup",
     "select sequencial_romaneio \"Romaneio\", data \"Data\" from (\n"
     "  SELECT SEQUENCIAL_ROMANEIO, to_date(R.DATA,'DD/MM/YYYY') DATA\n"
     "    FROM ZELTA_VEN.ROMANEIO R\n"
     "   WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT DISTINCT pe.sequencial_romaneio\n"
     "      FROM zelta_pcp.quarteio q, zelta_pec.registro_abate r, zelta_pcp.lote_entrada leq,\n"
     "           zelta_pcp.lote_entrada le, zelta_ven.item_pedido_lote itl,\n"
     "           zelta_ven.item_pedido it, zelta_ven.pedido pe\n"
     "     WHERE r.id_registro_abate = q.id_registro_abate\n"
     "       AND leq.id_lote_entrada = q.id_lote_entrada\n"
     "       AND leq.numero_caixa = le.numero_caixa\n"
     "       AND le.id_item_pedido_lote = itl.id_item_pedido_lote\n"
     "       AND it.sequencial_item_pedido = itl.sequencial_item_pedido\n"
     "       AND it.sequencial_pedido = pe.sequencial_pedido)\n"
     "   ORDER BY to_date(R.DATA,'DD/MM/YYYY') desc)\n"
     "order by 2 desc",
     Translation::Kind::Select,
     {}},
    {"ProductionLines",
     "select /*PRG#8434*/ * from (select l.id_linha_producao, l.codigo_empresa,"
     " l.descricao descricao,\n"
     "       decode(l.codigo_empresa, ZELTA.PKG_ZELTA.Get_Empresa, 1, 2) campo_ordem\n"
     "  from zelta_pcp.linha_producao l, zelta_fis.empresa e\n"
     " where l.codigo_empresa = e.codigo_empresa and l.Ativa=1\n"
     "   and ZELTA.PERMISSAO_EMPRESA( e.codigo_empresa) = 1 and l.tipo_processo = 'M')\n"
     "order by campo_ordem, descricao",
     Translation::Kind::Select,
     {}},
    {"EmissionDate",
     "select data_emissao_relatorio\n  from zelta_pec.parametros\n"
     "  where codigo_empresa = :codigo_empresa",
     Translation::Kind::Select,
     {"CODIGO_EMPRESA"}},
};

class ModuleStatementTest : public ::testing::TestWithParam<ModuleStatement> {};

TEST_P(ModuleStatementTest, translates) {
    TranslatorDatabase db;
    const Translation translation = db.translate(QString::fromUtf8(GetParam().sql));
    EXPECT_EQ(translation.kind, GetParam().kind);
    EXPECT_EQ(translation.paramNames, GetParam().paramNames);
    // Only requires that the translation yields at least one statement; what the statements return
    // is checked by the run tests.
    EXPECT_FALSE(translation.statements.isEmpty());
}

// The last argument names each instance after the case's name field.
INSTANTIATE_TEST_SUITE_P(Module, ModuleStatementTest, ::testing::ValuesIn(moduleStatements),
                         [](const auto& info) { return std::string(info.param.name); });

// The family list runs on a real table: its "<Todas>" row comes first, and the quoted
// aliases of the first branch name the columns of the union.
TEST(ModuleStatementRunTest, listsFamiliesAfterTheAllFamiliesRow) {
    TranslatorDatabase db;
    // Of the three families, 12 has referencia 1 and 7 has 3, so both pass the in (1,2,3) filter.
    // Family 5 has a null referencia and is left out.
    db.execute({"CREATE TABLE \"ZELTA_PCP.FAMILIA\" (CODIGO_FAMILIA NUMBER(8), "
                "DESCRICAO VARCHAR2(60), ATIVO NUMBER(1), REFERENCIA_RASTREABILIDADE NUMBER(1))",
                "INSERT INTO \"ZELTA_PCP.FAMILIA\" VALUES (12, 'Traseiro', 1, 1), "
                "(5, 'Miúdos', 1, NULL), (7, 'Dianteiro', 0, 3)"});
    const QString sql = QString::fromUtf8(familyStatement);
    // The quoted aliases of the first union branch keep their accents, while the unquoted ativo
    // becomes ATIVO.
    EXPECT_EQ(db.columnNames(sql), QStringList({"Código", "Descrição", "ATIVO"}));
    // Each row comes back as its values joined with |. Ordering by the first column puts the
    // <Todas> row's 0 ahead of 7 and 12.
    EXPECT_EQ(db.rows(sql), QStringList({"0|<Todas>|0", "7|Dianteiro|0", "12|Traseiro|1"}));
}

} // namespace
} // namespace dbaccess::sqlite::test
