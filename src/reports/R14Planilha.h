#pragma once

#include "R14PlanilhaColunas.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

namespace dbaccess {
class Table;
}

// What the workbook of a run holds.
struct TPlanilhaMapeamento {
    const dbaccess::Table* Relatorio = nullptr; // the report rows, in the report's order
    std::vector<TColunaPlanilha> Colunas;
    const dbaccess::Table* Legenda = nullptr; // null: no sheet "Legenda"
    std::vector<TColunaPlanilha> ColunasLegenda;
    // The title lines and the filters of the run, caption and value, as the page header
    // prints them.
    QStringList Titulo;
    std::vector<std::pair<QString, QString>> Filtros;
};

namespace R14Planilha {

// Told after each block of report rows written; answering false stops the writing, which
// leaves the file unfinished.
using Progresso = std::function<bool(int linhas, int total)>;

// Writes the sheets "Mapeamento" (a bold header row that stays in sight, a filter on every
// column, one typed row per quarter), "Legenda" when there is a legend, with its totals, and
// "Filtros". False when stopped. Failures throw std::runtime_error in the user's words.
bool Gravar(const QString& arquivo, const TPlanilhaMapeamento& planilha,
            const Progresso& progresso);

} // namespace R14Planilha
