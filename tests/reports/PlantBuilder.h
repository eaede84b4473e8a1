#pragma once

#include "erpdb/ErpDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>

namespace dbaccess {
class Connection;
}

// An empty ERP database file in a temporary folder, with one login and the role password,
// filled row by row by the test that owns it. Keys left out of a helper's record are null,
// as in the ERP where the optional links of a carcass or a lot may be missing.
class PlantBuilder {
public:
    PlantBuilder();
    ~PlantBuilder();
    PlantBuilder(const PlantBuilder&) = delete;
    PlantBuilder& operator=(const PlantBuilder&) = delete;

    static QString user() { return QStringLiteral("R14TESTE"); }

    struct Company {
        int codigo;
        QString razaoSocial;
        QString sif;
        QString cidade;
        QString uf;
        bool visivel = true; // whether the test login may see it
    };
    struct Line {
        int id;
        int empresa;
        QString descricao;
        std::optional<QString> sif{};
        std::optional<QString> localProducao{};
        int ativa = 1;
        QString tipoProcesso = QStringLiteral("M");
    };
    struct Family {
        int id;
        int codigo;
        QString descricao;
        std::optional<int> referencia{};
        int ativo = 1;
    };
    struct Product {
        int sequencial;
        QString codigo;
        QString descricao;
        int material;
        std::optional<int> familia{}; // no family row for its material when absent
    };
    struct Destination {
        int id;
        std::optional<QString> sigla{};
        QString descricao;
        std::optional<QString> classe{};
    };
    struct Chamber {
        int id;
        int codigo;
        int numero;
        QString descricao;
    };
    // A slaughtered carcass (the slaughter record) and where its two sides hang.
    struct Carcass {
        int id;
        QDate abate;
        int sequencia;
        std::optional<int> loteAbate{};
        std::optional<int> dia{};
        QString brinco;
        QString resultado;
        std::optional<int> procedenciaA{}; // PROCEDENCIA_FINAL
        std::optional<int> procedenciaB{}; // PROCEDENCIA_FINAL_B
        std::optional<int> enderecoA{};    // ID_ENDERECO_ALMOXARIFADO
        std::optional<int> enderecoB{};    // ID_ENDERECO_ALMOXARIFADO_B
        int empresa = 1;
    };
    struct Order {
        int sequencial;
        int numero;
        int cliente;
        QDate faturamento;
        std::optional<int> romaneio{};
        int empresa = 1;
    };
    // A reception item of product from another establishment.
    struct Reception {
        int item;
        int recepcao;
        std::optional<int> destino{};
        std::optional<int> sif{};
    };
    // One quarter of a carcass side and its way out: the quarter's own entry lot (box), the
    // entry lot of the same box shipped on an order item lot, and that item of the order.
    // Every id derives from the quarter's number: own lot 1000+n, shipped lot 2000+n, order
    // item lot 3000+n, order item 4000+n, box 5000+n.
    struct ShippedQuarter {
        int quarteio;
        int carcass;
        int banda; // 1 side A, 2 side B
        int pedido;
        int produto;
        double pesoPedido; // ITEM_PEDIDO_LOTE.PESO
        double pesoLote;   // LOTE_ENTRADA.PESO of the shipped lot
        QDateTime movimentacao;
        std::optional<QString> sifLote{};     // LOTE_ENTRADA.CODIGO_SIF of the shipped lot
        std::optional<int> procedenciaLote{}; // LOTE_ENTRADA.PROCEDENCIA of the shipped lot
        std::optional<int> itemRecepcao{};    // own lot received from another establishment
    };
    static int loteProprio(int quarteio) { return 1000 + quarteio; }
    static int loteExpedido(int quarteio) { return 2000 + quarteio; }

    void addCompany(const Company& company);
    void addLine(const Line& line);
    void addFamily(const Family& family);
    void addProduct(const Product& product);
    void addDestination(const Destination& destination);
    void addChamber(const Chamber& chamber);
    void addLocation(int id, std::optional<int> camara);
    void addSlaughterLot(int id, int sequencia, std::optional<int> destino);
    void addDia(int id, const QString& numero);
    void addCarcass(const Carcass& carcass);
    // The destinations a side ('A' or 'B') of the carcass was classified fit for.
    void addConformity(int carcass, QChar banda, std::initializer_list<int> destinos);
    void barEntryLot(int loteEntrada, int destino);
    void addClient(int codigo, const QString& razaoSocial);
    void addPackingList(int sequencial, const QDate& data);
    void addOrder(const Order& order);
    void addInvoice(int id, int numero, int pedido, bool cancelada = false);
    void addReception(const Reception& reception);
    void shipQuarter(const ShippedQuarter& quarter);
    void setParameters(int empresa, std::optional<int> dataEmissaoRelatorio,
                       std::optional<int> desclassificacaoBanda);

    // Runs a statement that changes rows, for a test that alters the plant.
    void execute(const char* sql);

    // A session as the module opens one: role enabled, session company set.
    std::unique_ptr<dbaccess::Connection> connect(int company = 1) const;
    // The host's connection text for the same session.
    QString connectionText(int company = 1) const;
    // The same for a "SERVER NAME" of the caller's, such as a data source that serves the file.
    QString connectionText(const QString& serverName, int company = 1) const;
    const QString& path() const { return m_path; }

private:
    using Value = std::pair<const char*, QVariant>;
    // One row of a table named as in Oracle ("ZELTA_VEN.PEDIDO"); dates are stored as the
    // ERP file keeps them.
    void insert(const char* table, std::initializer_list<Value> values);

    QTemporaryDir m_dir;
    QString m_path;
    erpdb::ErpDatabase m_database;
};
