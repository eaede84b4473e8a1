#pragma once

#include "reportengine/model/Calc.h"
#include "reportengine/model/ImageElement.h"
#include "reportengine/model/LineElement.h"
#include "reportengine/model/Memo.h"
#include "reportengine/model/Region.h"
#include "reportengine/model/Report.h"
#include "reportengine/model/Shape.h"
#include "reportengine/model/SubReport.h"
#include "reportengine/model/SystemVariable.h"
#include "reportengine/model/TextElement.h"

namespace dbaccess {
class DataSet;
}

// The quarters shipment mapping as it prints: ppRelatorio, an A4 portrait report over the
// report record, one line per shipped quarter in five nested groups (quarter group, shipping
// date, order, invoices of the order, product) with piece counts and weight totals, a grand
// total, the legend per qualification and the observation.
//
// The pointers name the elements that the run, the column layouts and the band handlers
// change, by their design names; every element of the report, these and the others, also
// answers ppRelatorio.findElement(design name). The report owns them all. The window that
// holds the definition binds the data (the report's data set goes to the paginator, the
// legend's to DefinirLegenda) and hangs its band handlers on ppRelatorio.beforePrint,
// ppHeaderBand1->beforePrint and ppSummaryBand1->beforePrint.
class TppRelatorioMapeamento {
public:
    TppRelatorioMapeamento();
    TppRelatorioMapeamento(const TppRelatorioMapeamento&) = delete;
    TppRelatorioMapeamento& operator=(const TppRelatorioMapeamento&) = delete;

    // The legend's records, cdsLegenda, read when the summary prints.
    void DefinirLegenda(dbaccess::DataSet* cdsLegenda);

    reportengine::Report ppRelatorio;

    // Bands and groups, outermost group first.
    reportengine::Band* ppHeaderBand1 = nullptr;
    reportengine::Group* ppGroup5 = nullptr; // GRUPO, the quarter group
    reportengine::Group* ppGroup2 = nullptr; // DATA_SAIDA, the shipping date
    reportengine::Group* ppGroup1 = nullptr; // SEQUENCIAL_PEDIDO, the order
    reportengine::Group* ppGroup3 = nullptr; // NOTA_SAIDA, the invoices of the order
    reportengine::Group* ppGroup4 = nullptr; // CODIGO_PRODUTO, the product
    reportengine::Band* ppGroupHeaderBand5 = nullptr;
    reportengine::Band* ppGroupHeaderBand2 = nullptr;
    reportengine::Band* ppGroupHeaderBand1 = nullptr;
    reportengine::Band* ppGroupHeaderBand3 = nullptr;
    reportengine::Band* ppGroupHeaderBand4 = nullptr;
    reportengine::Band* ppDetailBand1 = nullptr;
    reportengine::Band* ppGroupFooterBand4 = nullptr;
    reportengine::Band* ppGroupFooterBand3 = nullptr;
    reportengine::Band* ppGroupFooterBand1 = nullptr;
    reportengine::Band* ppGroupFooterBand2 = nullptr;
    reportengine::Band* ppGroupFooterBand5 = nullptr;
    reportengine::Band* ppSummaryBand1 = nullptr;
    reportengine::Band* ppFooterBand1 = nullptr;

    // Page header: the frame whose width the detail columns share, the logo, the filters.
    reportengine::Shape* ppShapeFiltro = nullptr;
    reportengine::ImageElement* ppImage1 = nullptr;
    reportengine::Label* ppLbFamilia = nullptr;
    reportengine::Label* ppLbProcedencia = nullptr;
    reportengine::Label* ppLbRomaneio = nullptr;
    reportengine::Label* ppLbPedidoRel = nullptr;
    reportengine::Region* ppRegionDataAbate = nullptr;
    reportengine::Label* ppLabelDataInicial = nullptr;
    reportengine::Label* ppLabelDataFinal = nullptr;
    reportengine::Region* ppRegionDataCarregamento = nullptr;
    reportengine::Label* ppLblCarregaIniFimRel = nullptr;

