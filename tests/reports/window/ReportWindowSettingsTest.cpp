// What the run reads from the plant's settings: the weight source of the shipped quarters
// and whether the footer shows the emission date, on a hand-made plant of the test's own.

#include "ReportWindowFixture.h"

#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"

#include <QCheckBox>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

class ReportSettingsTest : public ::testing::Test {
protected:
    ReportSettingsTest() { buildHandMadePlant(plant); }

    // One preview of every quarter of early March, on the line picked, closed at once.
    void run(int linha = 11) {
        ReportWindowOn opened(plant.connectionText());
        opened.show();
        TF_RMapeamentoExpedicaoQuartosV8& w = *opened.window;
        w.DBLookupComboBoxLinha->setKeyValue(linha);
        filterEveryQuarter(w);
        const forms::ModalHook hook([](QDialog&) {});
        clickAndWait(w, w.B_Visualiza);
        previewed = hook.dialogs().size();
        pesoFinal = w.Q_Relatorio.paramByName(u"PESO_FINAL_EXPEDICAO"_s).value();
        dataEmissao = w.ImprimiDataEmissao;
    }

    forms::MessageHook messages;
    PlantBuilder plant;
    size_t previewed = 0;
    QVariant pesoFinal;
    bool dataEmissao = false;
};

// Only "P" takes the weight of the shipped order item lot; anything else, a null or no
// configuration row at all, the weight of the run's own choice.
TEST_F(ReportSettingsTest, TheWeightSourceComesFromGerarEstoqueAbate) {
    const struct {
        const char* name;
        const char* change;
        double pesoFinal;
    } cases[] = {
        {"no configuration row", nullptr, 0},
        {"P", R"(INSERT INTO "ZELTA.CONFIG_ZELTA" VALUES ('P'))", 1},
        {"another letter", R"(UPDATE "ZELTA.CONFIG_ZELTA" SET GERAR_ESTOQUE_ABATE = 'E')", 0},
        {"lower case", R"(UPDATE "ZELTA.CONFIG_ZELTA" SET GERAR_ESTOQUE_ABATE = 'p')", 0},
        {"null", R"(UPDATE "ZELTA.CONFIG_ZELTA" SET GERAR_ESTOQUE_ABATE = NULL)", 0},
    };
    for (const auto& c : cases) {
        if (c.change)
            plant.execute(c.change);
        run();
        EXPECT_EQ(previewed, 1u) << c.name;
        EXPECT_EQ(pesoFinal, QVariant(c.pesoFinal)) << c.name;
    }
}

// The emission date follows the parameters of the company of the line chosen at the run: a
// quarter of the second company is shipped here so that its line has rows too.
TEST_F(ReportSettingsTest, TheEmissionDateFollowsTheCompanyOfTheLineChosen) {
    plant.addCarcass({.id = 200,
                      .abate = QDate(2026, 3, 2),
                      .sequencia = 1,
                      .loteAbate = 1,
                      .brinco = u"BR200"_s,
                      .resultado = u"A1"_s,
                      .procedenciaA = 1,
                      .empresa = 2});
    plant.addOrder({.sequencial = 600,
                    .numero = 9600,
                    .cliente = 1,
                    .faturamento = QDate(2026, 3, 3),
                    .romaneio = 70,
                    .empresa = 2});
    plant.shipQuarter({20, 200, 1, 600, 1, 50.0, 50.0, QDateTime(QDate(2026, 3, 3), QTime(11, 0))});
    plant.setParameters(2, 0, 1);
    const struct {
        const char* name;
        int linha;
        std::function<void()> change;
        bool dataEmissao;
    } cases[] = {
        {"first company asks for it", 11, {}, true},
        {"second company does not", 20, {}, false},
        {"second company asks for it", 20, [&] { plant.setParameters(2, 1, 1); }, true},
        {"a null reads as no", 11, [&] { plant.setParameters(1, std::nullopt, 1); }, false},
        {"no parameters row", 11, [&] { plant.execute(R"(DELETE FROM "ZELTA_PEC.PARAMETROS")"); },
         false},
    };
    for (const auto& c : cases) {
        if (c.change)
            c.change();
        run(c.linha);
        EXPECT_EQ(previewed, 1u) << c.name;
        EXPECT_EQ(dataEmissao, c.dataEmissao) << c.name;
    }
}

} // namespace
