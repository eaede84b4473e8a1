#pragma once

class TppRelatorioMapeamento;

namespace R14Relatorio {

// Sets the widths of the legend's pieces and weights columns of the four quarter groups:
// with "Exibir Peso da Expedição" ticked, both at their usual widths; unticked, the pieces
// column takes the whole width of its group and the weights column none. The detail and
// summary cells and texts follow their headings. Never moves a column: Lefts, Tops, heights
// and visibility stay as they are.
void AjustarColunasLegenda(TppRelatorioMapeamento& relatorio, bool pesoExpedicao);

} // namespace R14Relatorio