    // Invoice header: the order line and the column headings.
    reportengine::Region* ppRegion1 = nullptr;
    reportengine::Region* ppRegion2 = nullptr;
    reportengine::Shape* ppreclblcamaCamara = nullptr;
    reportengine::Shape* ppreclblcamaLote = nullptr;
    reportengine::Shape* ppreclblcamaSequencial = nullptr;
    reportengine::Shape* ppreclblcamaBanda = nullptr;
    reportengine::Shape* ppreclblcamaSisbov = nullptr;
    reportengine::Shape* ppreclblcamaPeso = nullptr;
    reportengine::Shape* ppreclblcamaSif = nullptr;
    reportengine::Shape* ppreclblcamaHorarioExpedicao = nullptr;
    reportengine::Shape* ppreclblcamaHabilitacao = nullptr;
    reportengine::Shape* ppreclblcamaComformePara = nullptr;
    reportengine::Label* pplblcamaCamara = nullptr;
    reportengine::Label* pplblcamaLote = nullptr;
    reportengine::Label* pplblcamaSequencial = nullptr;
    reportengine::Label* pplblcamaBanda = nullptr;
    reportengine::Label* pplblcamaSisbov = nullptr;
    reportengine::Label* pplblcamaPeso = nullptr;
    reportengine::Label* pplblcamaSif = nullptr;
    reportengine::Label* pplblcamaHorario = nullptr;
    reportengine::Label* pplblcamaExpedicao = nullptr;
    reportengine::Label* pplblcamaHabilitacao = nullptr;
    reportengine::Label* pplblcamaComformePara = nullptr;

    // Detail: a cell and a data element per column.
    reportengine::Shape* pprecdbtcamaCamara = nullptr;
    reportengine::Shape* pprecdbtcamaLote = nullptr;
    reportengine::Shape* pprecdbtcamaSequencial = nullptr;
    reportengine::Shape* pprecdbtcamaBanda = nullptr;
    reportengine::Shape* pprecdbtcamaSisbov = nullptr;
    reportengine::Shape* pprecdbtcamaPeso = nullptr;
    reportengine::Shape* pprecdbtcamaSif = nullptr;
    reportengine::Shape* pprecdbtcamaExpedicao = nullptr;
    reportengine::Shape* pprecdbtcamaHabilitacao = nullptr;
    reportengine::Shape* pprecdbtcamaComformePara = nullptr;
    reportengine::DataText* ppdbtcamaCamara = nullptr;
    reportengine::DataText* ppdbtcamaLote = nullptr;
    reportengine::DataText* ppdbtcamaSequencial = nullptr;
    reportengine::DataText* ppdbtcamaBanda = nullptr;
    reportengine::DataText* ppdbtcamaSisbov = nullptr;
    reportengine::DataText* ppdbtcamaPeso = nullptr;
    reportengine::DataText* ppdbtccamaSif = nullptr;
    reportengine::DataText* ppdbtcamaExpedicao = nullptr;
    reportengine::DataText* ppdbtcamaHabilitacao = nullptr;
    reportengine::Memo* ppdbtcamaComformePara = nullptr;

    // Group footers: the weight totals under the weight column and their "kg".
    reportengine::Calc* ppcalccamaProdutoPeso = nullptr;
    reportengine::Calc* ppcalccamaNfPeso = nullptr;
    reportengine::Calc* ppcalccamaDataPeso = nullptr;
    reportengine::Calc* ppcalccamaFamiliaPeso = nullptr;
    reportengine::Label* pplblcamaProdutoPeso = nullptr;
    reportengine::Label* pplblcamaNfPeso = nullptr;
    reportengine::Label* pplblcamaDataPeso = nullptr;
    reportengine::Label* pplblcamaFamiliaPeso = nullptr;

    // Summary: the grand total weight, the legend and the observation.
    reportengine::Label* pplblcamaTotalPeso = nullptr;
    reportengine::Calc* ppcalccamaTotalPeso = nullptr;
    reportengine::SubReport* ppSubReportLegenda = nullptr;
    reportengine::Region* ppRegionObservacao = nullptr;
    reportengine::Memo* ppMemoObservacao = nullptr;

    // Page footer: the emission date-time and its caption.
    reportengine::SystemVariable* ppSystemVariable1 = nullptr;
    reportengine::Label* ppLabel3 = nullptr;

