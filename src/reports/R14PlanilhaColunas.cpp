/*
 * Builds the column lists of the workbook's two sheets, each entry pairing a header title with a
 * report field name and a cell form.
 */
#include "R14PlanilhaColunas.h"

namespace R14Planilha {

namespace {

// Every caller passes a string literal, whose storage lasts the whole program, so the view kept in
// each column never outlives its text.
QLatin1StringView campo(const char* nome) {
    return QLatin1StringView(nome);
}

} // namespace

std::vector<TColunaPlanilha> ColunasMapeamento(const TColunasOpcionais& colunas,
                                               bool quebrarPorPedido) {
    using F = TFormaCelula;
    // All 18 possible columns in sheet order, each with whether it is shown; with every option off
    // and no break by order, 12 remain.
    const struct {
        TColunaPlanilha coluna;
        bool exibida;
    } todas[] = {
        {{QStringLiteral("Grupo"), campo("GRUPO")}, true},
        {{QStringLiteral("Data Expedição"), campo("DATA_SAIDA"), F::Data}, true},
        {{QStringLiteral("Rastreabilidade"), campo("RASTREABILIDADE")}, true},
        {{QStringLiteral("Pedido"), campo("NUMERO_PEDIDO")}, quebrarPorPedido},
        {{QStringLiteral("NF"), campo("NOTA_SAIDA")}, quebrarPorPedido},
        {{QStringLiteral("Cliente"), campo("CLIENTE")}, true},
        {{QStringLiteral("Produto"), campo("CODIGO_PRODUTO")}, true},
        {{QStringLiteral("Descrição do Produto"), campo("DESCRICAO_PRODUTO")}, true},
        {{QStringLiteral("Câmara"), campo("CAMARA")}, colunas.ExibirCamara},
        {{QStringLiteral("Lote"), campo("LOTE")}, true},
        {{QStringLiteral("Sequêncial"), campo("SEQUENCIA_ABATE")}, true},
        {{QStringLiteral("Banda"), campo("BANDA")}, true},
        {{QStringLiteral("SISBOV"), campo("NUMERO_DIA")}, true},
        {{QStringLiteral("Peso (kg)"), campo("PESO"), F::Peso}, colunas.PesoExpedicao},
        {{QStringLiteral("SIF"), campo("CODIGO_SIF")}, true},
        {{QStringLiteral("Horário da Expedição"), campo("HORARIO_EXPEDICAO"), F::Hora},
         colunas.HorarioExpedicao},
        {{QStringLiteral("Habilitação"), campo("HABILITACAO")}, true},
        {{QStringLiteral("Conforme Para"), campo("STATUS")}, colunas.ComformePara},
    };
    std::vector<TColunaPlanilha> exibidas;
    // Hidden columns are dropped, not left empty, so the columns after them move left.
    for (const auto& c : todas) {
        if (c.exibida)
            exibidas.push_back(c.coluna);
    }
    return exibidas;
}

std::vector<TColunaPlanilha> ColunasLegenda(bool pesoExpedicao) {
    std::vector<TColunaPlanilha> colunas{
        {QStringLiteral("Habilitação"), campo("DESCRICAO_DESTINO")},
        {QStringLiteral("Status"), campo("RESULTADO_CLASSIFICACAO")},
    };
    // Each of the four groups adds its pieces column and, with weights shown, its kilograms column
    // right after it: 6 columns in all without weights, 10 with.
    const struct {
        const char* grupo;
        const char* pecas;
        const char* pesos;
    } grupos[] = {
        {"Traseiro", "QUANTIDADE_TRASEIRO", "PESO_TRASEIRO"},
        {"Dianteiro", "QUANTIDADE_DIANTEIRO", "PESO_DIANTEIRO"},
        {"Ponta de Agulha", "QUANTIDADE_PA", "PESO_PA"},
        {"Total Geral", "QUANTIDADE_CLASSIFICACAO", "PESO_CLASSIFICACAO"},
    };
    for (const auto& g : grupos) {
        const QString grupo = QString::fromUtf8(g.grupo);
        colunas.push_back({grupo + QStringLiteral(" Peças"), campo(g.pecas)});
        if (pesoExpedicao)
            colunas.push_back(
                {grupo + QStringLiteral(" Pesos (kg)"), campo(g.pesos), TFormaCelula::Peso});
    }
    return colunas;
}

} // namespace R14Planilha
