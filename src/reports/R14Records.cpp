/*
 * Keeps the field lists of the report's two records in static tables and hands them out as
 * read-only spans. Relatorio gives the 32 report fields in query-column order with their types
 * and, for text, their lengths. Legenda gives the 11 legend fields, whose text entries keep the
 * default size of 0. Nothing is built at run time, so both calls return the same views every time.
 */
#include "R14Records.h"

#include <array>

namespace R14Records {
namespace {

using dbaccess::DataType;

// An entry's index is its column position, so NUMERO_PEDIDO is 0 and ORDEM is 31, and reordering
// entries breaks that match. The count 32 is written out and a 33rd initializer fails to compile,
// so the count and the list change together. LOTE is the only Integer; every other number is
// Float.
constexpr std::array<RecordField, 32> relatorio{{
    {QLatin1StringView("NUMERO_PEDIDO"), DataType::Float},
    {QLatin1StringView("SEQUENCIAL_PEDIDO"), DataType::Float},
    {QLatin1StringView("NOTA_SAIDA"), DataType::Float},
    {QLatin1StringView("GRUPO"), DataType::Text, 60},
    {QLatin1StringView("DATA_SAIDA"), DataType::DateTime},
    {QLatin1StringView("CODIGO_CLIENTE"), DataType::Float},
    {QLatin1StringView("CLIENTE"), DataType::Text, 103},
    {QLatin1StringView("CAMARA"), DataType::Float},
    {QLatin1StringView("DESCRICAO_CAMARA"), DataType::Text, 83},
    {QLatin1StringView("CODIGO_CAMARA"), DataType::Float},
    {QLatin1StringView("CODIGO_PRODUTO"), DataType::Text, 10},
    {QLatin1StringView("DESCRICAO_PRODUTO"), DataType::Text, 250},
    {QLatin1StringView("LOTE"), DataType::Integer},
    {QLatin1StringView("SEQUENCIA_ABATE"), DataType::Float},
    {QLatin1StringView("BANDA"), DataType::Text, 1},
    {QLatin1StringView("NUMERO_DIA"), DataType::Text, 20},
    {QLatin1StringView("CLASSE"), DataType::Text, 1},
    {QLatin1StringView("PESO"), DataType::Float},
    {QLatin1StringView("ID_LOTE_ENTRADA"), DataType::Float},
    {QLatin1StringView("HABILITACAO"), DataType::Text, 5},
    {QLatin1StringView("ID_LINHA_PRODUCAO"), DataType::Float},
    {QLatin1StringView("USUARIO"), DataType::Text, 30},
    {QLatin1StringView("SIF"), DataType::Text, 153},
    {QLatin1StringView("LINHA_PRODUCAO"), DataType::Text, 73},
    {QLatin1StringView("TOTAL_ABATIDO"), DataType::Float},
    {QLatin1StringView("P_DATA_ABATE"), DataType::DateTime},
    {QLatin1StringView("RASTREABILIDADE"), DataType::Text, 23},
    {QLatin1StringView("RESULTADO_CLASSIFICACAO"), DataType::Text, 2},
    {QLatin1StringView("CODIGO_SIF"), DataType::Text, 40},
    {QLatin1StringView("STATUS"), DataType::Text, 100},
    {QLatin1StringView("HORARIO_EXPEDICAO"), DataType::Text, 8},
    {QLatin1StringView("ORDEM"), DataType::Float},
}};

// The three text entries give no length, so their size stays at the default of 0.
constexpr std::array<RecordField, 11> legenda{{
    {QLatin1StringView("QUANTIDADE_TRASEIRO"), DataType::Float},
    {QLatin1StringView("QUANTIDADE_DIANTEIRO"), DataType::Float},
    {QLatin1StringView("QUANTIDADE_PA"), DataType::Float},
    {QLatin1StringView("PESO_TRASEIRO"), DataType::Float},
    {QLatin1StringView("PESO_DIANTEIRO"), DataType::Float},
    {QLatin1StringView("PESO_PA"), DataType::Float},
    {QLatin1StringView("QUANTIDADE_CLASSIFICACAO"), DataType::Float},
    {QLatin1StringView("PESO_CLASSIFICACAO"), DataType::Float},
    {QLatin1StringView("CLASSIFICACAO_RASTREABILIDADE"), DataType::Text},
    {QLatin1StringView("DESCRICAO_DESTINO"), DataType::Text},
    {QLatin1StringView("RESULTADO_CLASSIFICACAO"), DataType::Text},
}};

} // namespace

// Views the static array without copying, so the span stays valid for the whole program and has
// size 32.
std::span<const RecordField> Relatorio() {
    return relatorio;
}
std::span<const RecordField> Legenda() {
    return legenda;
}

} // namespace R14Records
