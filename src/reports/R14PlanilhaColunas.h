#pragma once

#include "R14ColunasDetalhe.h"

#include <QLatin1StringView>
#include <QString>
#include <vector>

// How a field of the report record becomes a cell of the workbook.
enum class TFormaCelula {
    ComoRegistro, // a number or a text, as the record has it
    Peso,         // kilograms, three decimals
    Data,         // a date
    Hora,         // a time of day, kept in the record as "HH:MM:SS"
};

struct TColunaPlanilha {
    QString Titulo;
    QLatin1StringView Campo;
    TFormaCelula Forma = TFormaCelula::ComoRegistro;
};

namespace R14Planilha {

// The columns of the sheet "Mapeamento", one row per shipped quarter: what the report's group
// headers print of each quarter, then the detail columns shown, in the report's order. The
// optional columns left out of the report are left out of the sheet, and so are order and
// invoice when the report does not break by order (they are 0 then).
std::vector<TColunaPlanilha> ColunasMapeamento(const TColunasOpcionais& colunas,
                                               bool quebrarPorPedido);

// The columns of the sheet "Legenda", as the legend prints them: destination and status, then
// pieces and kilograms of each quarter group and of all; the kilograms only with the weight
// column shown.
std::vector<TColunaPlanilha> ColunasLegenda(bool pesoExpedicao);

} // namespace R14Planilha
