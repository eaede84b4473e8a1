#pragma once

#include "reports/R14ColunasDetalhe.h"
#include "reports/R14RunBinding.h"

#include "reportengine/page/PageModel.h"

#include <QImage>
#include <functional>
#include <optional>

namespace dbaccess {
class Connection;
class DataSet;
} // namespace dbaccess

// One print job of ppRelatorio as the report window runs it: the column layouts, the run's
// header labels and regions, the three band handlers over the panel's state, the report
// data from the report query and the legend data opened by the summary's handler.
struct Impressao {
    TFiltroMapeamento filtro;
    TColunasOpcionais colunas;
    bool exibirLegenda = true;
    // The legend query's own filters, when they differ from the report's.
    std::optional<TFiltroMapeamento> filtroLegenda;
    QString observacao = QStringLiteral("Carga conferida e lacrada na doca 3.");
    bool imprimiDataEmissao = true;
    // Extra copies of one report row (-1: the last), for groups that run over several pages.
    int linhaRepetida = 0;
    int copias = 0;
    // Local edits of the report rows before they print (the plant's rows stay as they are).
    std::function<void(dbaccess::DataSet&)> editarLinhas;
    // The company logo; a 120 × 40 picture when not given.
    std::function<QImage()> logotipo;
};

// The pages printed on 05/03/2026 at 14:30.
reportengine::Document imprimir(dbaccess::Connection& connection, const Impressao& impressao);
