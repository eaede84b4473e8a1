#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

namespace dbaccess {
class Query;
}

// What the filter panel hands the report run, read from its controls as the run reads them.
struct TFiltroMapeamento {
    double IdLinhaProducao = 0;              // DBLookupComboBoxLinha
    int ReferenciaRastreabilidade = 0;       // of the chosen family; 0 for every family
    double IdDestinoAbate = 0;               // edtHabilitacao; 0 for every qualification
    int Ordenacao = 0;                       // RdGOrdenacao: 0 slaughter sequence, 1 shipping time
    QString CodigoSif = QStringLiteral("0"); // EdtSIF; "0" for every SIF
    bool ExibirCamara = true;      // also picks the entry lot's weight and shows the conformity
    double SequencialPedido = 0;   // edtPedido; 0 for every order
    bool QuebrarPorPedido = true;  // orders, invoices and their keys kept apart
    double PesoFinalExpedicao = 0; // 1 when GERAR_ESTOQUE_ABATE is "P"
    // Ranges that are off unless their box is ticked.
    std::optional<std::pair<QDate, QDate>> DataAbate;
    std::optional<std::pair<QDateTime, QDateTime>> DataCarregamento;
    double SequencialRomaneio = 0; // edRomaneio; no packing-list filter unless above 0
};

// Binds the report query, whose text was just put back with its markers, and switches on the
// optional filters that the panel asks for. Values bound before a marker is replaced stay.
void PrepararQRelatorio(dbaccess::Query& Q_Relatorio, const TFiltroMapeamento& filtro);

// The same for the legend query, which has no order break, weight source, conformity,
// slaughter-date column or sort order.
void PrepararQLegenda(dbaccess::Query& Q_Legenda, const TFiltroMapeamento& filtro);
