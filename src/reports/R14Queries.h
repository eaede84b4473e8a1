#pragma once

#include <QLatin1StringView>
#include <QStringList>

// The statements of the quarters shipment report window, in the Oracle text that goes to the
// plant's database, one clause element per line.
namespace R14Queries {

// Optional filters ride in the report and legend texts as comments, once in each branch of
// the union, until the run replaces them by their conditions.
inline constexpr QLatin1StringView MarcadorDataAbate{"/*FILTRODATAABATE*/"};
inline constexpr QLatin1StringView MarcadorDataCarregamento{"/*FILTRODATACARREGAMENTO*/"};
inline constexpr QLatin1StringView MarcadorRomaneio{"/*FILTRARROMANEIO*/"};

inline constexpr QLatin1StringView FiltroDataAbateRelatorio{
    "AND R.DATA_ABATE BETWEEN :DATA_ABATE_INICIAL AND :DATA_ABATE_FINAL"};
inline constexpr QLatin1StringView FiltroDataAbateLegenda{
    "AND R.DATA_ABATE BETWEEN :DATA_ABATE_INICIAL AND :DATA_ABATE_FINAL "};
inline constexpr QLatin1StringView FiltroDataCarregamento{
    "AND IPL.DATA_MOVIMENTACAO BETWEEN :DATA_CARREGA_INI AND :DATA_CARREGA_FIM"};
inline constexpr QLatin1StringView FiltroRomaneio{
    "AND  P.SEQUENCIAL_ROMANEIO   = :SEQUENCIAL_ROMANEIO"};

// One row per shipped quarter: side A, side B and received quarters, each branch distinct.
QStringList Q_Relatorio();
// Pieces and kilograms of the same quarters per qualification and classification result.
QStringList Q_Legenda();
// Active slaughter lines the user may see, those of the session company first.
QStringList Q_LinhaProducao();
// Quarter families with the "<Todas>" row (code 0) first.
QStringList Q_Familia();

// Whether the company's footer shows the emission date; parameter codigo_empresa.
QStringList DataEmissaoRelatorio();

} // namespace R14Queries
