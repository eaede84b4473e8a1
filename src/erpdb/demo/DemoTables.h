#pragma once

#include "DemoPlant.h"
#include "TableWriter.h"

struct sqlite3;

namespace erpdb::demo {

// The prepared inserts of every ERP table that the demo plant fills, one per table, with
// the columns in the order the generator passes its values.
struct DemoTables {
    explicit DemoTables(sqlite3* db);

    TableWriter empresa;
    TableWriter parametros;
    TableWriter configZelta;
    TableWriter linhaProducao;
    TableWriter familia;
    TableWriter familiaMateriaPrima;
    TableWriter produto;
    TableWriter camara;
    TableWriter enderecoAlmoxarifado;
    TableWriter destinoAbate;
    TableWriter cliente;
    TableWriter loteAbate;
    TableWriter dia;
    TableWriter registroAbate;
    TableWriter conformidade; // destinations each carcass side conforms to
    TableWriter quarteio;
    TableWriter loteEntrada;
    TableWriter restricaoLoteEntrada; // destinations a shipped lot may no longer go to
    TableWriter recepcaoProduto;
    TableWriter itemRecepcaoProduto;
    TableWriter romaneio;
    TableWriter pedido;
    TableWriter notaFiscal; // invoices of the orders, a few cancelled and issued again
    TableWriter itemPedido;
    TableWriter itemPedidoLote;

    DemoSummary summary() const;
};

} // namespace erpdb::demo