    // Legend sub-report (ppChildReport1): its bands and, per quarter group, the box and
    // title, the pieces and weights heading cells and captions, and the detail and summary
    // cells and texts that follow them.
    reportengine::Band* ppTitleBand1 = nullptr;
    reportengine::Band* ppDetailBand2 = nullptr;
    reportengine::Band* ppSummaryBand2 = nullptr;
    reportengine::Shape* pprctLegTraseiro = nullptr;
    reportengine::Shape* pprctLegDianteiro = nullptr;
    reportengine::Shape* pprctLegPA = nullptr;
    reportengine::Shape* pprctLegTotalGeral = nullptr;
    reportengine::Label* pplblLegendaTraseiro = nullptr;
    reportengine::Label* pplblLegendaDianteiro = nullptr;
    reportengine::Label* pplblLegendaPA = nullptr;
    reportengine::Label* pplblLegendaTotalGeral = nullptr;
    reportengine::Shape* ppreclblcamalegPecaTra = nullptr;
    reportengine::Shape* ppreclblcamalegTraseiro = nullptr;
    reportengine::Shape* ppreclblcamalegPecaDia = nullptr;
    reportengine::Shape* ppreclblcamalegdianteiro = nullptr;
    reportengine::Shape* ppreclblcamalegPecaAgulha = nullptr;
    reportengine::Shape* ppreclblcamalegAgulha = nullptr;
    reportengine::Shape* ppreclblcamalegPecasTotal = nullptr;
    reportengine::Shape* ppreclblcamalegGeral = nullptr;
    reportengine::Label* pplblcamalegPecaTra = nullptr;
    reportengine::Label* pplblcamalegTraseiro = nullptr;
    reportengine::Label* pplblcamalegPecaDia = nullptr;
    reportengine::Label* pplblcamalegDianteiro = nullptr;
    reportengine::Label* pplblcamalegPecaAgulha = nullptr;
    reportengine::Label* pplblcamalegAgulha = nullptr;
    reportengine::Label* pplblcamalegPesoTotal = nullptr;
    reportengine::Label* pplblcamalegTotal = nullptr;
    reportengine::Shape* pprecdbtcamalegPecaTra = nullptr;
    reportengine::Shape* pprecdbtcamalegPesoTraseiro = nullptr;
    reportengine::Shape* pprecdbtcamalegPecaDian = nullptr;
    reportengine::Shape* pprecdbtcamalegPesoDianteiro = nullptr;
    reportengine::Shape* pprecdbtcamalegPecaAgulha = nullptr;
    reportengine::Shape* pprecdbtcamalegPesoAgulha = nullptr;
    reportengine::Shape* pprecdbtcamalegPecaTotal = nullptr;
    reportengine::Shape* pprecdbtcamalegPesoGeral = nullptr;
    reportengine::DataText* ppcdbtcamalegPecaTra = nullptr;
    reportengine::DataText* ppdbtcamalegPesoTraseiro = nullptr;
    reportengine::DataText* ppdbtcamalegPecaDian = nullptr;
    reportengine::DataText* ppdbtcamalegPesoDianteiro = nullptr;
    reportengine::DataText* ppdbtcamalegPecaAgulha = nullptr;
    reportengine::DataText* ppdbtcamalegPesoAgulha = nullptr;
    reportengine::DataText* ppdbtcamalegPecaTotal = nullptr;
    reportengine::DataText* ppdbtcamalegPesoTotal = nullptr;
    reportengine::Shape* ppreccalccamalegPecaTra = nullptr;
    reportengine::Shape* ppreccalccamalegTraseiro = nullptr;
    reportengine::Shape* ppreccalccamalegPecaDia = nullptr;
    reportengine::Shape* ppreccalccamalegDianteiro = nullptr;
    reportengine::Shape* ppreccalccamalegPecaAgulha = nullptr;
    reportengine::Shape* ppreccalccamalegAgulha = nullptr;
    reportengine::Shape* ppreccalccamalegPecaTotal = nullptr;
    reportengine::Shape* ppreccalccamalegTotal = nullptr;
    reportengine::Calc* ppcalccamalegPecaTra = nullptr;
    reportengine::Calc* ppcalccamalegTraseiro = nullptr;
    reportengine::Calc* ppcalccamalegPecaDia = nullptr;
    reportengine::Calc* ppdbtcamalegDianteiro = nullptr;
    reportengine::Calc* ppcalccamalegPecaAgulha = nullptr;
    reportengine::Calc* ppcaclcamalegAgulha = nullptr;
    reportengine::Calc* ppcalccamalegPecaTotal = nullptr;
    reportengine::Calc* ppcalccamalegTotal = nullptr;

private:
    // One band or group of bands each, in their own files.
    void CriarGrupos();
    void CriarCabecalhoPagina();
    void CriarCabecalhosGrupo();
    void CriarCabecalhoNota();
    void CriarDetalhe();
    void CriarRodapesGrupo();
    void CriarResumo();
    void CriarTituloLegenda();
    void CriarLinhasLegenda();
    void CriarRodapePagina();
};
