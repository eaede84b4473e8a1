/*
 * Binds a TFiltroMapeamento onto the report and legend queries. BindFiltrosComuns sets the
 * parameters that both queries share. Each optional filter first swaps its marker in the SQL for a
 * filter text with SubstituiNoSQL, and only then looks up that text's parameters by name. Those
 * lookups must stay after the replacement. A filter that is off leaves its marker untouched.
 */
#include "R14RunBinding.h"

#include "R14Queries.h"
#include "data/SharedRoutines.h"
#include "dbaccess/Query.h"

namespace {

using dbaccess::Query;

// The filters that both queries share, in the run's order.
void BindFiltrosComuns(Query& query, const TFiltroMapeamento& filtro) {
    // Line and destination ids are bound as floats; the traceability reference is bound as an
    // integer, where 0 means every family.
    query.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(filtro.IdLinhaProducao);
    query.paramByName(QStringLiteral("REFERENCIA_RASTREABILIDADE"))
        .setAsInteger(filtro.ReferenciaRastreabilidade);
    query.paramByName(QStringLiteral("ID_DESTINO_ABATE")).setAsFloat(filtro.IdDestinoAbate);
}

// Needs DataAbate to hold a value, since it dereferences the range. texto picks the filter text,
// because the report and the legend use different slaughter-date filter texts.
void FiltrarDataAbate(Query& query, const TFiltroMapeamento& filtro, QLatin1StringView texto) {
    SubstituiNoSQL(query, R14Queries::MarcadorDataAbate, texto);
    query.paramByName(QStringLiteral("DATA_ABATE_INICIAL")).setAsDate(filtro.DataAbate->first);
    query.paramByName(QStringLiteral("DATA_ABATE_FINAL")).setAsDate(filtro.DataAbate->second);
}

// Needs DataCarregamento to hold a value. Both parameters are typed DateTime before their values
// are set.
void FiltrarDataCarregamento(Query& query, const TFiltroMapeamento& filtro) {
    SubstituiNoSQL(query, R14Queries::MarcadorDataCarregamento, R14Queries::FiltroDataCarregamento);
    dbaccess::Param& inicio = query.paramByName(QStringLiteral("DATA_CARREGA_INI"));
    dbaccess::Param& fim = query.paramByName(QStringLiteral("DATA_CARREGA_FIM"));
    inicio.setDataType(dbaccess::DataType::DateTime);
    fim.setDataType(dbaccess::DataType::DateTime);
    inicio.setAsDateTime(filtro.DataCarregamento->first);
    fim.setAsDateTime(filtro.DataCarregamento->second);
}

// Called only when the packing-list number is above 0.
void FiltrarRomaneio(Query& query, const TFiltroMapeamento& filtro) {
    SubstituiNoSQL(query, R14Queries::MarcadorRomaneio, R14Queries::FiltroRomaneio);
    query.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(filtro.SequencialRomaneio);
}

} // namespace

void PrepararQRelatorio(Query& Q_Relatorio, const TFiltroMapeamento& filtro) {
    BindFiltrosComuns(Q_Relatorio, filtro);
    Q_Relatorio.paramByName(QStringLiteral("ORDEM")).setAsFloat(filtro.Ordenacao);
    Q_Relatorio.paramByName(QStringLiteral("codigo_sif")).setAsText(filtro.CodigoSif);
    // A false ExibirCamara binds 0 and a true one binds 1; QUEBRA_PEDIDO follows the same pattern.
    Q_Relatorio.paramByName(QStringLiteral("listarConformePara"))
        .setAsInteger(filtro.ExibirCamara ? 1 : 0);
    Q_Relatorio.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO"))
        .setAsFloat(filtro.SequencialPedido);
    Q_Relatorio.paramByName(QStringLiteral("QUEBRA_PEDIDO"))
        .setAsInteger(filtro.QuebrarPorPedido ? 1 : 0);
    Q_Relatorio.paramByName(QStringLiteral("PESO_FINAL_EXPEDICAO"))
        .setAsFloat(filtro.PesoFinalExpedicao);

    if (filtro.DataAbate) {
        FiltrarDataAbate(Q_Relatorio, filtro, R14Queries::FiltroDataAbateRelatorio);
        // Besides the range, DATA_ABATE carries the first date of the range on its own.
        Q_Relatorio.paramByName(QStringLiteral("DATA_ABATE")).setAsDate(filtro.DataAbate->first);
    } else {
        // Every row then carries a null slaughter date, typed as text as the server expects.
        dbaccess::Param& dataAbate = Q_Relatorio.paramByName(QStringLiteral("DATA_ABATE"));
        // The value is cleared before the type is set, so the parameter is left null and typed as
        // text.
        dataAbate.clear();
        dataAbate.setDataType(dbaccess::DataType::Text);
    }
    if (filtro.DataCarregamento)
        FiltrarDataCarregamento(Q_Relatorio, filtro);
    // A zero or negative number leaves the packing-list marker in the SQL, so no such filter
    // applies.
    if (filtro.SequencialRomaneio > 0)
        FiltrarRomaneio(Q_Relatorio, filtro);
}

void PrepararQLegenda(Query& Q_Legenda, const TFiltroMapeamento& filtro) {
    BindFiltrosComuns(Q_Legenda, filtro);
    Q_Legenda.paramByName(QStringLiteral("codigo_sif")).setAsText(filtro.CodigoSif);
    Q_Legenda.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(filtro.SequencialPedido);

    if (filtro.DataAbate)
        FiltrarDataAbate(Q_Legenda, filtro, R14Queries::FiltroDataAbateLegenda);
    if (filtro.DataCarregamento)
        FiltrarDataCarregamento(Q_Legenda, filtro);
    if (filtro.SequencialRomaneio > 0)
        FiltrarRomaneio(Q_Legenda, filtro);
}
