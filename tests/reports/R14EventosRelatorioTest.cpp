/*
 * Tests the report's three before-print handlers on a fresh TppRelatorioMapeamento.
 * ppRelatorioBeforePrint takes the observation text, the order-break flag and a logo loader. It
 * fills the logo at most once, shows the observation region only for text other than blanks, and
 * moves the headings when the order line is hidden. ppHeaderBand1BeforePrint copies the panel's
 * filters from a TFiltrosCabecalho into header captions and shows the emission date on request.
 * ppSummaryBand1BeforePrint shows the legend subreport only when it is ticked and its opener
 * reports rows. The loaders and openers are lambdas that count calls or throw, so the tests see
 * when each is invoked.
 */
#include "reports/R14EventosRelatorio.h"
#include "reports/R14Relatorio.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using R14Relatorio::ppHeaderBand1BeforePrint;
using R14Relatorio::ppRelatorioBeforePrint;
using R14Relatorio::ppSummaryBand1BeforePrint;

QImage logotipo() {
    // Any 120 × 40 picture will do. The size is what proves the loaded image reached ppImage1.
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    return image;
}

TEST(ppRelatorioBeforePrint, LoadsTheLogoOnlyOnceForTheDefinition) {
    TppRelatorioMapeamento r;
    int chamadas = 0;
    const auto carregar = [&] {
        ++chamadas;
        return logotipo();
    };
    ppRelatorioBeforePrint(r, {}, true, carregar);
    // The second call must reuse the loaded picture, so the counter stays at 1.
    ppRelatorioBeforePrint(r, {}, true, carregar);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(r.ppImage1->picture().size(), QSize(120, 40));
    // Tag 1 is what the handler leaves on the image after loading it.
    EXPECT_EQ(r.ppImage1->tag(), 1);
}

TEST(ppRelatorioBeforePrint, AFailedLogoIsSwallowedAndNotTriedAgain) {
    TppRelatorioMapeamento r;
    int chamadas = 0;
    const auto falhar = [&]() -> QImage {
        ++chamadas;
        throw std::runtime_error("sem conexão");
    };
    // The loader's exception must not escape the handler.
    EXPECT_NO_THROW(ppRelatorioBeforePrint(r, {}, true, falhar));
    EXPECT_NO_THROW(ppRelatorioBeforePrint(r, {}, true, falhar));
    // A failed load also counts as tried, so the second call does not call the loader again.
    EXPECT_EQ(chamadas, 1);
    // After the failure the picture stays empty.
    EXPECT_TRUE(r.ppImage1->picture().isNull());
}

TEST(ppRelatorioBeforePrint, AHiddenLogoIsNotLoaded) {
    TppRelatorioMapeamento r;
    r.ppImage1->setVisible(false);
    bool chamado = false;
    ppRelatorioBeforePrint(r, {}, true, [&] {
        chamado = true;
        return logotipo();
    });
    EXPECT_FALSE(chamado);
    // A hidden image is skipped entirely, keeping tag 0.
    EXPECT_EQ(r.ppImage1->tag(), 0);
}

