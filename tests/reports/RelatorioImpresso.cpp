/*
 * Prints the report for a test the way the report window does, returning the paginated document.
 * imprimir builds the report definition, adjusts the detail and legend columns, sets the date
 * labels, opens the report query and copies its rows into a LinhasRepetidas set. It then installs
 * the three band handlers as lambdas over its locals and paginates at a fixed print time. The
 * legend query is opened only when the summary band's handler asks for it, and it is held in a
 * local of imprimir until pagination returns.
 */
#include "RelatorioImpresso.h"

#include "ReportRows.h"

#include "dbaccess/Query.h"
#include "reportengine/devices/TestApplication.h"
#include "reportengine/layout/Paginator.h"
#include "reports/R14ColunasLegenda.h"
#include "reports/R14EventosRelatorio.h"
#include "reports/R14Relatorio.h"

namespace {

// The report rows with one of them repeated right after itself, so its groups grow.
class LinhasRepetidas : public dbaccess::DataSet {
public:
    // A negative index counts from the end, so -1 is the last row; copies follow the original
    // directly, so with 3 rows, repetida -1 and copias 2 the order is 0, 1, 2, 2, 2.
    LinhasRepetidas(const dbaccess::Table& linhas, int repetida, int copias) {
        if (repetida < 0)
            repetida += linhas.rowCount();
        dbaccess::Table tabela(linhas.columns());
        // Copies values column by column into a new row of the local table; the source table is
        // not changed.
        auto copiar = [&](int linha) {
            const int nova = tabela.appendRow();
            for (int coluna = 0; coluna < linhas.columnCount(); ++coluna)
                tabela.setValue(nova, coluna, linhas.value(linha, coluna));
        };
        for (int linha = 0; linha < linhas.rowCount(); ++linha) {
            copiar(linha);
            for (int copia = 0; linha == repetida && copia < copias; ++copia)
                copiar(linha);
        }
        // The finished table is moved into the set, which then serves these rows instead of the
        // query's.
        activate(std::move(tabela));
    }
};

QImage logotipoDeTeste() {
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    return image;
}

// The page header's filter lines as the panel shows them with no code chosen.
TFiltrosCabecalho filtrosDoPainel(bool imprimiDataEmissao) {
    TFiltrosCabecalho f;
    f.ImprimiDataEmissao = imprimiDataEmissao;
    f.lblHabilitacao = QStringLiteral("<Todas>");
    // All three code fields show 0, the value with no code chosen.
    f.edRomaneioTexto = f.edtPedidoTexto = f.edtFamiliaTexto = QStringLiteral("0");
    f.lblRomaneio_ini = QStringLiteral("<Nenhum>");
    f.lblDescricaoPedido = QStringLiteral("<Todos>");
    f.lblFamilia = QStringLiteral("<Todas>");
    return f;
}

// What the run sets in the page header for the date filters.
void rotulosDasDatas(TppRelatorioMapeamento& r, const TFiltroMapeamento& f) {
    // Each date region shows only when its filter is set; with no slaughter dates both labels are
    // emptied, while with no loading dates the loading label keeps what it had.
    r.ppRegionDataAbate->setVisible(f.DataAbate.has_value());
    r.ppLabelDataInicial->setCaption(
        f.DataAbate ? f.DataAbate->first.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    r.ppLabelDataFinal->setCaption(
        f.DataAbate ? f.DataAbate->second.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    r.ppRegionDataCarregamento->setVisible(f.DataCarregamento.has_value());
    if (f.DataCarregamento) {
        const QString formato = QStringLiteral("dd/MM/yyyy HH:mm");
        r.ppLblCarregaIniFimRel->setCaption(f.DataCarregamento->first.toString(formato) +
                                            QStringLiteral(" a ") +
                                            f.DataCarregamento->second.toString(formato));
    }
}

} // namespace

reportengine::Document imprimir(dbaccess::Connection& connection, const Impressao& impressao) {
    // Makes sure the test application exists before any report object is built.
    reportengine::testing::requireApplication();
    TppRelatorioMapeamento definicao;
    // Formatting in the report follows Brazilian Portuguese whatever the test machine's locale.
    definicao.ppRelatorio.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

    R14Relatorio::AjustarColunasDetalhe(definicao, impressao.colunas);
    if (impressao.exibirLegenda)
        R14Relatorio::AjustarColunasLegenda(definicao, impressao.colunas.PesoExpedicao);
    rotulosDasDatas(definicao, impressao.filtro);

    const auto relatorio = openRelatorio(connection, impressao.filtro);
    LinhasRepetidas linhas(relatorio->table(), impressao.linhaRepetida, impressao.copias);
    if (impressao.editarLinhas)
        impressao.editarLinhas(linhas);
    // Declared outside the summary handler so the legend query it opens stays alive through
    // pagination after the handler returns.
    std::unique_ptr<dbaccess::Query> legenda;

    const TFiltrosCabecalho filtros = filtrosDoPainel(impressao.imprimiDataEmissao);
    // The handlers capture by reference; they run only inside paginate below, while every captured
    // local is still alive.
    definicao.ppRelatorio.beforePrint = [&] {
        R14Relatorio::ppRelatorioBeforePrint(
            definicao, impressao.observacao, impressao.filtro.QuebrarPorPedido,
            impressao.logotipo ? impressao.logotipo : logotipoDeTeste);
    };
    definicao.ppHeaderBand1->beforePrint = [&] {
        R14Relatorio::ppHeaderBand1BeforePrint(definicao, filtros);
    };
    definicao.ppSummaryBand1->beforePrint = [&] {
        R14Relatorio::ppSummaryBand1BeforePrint(definicao, impressao.exibirLegenda, [&] {
            // The legend uses its own filters when the job gives them, else the report's; the
            // callback's result tells the summary handler whether there is any legend row.
            legenda = openLegenda(connection, impressao.filtroLegenda.value_or(impressao.filtro));
            definicao.DefinirLegenda(legenda.get());
            return !legenda->isEmpty();
        });
    };

    reportengine::PaginateOptions options;
    // A fixed print time keeps the printed pages the same from run to run.
    options.printedAt = QDateTime(QDate(2026, 3, 5), QTime(14, 30));
    return reportengine::paginate(definicao.ppRelatorio, linhas, options);
}
