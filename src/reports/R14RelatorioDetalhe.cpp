#include "R14Elementos.h"
#include "R14Relatorio.h"

using namespace reportengine;
using namespace R14Elementos;

// One line per shipped quarter in the ten columns of the headings, each a cell that grows
// with the line and the value in it. Left and Width come from AjustarColunasDetalhe before
// every run; until then they have none.
void TppRelatorioMapeamento::CriarDetalhe() {
    Band& band = *ppDetailBand1;
    band.setHeight(3440);
    band.setDynamic(true);

    const struct {
        Shape*& celula;
        const char* nome;
    } celulas[] = {
        {pprecdbtcamaCamara, "pprecdbtcamaCamara"},
        {pprecdbtcamaLote, "pprecdbtcamaLote"},
        {pprecdbtcamaSequencial, "pprecdbtcamaSequencial"},
        {pprecdbtcamaBanda, "pprecdbtcamaBanda"},
        {pprecdbtcamaSisbov, "pprecdbtcamaSisbov"},
        {pprecdbtcamaPeso, "pprecdbtcamaPeso"},
        {pprecdbtcamaSif, "pprecdbtcamaSif"},
        {pprecdbtcamaExpedicao, "pprecdbtcamaExpedicao"},
        {pprecdbtcamaHabilitacao, "pprecdbtcamaHabilitacao"},
        {pprecdbtcamaComformePara, "pprecdbtcamaComformePara"},
    };
    for (const auto& c : celulas) {
        c.celula = Retangulo(band, QString::fromLatin1(c.nome), {0, 0, 0, band.height()});
        c.celula->setStretchesWithParent(true);
    }

    const struct {
        DataText*& texto;
        const char* nome;
        const char* campo;
    } textos[] = {
        {ppdbtcamaCamara, "ppdbtcamaCamara", "CAMARA"},
        {ppdbtcamaLote, "ppdbtcamaLote", "LOTE"},
        {ppdbtcamaSequencial, "ppdbtcamaSequencial", "SEQUENCIA_ABATE"},
        {ppdbtcamaBanda, "ppdbtcamaBanda", "BANDA"},
        {ppdbtcamaSisbov, "ppdbtcamaSisbov", "NUMERO_DIA"},
        {ppdbtcamaPeso, "ppdbtcamaPeso", "PESO"},
        {ppdbtccamaSif, "ppdbtccamaSif", "CODIGO_SIF"},
        {ppdbtcamaExpedicao, "ppdbtcamaExpedicao", "HORARIO_EXPEDICAO"},
        {ppdbtcamaHabilitacao, "ppdbtcamaHabilitacao", "HABILITACAO"},
    };
    for (const auto& t : textos) {
        t.texto = Campo(band, QString::fromLatin1(t.nome), QString::fromLatin1(t.campo), Arial(8),
                        HAlign::Center, {0, 0, 0, 3440});
    }
    ppdbtcamaPeso->setDisplayFormat(FormatoPeso);

    // The destinations the quarter conforms to: long lists break at any character and,
    // while the column is shown, make the line taller.
    ppdbtcamaComformePara = band.add<Memo>(QStringLiteral("ppdbtcamaComformePara"));
    ppdbtcamaComformePara->setGeometry(0, 0, 0, 3432);
    ppdbtcamaComformePara->setFont(Arial(8));
    ppdbtcamaComformePara->setAlignment(HAlign::Center);
    ppdbtcamaComformePara->setDataField(QStringLiteral("STATUS"));
    ppdbtcamaComformePara->setWordWrap(WordWrap::AtAnyCharacter);
}