TEST(ppRelatorioBeforePrint, ShowsTheObservationWhenItHoldsMoreThanBlanksAndPrintsItsLines) {
    // Each case is text, whether the region shows, and the memo's lines. An empty text still gives
    // one empty line. Both \n and \r\n split lines, and a final line break adds no empty line. A
    // tab prints as one blank, so the blanks-only case gives "  ", "  " and " " but stays hidden.
    // Leading empty lines are kept.
    const struct {
        QString texto;
        bool visivel;
        QStringList linhas;
    } casos[] = {
        {QString(), false, {QString()}},
        {QStringLiteral("  \r\n\t \n \r\n"),
         false,
         {QStringLiteral("  "), QStringLiteral("  "), QStringLiteral(" ")}},
        // A control character has no letter to print: it prints as a blank.
        {QStringLiteral("Carga\u0001\tlacrada"), true, {QStringLiteral("Carga  lacrada")}},
        {QStringLiteral("\r\n\r\n  Carga lacrada"),
         true,
         {QString(), QString(), QStringLiteral("  Carga lacrada")}},
        {QStringLiteral("Linha 1\nLinha 2\r\n"),
         true,
         {QStringLiteral("Linha 1"), QStringLiteral("Linha 2")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto.toStdString());
        TppRelatorioMapeamento r;
        ppRelatorioBeforePrint(r, caso.texto, true, logotipo);
        EXPECT_EQ(r.ppRegionObservacao->isVisible(), caso.visivel);
        EXPECT_EQ(r.ppMemoObservacao->lines(), caso.linhas);
    }
}

// Without the order line the headings move to the top of the invoice header, their
// elements with them; ticking the box again puts them back under the order line.
TEST(ppRelatorioBeforePrint, OrderBreakShowsTheOrderLineAndTheInvoiceTotalOverTheHeadings) {
    TppRelatorioMapeamento r;
    ppRelatorioBeforePrint(r, {}, false, logotipo);
    EXPECT_FALSE(r.ppGroupFooterBand3->isVisible());
    EXPECT_FALSE(r.ppRegion1->isVisible());
    EXPECT_EQ(r.ppRegion2->top(), 0);
    // With the order line hidden, Region2 moves up to 0 and the headings move up by its former top
    // of 6789. The chamber heading goes to 6967 − 6789 = 178, and the Horario caption to 7620 −
    // 6789 = 831.
    EXPECT_EQ(r.ppreclblcamaCamara->top(), 6967 - 6789);
    EXPECT_EQ(r.pplblcamaHorario->top(), 7620 - 6789);

    // The same report is run again with the box ticked, so the handler must also restore
    // positions, not only shift them.
    ppRelatorioBeforePrint(r, {}, true, logotipo);
    EXPECT_TRUE(r.ppGroupFooterBand3->isVisible());
    EXPECT_TRUE(r.ppRegion1->isVisible());
    EXPECT_EQ(r.ppRegion2->top(), 6789);
    EXPECT_EQ(r.ppreclblcamaCamara->top(), 6967);
    EXPECT_EQ(r.pplblcamaHorario->top(), 7620);
}

TFiltrosCabecalho padrao() {
    // These defaults are the "nothing chosen" labels of the panel. Each test overrides only what
    // it checks.
    TFiltrosCabecalho f;
    f.ImprimiDataEmissao = true;
    f.lblHabilitacao = QStringLiteral("<Todas>");
    f.lblRomaneio_ini = QStringLiteral("<Nenhum>");
    f.lblDescricaoPedido = QStringLiteral("<Todos>");
    f.lblFamilia = QStringLiteral("<Todas>");
    return f;
}

// A code of 0 shows the panel's label; any other, negative ones too, the code as typed.
TEST(ppHeaderBand1BeforePrint, PrintsTheFiltersOfThePanel) {
    const struct {
        const char* caso;
        double codigo;
        const char* texto;
        const char* rotulo;
        const char* romaneio;
        const char* pedido;
        const char* familia;
    } casos[] = {
        {"none", 0, "0", "<Todas>", "<Todas>", "<Todas>", "<Todas>"},
        {"chosen", 12, "12", "Traseiro Especial", "12", "12", "12 - Traseiro Especial"},
        {"negative", -3, "-3", "Dianteiro", "-3", "-3", "-3 - Dianteiro"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        TFiltrosCabecalho f = padrao();
        f.lblHabilitacao = QStringLiteral("UE - União Europeia");
        f.edRomaneio = f.edtPedido = f.edtFamilia = caso.codigo;
        f.edRomaneioTexto = f.edtPedidoTexto = f.edtFamiliaTexto = QString::fromUtf8(caso.texto);
        f.lblRomaneio_ini = f.lblDescricaoPedido = f.lblFamilia = QString::fromUtf8(caso.rotulo);
        TppRelatorioMapeamento r;
        ppHeaderBand1BeforePrint(r, f);
        // The origin caption takes lblHabilitacao as given, whatever the codes.
        EXPECT_EQ(r.ppLbProcedencia->caption(), QStringLiteral("UE - União Europeia"));
        EXPECT_EQ(r.ppLbRomaneio->caption(), QString::fromUtf8(caso.romaneio));
        EXPECT_EQ(r.ppLbPedidoRel->caption(), QString::fromUtf8(caso.pedido));
        EXPECT_EQ(r.ppLbFamilia->caption(), QString::fromUtf8(caso.familia));
    }
}

TEST(ppHeaderBand1BeforePrint, ShowsTheEmissionDateOnlyWhenTheCompanyAsks) {
    TppRelatorioMapeamento r;
    TFiltrosCabecalho f = padrao();
    f.ImprimiDataEmissao = false;
    ppHeaderBand1BeforePrint(r, f);
    EXPECT_FALSE(r.ppSystemVariable1->isVisible());
    EXPECT_FALSE(r.ppLabel3->isVisible());
    f.ImprimiDataEmissao = true;
    // Both elements follow the flag in each direction on the same report, so the handler sets
    // visibility and does not only hide.
    ppHeaderBand1BeforePrint(r, f);
    EXPECT_TRUE(r.ppSystemVariable1->isVisible());
    EXPECT_TRUE(r.ppLabel3->isVisible());
}

TEST(ppSummaryBand1BeforePrint, UntickedLegendIsHiddenWithoutReadingItsData) {
    TppRelatorioMapeamento r;
    bool aberta = false;
    // The opener reports whether the legend's data has rows. It must not run when the legend is
    // unticked.
    ppSummaryBand1BeforePrint(r, false, [&] {
        aberta = true;
        return true;
    });
    EXPECT_FALSE(aberta);
    EXPECT_FALSE(r.ppSubReportLegenda->isVisible());
}

TEST(ppSummaryBand1BeforePrint, TickedLegendPrintsExactlyWhenItsDataHasRows) {
    TppRelatorioMapeamento r;
    int aberturas = 0;
    bool temLinhas = false;
    const auto abrir = [&] {
        ++aberturas;
        return temLinhas;
    };
    ppSummaryBand1BeforePrint(r, true, abrir);
    EXPECT_FALSE(r.ppSubReportLegenda->isVisible());
    temLinhas = true;
    ppSummaryBand1BeforePrint(r, true, abrir);
    EXPECT_TRUE(r.ppSubReportLegenda->isVisible());
    // The opener runs on every ticked print, and its result decides visibility each time.
    EXPECT_EQ(aberturas, 2);
}

TEST(ppSummaryBand1BeforePrint, AFailingLegendQueryEndsThePrintJob) {
    TppRelatorioMapeamento r;
    // Unlike the logo loader, a failing legend query propagates out of the handler.
    EXPECT_THROW(
        ppSummaryBand1BeforePrint(r, true, []() -> bool { throw std::runtime_error("ORA-03113"); }),
        std::runtime_error);
}

} // namespace
