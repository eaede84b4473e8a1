/*
 * Reproduces the report run's binding of the report and legend queries from a plain ReportFilters
 * value, so tests can bind without the filter panel. bindRelatorio and bindLegenda each clear the
 * parameters, put back the saved text and bind their fixed parameters, then call
 * bindMarkerFilters. That function swaps each date or packing-list marker for its filter text and
 * binds the parameters the filter uses. Both queries share the marker step and differ only in
 * their fixed parameters and in the slaughter-date filter text.
 */
#pragma once

#include "dbaccess/Query.h"
#include "reports/R14Queries.h"

#include <QDate>
#include <QDateTime>
#include <optional>
#include <utility>

// The filter panel's state as the report run reads it, and the run's binding of the report
// and legend queries from it, marker replacements included, in the run's order.
struct ReportFilters {
    // The optional date ranges are absent when their filter is off, leaving their markers in
    // place; romaneio filters only when above zero.
    double linha = 0;
    int referencia = 0;
    double habilitacao = 0;
    int ordenacao = 0;
    QString sif = QStringLiteral("0");
    bool exibirCamara = true;
    double pedido = 0;
    bool quebrarPorPedido = true;
    double pesoFinalExpedicao = 0;
    std::optional<std::pair<QDate, QDate>> abate;
    std::optional<std::pair<QDateTime, QDateTime>> carregamento;
    double romaneio = 0;
};

// Replaces a marker in every line, as the run's marker replacement does, keeping the values
// already bound.
inline void replaceMarker(dbaccess::Query& query, QLatin1StringView marker,
                          QLatin1StringView filter) {
    // Only lines holding the marker are rewritten, each on a copy, with every occurrence in the
    // line replaced.
    for (int i = 0; i < query.sql().size(); ++i)
        if (query.sql().at(i).contains(marker))
            query.setLine(i, QString(query.sql().at(i)).replace(marker, filter));
}

inline void bindMarkerFilters(dbaccess::Query& query, const ReportFilters& f,
                              QLatin1StringView dataAbateFilter) {
    if (f.abate) {
        // The slaughter-date filter text differs between report and legend, so the caller passes
        // it in.
        replaceMarker(query, R14Queries::MarcadorDataAbate, dataAbateFilter);
        query.paramByName(QStringLiteral("DATA_ABATE_INICIAL")).setAsDate(f.abate->first);
        query.paramByName(QStringLiteral("DATA_ABATE_FINAL")).setAsDate(f.abate->second);
    }
    if (f.carregamento) {
        replaceMarker(query, R14Queries::MarcadorDataCarregamento,
                      R14Queries::FiltroDataCarregamento);
        // Both loading parameters are given the DateTime type explicitly before their values are
        // set.
        for (const char* name : {"DATA_CARREGA_INI", "DATA_CARREGA_FIM"})
            query.paramByName(QString::fromLatin1(name)).setDataType(dbaccess::DataType::DateTime);
        query.paramByName(QStringLiteral("DATA_CARREGA_INI")).setAsDateTime(f.carregamento->first);
        query.paramByName(QStringLiteral("DATA_CARREGA_FIM")).setAsDateTime(f.carregamento->second);
    }
    if (f.romaneio > 0) {
        replaceMarker(query, R14Queries::MarcadorRomaneio, R14Queries::FiltroRomaneio);
        query.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(f.romaneio);
    }
}

inline void bindRelatorio(dbaccess::Query& query, const ReportFilters& f) {
    // Clearing first leaves none of a previous binding's parameters or types before the saved text
    // is restored.
    query.params().clear();
    query.setSql(R14Queries::Q_Relatorio());
    query.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(f.linha);
    // referencia and the two flags go as integers, the flags as 1 or 0; the other codes go as
    // floats.
    query.paramByName(QStringLiteral("REFERENCIA_RASTREABILIDADE")).setAsInteger(f.referencia);
    query.paramByName(QStringLiteral("ID_DESTINO_ABATE")).setAsFloat(f.habilitacao);
    query.paramByName(QStringLiteral("ORDEM")).setAsFloat(f.ordenacao);
    query.paramByName(QStringLiteral("codigo_sif")).setAsText(f.sif);
    query.paramByName(QStringLiteral("listarConformePara")).setAsInteger(f.exibirCamara ? 1 : 0);
    query.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(f.pedido);
    query.paramByName(QStringLiteral("QUEBRA_PEDIDO")).setAsInteger(f.quebrarPorPedido ? 1 : 0);
    query.paramByName(QStringLiteral("PESO_FINAL_EXPEDICAO")).setAsFloat(f.pesoFinalExpedicao);
    // DATA_ABATE is bound either way: the first slaughter date when set, else cleared and typed
    // Text, so it has a type but no value.
    dbaccess::Param& dataAbate = query.paramByName(QStringLiteral("DATA_ABATE"));
    if (f.abate) {
        dataAbate.setAsDate(f.abate->first);
    } else {
        dataAbate.clear();
        dataAbate.setDataType(dbaccess::DataType::Text);
    }
    bindMarkerFilters(query, f, R14Queries::FiltroDataAbateRelatorio);
}

// The legend binds fewer parameters: no ORDEM, listarConformePara, QUEBRA_PEDIDO,
// PESO_FINAL_EXPEDICAO or DATA_ABATE.
inline void bindLegenda(dbaccess::Query& query, const ReportFilters& f) {
    query.params().clear();
    query.setSql(R14Queries::Q_Legenda());
    query.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(f.linha);
    query.paramByName(QStringLiteral("REFERENCIA_RASTREABILIDADE")).setAsInteger(f.referencia);
    query.paramByName(QStringLiteral("ID_DESTINO_ABATE")).setAsFloat(f.habilitacao);
    query.paramByName(QStringLiteral("codigo_sif")).setAsText(f.sif);
    query.paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(f.pedido);
    bindMarkerFilters(query, f, R14Queries::FiltroDataAbateLegenda);
}
