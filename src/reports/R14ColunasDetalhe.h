#pragma once

class TppRelatorioMapeamento;

// The four optional detail columns, as their boxes on the filter panel stand.
struct TColunasOpcionais {
    bool ExibirCamara = true;     // ckbExibirCamara, "Exibir Câmara"
    bool PesoExpedicao = true;    // ckbPesoExpedicao, "Exibir Peso da Expedição"
    bool HorarioExpedicao = true; // ckbHorarioExpedicao, "Exibir Horário da Expedição"
    bool ComformePara = true;     // ckbComformePara, "Exibir Comforme Para"
};

namespace R14Relatorio {

// Fits the ten detail columns into the width of the header frame before every run: each
// column owns a share of the width, hidden columns give theirs in equal parts to the columns
// shown and keep their place with no width, the columns overlap by 0.0104 inch and the last
// one shown reaches the frame's right edge. The column headings, the detail cells and texts
// and the group-footer weight totals follow; the "kg" and grand total weight show only with
// the weight column. Works in inches, reading back every value the report stored, and
// depends on nothing but the frame's width and the boxes.
void AjustarColunasDetalhe(TppRelatorioMapeamento& relatorio, const TColunasOpcionais& colunas);

} // namespace R14Relatorio
