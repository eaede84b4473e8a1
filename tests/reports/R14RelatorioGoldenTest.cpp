#include "GoldenDump.h"
#include "HandMadePlantSuite.h"
#include "PaginaInspecionada.h"
#include "RelatorioImpresso.h"

#include "dbaccess/Query.h"
#include "reportengine/page/PageDump.h"

#include <functional>

namespace {

// The whole report on the hand-made plant, page by page, against dumps that were checked by
// eye against the design. Each case changes one thing of the panel as it opens (line 10,
// every box ticked, an observation, the emission date on). No text prints over another; the
// SIF codes of received quarters, " 0088" with the sign's blank, stand a little wider than
// their column, as the design has them. Regenerate with R14_UPDATE_GOLDEN=1;
// R14_RENDER_DIR=<dir> also writes the pages as pictures.
class R14RelatorioPaginas : public HandMadePlantSuite {};

struct Caso {
    const char* golden;
    std::function<void(Impressao&)> ajuste;
};

const Caso casos[] = {
    // Quarter groups each start a page and fit on it; the Traseiro group's second shipping
    // date starts a page of its own.
    {"por-pedido", [](Impressao&) {}},
    {"sem-quebra-por-pedido", [](Impressao& i) { i.filtro.QuebrarPorPedido = false; }},
    {"sem-camara",
     [](Impressao& i) {
         i.colunas.ExibirCamara = false;
         i.filtro.ExibirCamara = false;
     }},
    {"sem-peso", [](Impressao& i) { i.colunas.PesoExpedicao = false; }},
    {"sem-horario", [](Impressao& i) { i.colunas.HorarioExpedicao = false; }},
    {"sem-conforme-para", [](Impressao& i) { i.colunas.ComformePara = false; }},
    // A long list of destinations breaks at any character and makes its line taller, every
    // cell of the line with it.
    {"conforme-para-longo",
     [](Impressao& i) {
         i.editarLinhas = [](dbaccess::DataSet& linhas) {
             linhas.first();
             linhas.fieldByName(QStringLiteral("STATUS"))
                 .setValue(QStringLiteral("UE / CHINA / RUSSIA / CHILE / HONGKONG / ARABIA "
                                          "SAUDITA / EGITO / ISRAEL / MI"));
         };
     }},
    {"legenda-sem-linhas",
     [](Impressao& i) {
         i.filtroLegenda = i.filtro;
         i.filtroLegenda->IdLinhaProducao = 999;
     }},
    {"sem-legenda", [](Impressao& i) { i.exibirLegenda = false; }},
    {"observacao-em-branco",
     [](Impressao& i) { i.observacao = QStringLiteral("   \r\n\t\r\n  "); }},
    {"observacao-com-linhas-em-branco",
     [](Impressao& i) {
         i.observacao = QStringLiteral(
             "\r\n\r\nCarga conferida e lacrada na doca 3.\r\nLacres 10231 a 10240, "
             "temperatura das carcaças entre 2 e 4 graus na saída da câmara de resfriamento, "
             "motorista orientado a manter o baú fechado até o destino final.");
     }},
    // The Dianteiro group's first order runs over three pages, each headed by the groups
    // still open, outermost first.
    {"grupos-continuados", [](Impressao& i) { i.copias = 130; }},
    // The last page has room for the grand total but not for the legend, which moves whole
    // to a page of its own, the observation after it.
    {"legenda-inteira-na-pagina-seguinte",
     [](Impressao& i) {
         i.linhaRepetida = -1;
         i.copias = 41;
     }},
    {"sem-data-emissao", [](Impressao& i) { i.imprimiDataEmissao = false; }},
    {"filtros-de-data",
     [](Impressao& i) {
         i.filtro.DataAbate = {{QDate(2026, 3, 1), QDate(2026, 3, 3)}};
         i.filtro.DataCarregamento = {{QDateTime(QDate(2026, 3, 3), QTime(0, 0)),
                                       QDateTime(QDate(2026, 4, 30), QTime(23, 59))}};
     }},
};

TEST_F(R14RelatorioPaginas, MatchTheDumpsCheckedAgainstTheDesign) {
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.golden);
        Impressao impressao;
        impressao.filtro = filtro();
        caso.ajuste(impressao);
        const reportengine::Document paginas = imprimir(*s_connection, impressao);
        renderizarSePedido(paginas, QString::fromLatin1(caso.golden));
        EXPECT_TRUE(
            matchesGolden(reportengine::dumpDocument(paginas), QString::fromLatin1(caso.golden)));
        for (int p = 0; p < paginas.pageCount(); ++p)
            EXPECT_EQ(textosSobrepostos(paginas, p), std::vector<std::string>())
                << "page " << p + 1;
    }
}

} // namespace
