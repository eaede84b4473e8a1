/*
 * Creates an ERP database file in a temporary folder and fills it one row at a time. Each add
 * method maps its record onto column and value pairs and hands them to insert, which prepares a
 * parameterised INSERT and binds each value by its QVariant type; empty std::optional fields
 * become SQL null through orNull. The constructor creates the file and sets the login and role
 * password that connect and connectionText later present, so all three must use the same helpers.
 * shipQuarter writes five linked rows whose ids all derive from the quarter's number.
 */
#include "PlantBuilder.h"

#include "data/SessionSetUp.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DateText.h"
#include "erpdb/Credentials.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "erpdb/Statement.h"

#include <QStringList>
#include <sqlite3.h>

namespace {

// Test values only; they never appear in any output.
QString loginPassword() {
    // Used by the constructor, connect and connectionText alike, so a session always presents what
    // the file was created with.
    return QStringLiteral("login-de-teste-3");
}
QString rolePassword() {
    return QStringLiteral("funcao-de-teste-5");
}

// A QVariant holding the value, or null when there is none.
template <typename T> QVariant orNull(const std::optional<T>& value) {
    // An empty optional gives a default QVariant, which isNull reports, so bind writes SQL NULL
    // for it.
    return value ? QVariant::fromValue(*value) : QVariant();
}

// Integers go in as 64-bit, doubles as doubles, dates and date-times as the ERP's date text, and
// every other type, bool included, as its string form; addInvoice therefore passes its flag as 1
// or 0.
void bind(erpdb::Statement& statement, int index, const QVariant& value) {
    if (value.isNull()) {
        sqlite3_bind_null(statement.handle(), index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        statement.bind(index, value.toLongLong());
        break;
    case QMetaType::Double:
        statement.bind(index, value.toDouble());
        break;
    // A bare date is stored as the start of that day, so it has the same text form as a date-time
    // at midnight.
    case QMetaType::QDate:
        statement.bind(index, dbaccess::toDbDateText(value.toDate().startOfDay()));
        break;
    case QMetaType::QDateTime:
        statement.bind(index, dbaccess::toDbDateText(value.toDateTime()));
        break;
    default:
        statement.bind(index, value.toString());
    }
}

} // namespace

// The members are declared as m_dir, m_path, m_database, so the temporary folder exists before the
// path is taken from it and the path is set before the database file is created there.
PlantBuilder::PlantBuilder()
    : m_path(m_dir.filePath(QStringLiteral("plant.db"))),
      m_database(erpdb::createDatabase(m_path)) {
    erpdb::setLogin(m_database.handle(), user(), loginPassword());
    erpdb::setRolePassword(m_database.handle(), QStringLiteral("ZELTA_USER"), rolePassword());
}

PlantBuilder::~PlantBuilder() = default;

// Builds, for example, INSERT INTO "ZELTA_FIN.CLIENTE" (CODIGO_CLIENTE,RAZAO_SOCIAL) VALUES (?,?);
// the whole dotted table name is quoted as one identifier. Column names come from the caller's
// literals and go into the text, while values are bound.
void PlantBuilder::insert(const char* table, std::initializer_list<Value> values) {
    QStringList names;
    QStringList markers;
    for (const Value& value : values) {
        names << QString::fromLatin1(value.first);
        markers << QStringLiteral("?");
    }
    const QByteArray sql =
        QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
            .arg(QString::fromLatin1(table), names.join(u','), markers.join(u','))
            .toUtf8();
    erpdb::Statement statement(m_database.handle(), sql.constData());
    int index = 1;
    // The list is walked in the same order as when the markers were made, so value i lands on
    // marker i; SQLite numbers parameters from 1.
    for (const Value& value : values)
        bind(statement, index++, value.second);
    statement.step();
}

void PlantBuilder::execute(const char* sql) {
    erpdb::execute(m_database.handle(), sql);
}

void PlantBuilder::addCompany(const Company& c) {
    insert("ZELTA_FIS.EMPRESA", {{"CODIGO_EMPRESA", c.codigo},
                                 {"RAZAO_SOCIAL", c.razaoSocial},
                                 {"SIF", c.sif},
                                 {"CIDADE", c.cidade},
                                 {"UF", c.uf}});
    // An invisible company still gets its row, but the test login is not granted access to it.
    if (c.visivel)
        erpdb::grantCompany(m_database.handle(), user(), c.codigo);
}

void PlantBuilder::addLine(const Line& l) {
    insert("ZELTA_PCP.LINHA_PRODUCAO", {{"ID_LINHA_PRODUCAO", l.id},
                                        {"CODIGO_EMPRESA", l.empresa},
                                        {"DESCRICAO", l.descricao},
                                        {"ATIVA", l.ativa},
                                        {"TIPO_PROCESSO", l.tipoProcesso},
                                        {"SIF", orNull(l.sif)},
                                        {"LOCAL_PRODUCAO", orNull(l.localProducao)}});
}

void PlantBuilder::addFamily(const Family& f) {
    insert("ZELTA_PCP.FAMILIA", {{"ID_FAMILIA", f.id},
                                 {"CODIGO_FAMILIA", f.codigo},
                                 {"DESCRICAO", f.descricao},
                                 {"ATIVO", f.ativo},
                                 {"REFERENCIA_RASTREABILIDADE", orNull(f.referencia)}});
}

void PlantBuilder::addProduct(const Product& p) {
    insert("ZELTA_VEN.PRODUTO", {{"SEQUENCIAL_PRODUTO", p.sequencial},
                                 {"CODIGO_PRODUTO", p.codigo},
                                 {"DESCRICAO", p.descricao},
                                 {"CODIGO_MATERIAL", p.material}});
    // The family link is keyed by material, so a product without family leaves no
    // FAMILIA_MATERIA_PRIMA row for its material.
    if (p.familia)
        insert("ZELTA_PCP.FAMILIA_MATERIA_PRIMA",
               {{"CODIGO_MATERIAL", p.material}, {"ID_FAMILIA", *p.familia}});
}

void PlantBuilder::addDestination(const Destination& d) {
    insert("ZELTA_PEC.DESTINO_ABATE", {{"ID_DESTINO_ABATE", d.id},
                                       {"SIGLA", orNull(d.sigla)},
                                       {"DESCRICAO", d.descricao},
                                       {"CLASSIFICACAO_RASTREABILIDADE", orNull(d.classe)}});
}

void PlantBuilder::addChamber(const Chamber& c) {
    insert("ZELTA_MAT.CAMARA", {{"ID_CAMARA", c.id},
                                {"CODIGO_CAMARA", c.codigo},
                                {"NUMERO_CAMARA", c.numero},
                                {"DESCRICAO", c.descricao}});
}

void PlantBuilder::addLocation(int id, std::optional<int> camara) {
    insert("ZELTA_MAT.ENDERECO_ALMOXARIFADO",
           {{"ID_ENDERECO_ALMOXARIFADO", id}, {"ID_CAMARA", orNull(camara)}});
}

void PlantBuilder::addSlaughterLot(int id, int sequencia, std::optional<int> destino) {
    insert(
        "ZELTA_PEC.LOTE_ABATE",
        {{"ID_LOTE_ABATE", id}, {"SEQUENCIA", sequencia}, {"ID_DESTINO_ABATE", orNull(destino)}});
}

void PlantBuilder::addDia(int id, const QString& numero) {
    insert("ZELTA_PEC.DIA", {{"ID_DIA", id}, {"NUMERO_DIA", numero}});
}

void PlantBuilder::addCarcass(const Carcass& c) {
    insert("ZELTA_PEC.REGISTRO_ABATE", {{"ID_REGISTRO_ABATE", c.id},
                                        {"CODIGO_EMPRESA", c.empresa},
                                        {"DATA_ABATE", c.abate},
                                        {"SEQUENCIA_ABATE", c.sequencia},
                                        {"ID_LOTE_ABATE", orNull(c.loteAbate)},
                                        {"ID_DIA", orNull(c.dia)},
                                        {"NUMERO_BRINCO", c.brinco},
                                        {"RESULTADO_CLASSIFICACAO", c.resultado},
                                        {"PROCEDENCIA_FINAL", orNull(c.procedenciaA)},
                                        {"PROCEDENCIA_FINAL_B", orNull(c.procedenciaB)},
                                        {"ID_ENDERECO_ALMOXARIFADO", orNull(c.enderecoA)},
                                        {"ID_ENDERECO_ALMOXARIFADO_B", orNull(c.enderecoB)}});
}

// One row per destination on the given side; an empty list inserts nothing.
void PlantBuilder::addConformity(int carcass, QChar banda, std::initializer_list<int> destinos) {
    for (int destino : destinos)
        insert("ZELTA_PEC.CONFORMIDADE_DESTINO", {{"ID_REGISTRO_ABATE", carcass},
                                                  {"BANDA", QString(banda)},
                                                  {"ID_DESTINO_ABATE", destino}});
}

void PlantBuilder::barEntryLot(int loteEntrada, int destino) {
    insert("ZELTA_PCP.LOTE_ENTRADA_RESTRICAO",
           {{"ID_LOTE_ENTRADA", loteEntrada}, {"ID_DESTINO_ABATE", destino}});
}

void PlantBuilder::addClient(int codigo, const QString& razaoSocial) {
    insert("ZELTA_FIN.CLIENTE", {{"CODIGO_CLIENTE", codigo}, {"RAZAO_SOCIAL", razaoSocial}});
}

void PlantBuilder::addPackingList(int sequencial, const QDate& data) {
    insert("ZELTA_VEN.ROMANEIO", {{"SEQUENCIAL_ROMANEIO", sequencial}, {"DATA", data}});
}

void PlantBuilder::addOrder(const Order& o) {
    insert("ZELTA_VEN.PEDIDO", {{"SEQUENCIAL_PEDIDO", o.sequencial},
                                {"NUMERO_PEDIDO", o.numero},
                                {"CODIGO_EMPRESA", o.empresa},
                                {"CODIGO_CLIENTE", o.cliente},
                                {"DATA_FATURAMENTO", o.faturamento},
                                {"SEQUENCIAL_ROMANEIO", orNull(o.romaneio)}});
}

void PlantBuilder::addInvoice(int id, int numero, int pedido, bool cancelada) {
    insert("ZELTA_FIS.NOTA_FISCAL", {{"ID_NOTA_FISCAL", id},
                                     {"NUMERO_NOTA", numero},
                                     {"SEQUENCIAL_PEDIDO", pedido},
                                     {"CANCELADA", cancelada ? 1 : 0}});
}

// Writes the reception and its single item, which carries the origin SIF.
void PlantBuilder::addReception(const Reception& r) {
    insert("ZELTA_VEN.RECEPCAO_PRODUTO",
           {{"ID_RECEPCAO_PRODUTO", r.recepcao}, {"ID_DESTINO_ABATE", orNull(r.destino)}});
    insert("ZELTA_VEN.ITEM_RECEPCAO_PRODUTO", {{"ID_ITEM_RECEPCAO_PRODUTO", r.item},
                                               {"ID_RECEPCAO_PRODUTO", r.recepcao},
                                               {"SIF", orNull(r.sif)}});
}

// For quarter 4 the rows use own lot 1004, shipped lot 2004, order item lot 3004, order item 4004
// and box 5004. Both lots share the box number; the own lot holds the reception link (null for own
// production) and the quarter points to it, while the shipped lot points to the order item lot
// that carries product, weight and movement time.
void PlantBuilder::shipQuarter(const ShippedQuarter& q) {
    const int n = q.quarteio;
    const int box = 5000 + n;
    const int itemLot = 3000 + n;
    const int item = 4000 + n;
    insert("ZELTA_PCP.LOTE_ENTRADA", {{"ID_LOTE_ENTRADA", loteProprio(n)},
                                      {"NUMERO_CAIXA", box},
                                      {"ID_ITEM_RECEPCAO_PRODUTO", orNull(q.itemRecepcao)}});
    insert("ZELTA_PCP.QUARTEIO", {{"ID_QUARTEIO", n},
                                  {"ID_REGISTRO_ABATE", q.carcass},
                                  {"ID_LOTE_ENTRADA", loteProprio(n)},
                                  {"BANDA", q.banda}});
    insert("ZELTA_VEN.ITEM_PEDIDO",
           {{"SEQUENCIAL_ITEM_PEDIDO", item}, {"SEQUENCIAL_PEDIDO", q.pedido}});
    insert("ZELTA_VEN.ITEM_PEDIDO_LOTE", {{"ID_ITEM_PEDIDO_LOTE", itemLot},
                                          {"SEQUENCIAL_ITEM_PEDIDO", item},
                                          {"SEQUENCIAL_PRODUTO", q.produto},
                                          {"PESO", q.pesoPedido},
                                          {"DATA_MOVIMENTACAO", q.movimentacao}});
    insert("ZELTA_PCP.LOTE_ENTRADA", {{"ID_LOTE_ENTRADA", loteExpedido(n)},
                                      {"NUMERO_CAIXA", box},
                                      {"ID_ITEM_PEDIDO_LOTE", itemLot},
                                      {"PROCEDENCIA", orNull(q.procedenciaLote)},
                                      {"CODIGO_SIF", orNull(q.sifLote)},
                                      {"PESO", q.pesoLote}});
}

// The delete before the insert keeps one parameters row per company however often this is called;
// absent values are stored as null.
void PlantBuilder::setParameters(int empresa, std::optional<int> dataEmissaoRelatorio,
                                 std::optional<int> desclassificacaoBanda) {
    erpdb::Statement remove(m_database.handle(),
                            "DELETE FROM \"ZELTA_PEC.PARAMETROS\" WHERE CODIGO_EMPRESA = ?1");
    remove.bind(1, qint64(empresa));
    remove.step();
    insert("ZELTA_PEC.PARAMETROS",
           {{"CODIGO_EMPRESA", empresa},
            {"DATA_EMISSAO_RELATORIO", orNull(dataEmissaoRelatorio)},
            {"UTILIZA_DESCLASSIFICACAO_BANDA", orNull(desclassificacaoBanda)}});
}

// Each call opens a new session on the same file, with the given company as default and
// data::setUpSession run after connecting; the caller owns the returned connection.
std::unique_ptr<dbaccess::Connection> PlantBuilder::connect(int company) const {
    erpdb::installEmbeddedErpDatabase();
    auto connection = std::make_unique<dbaccess::Connection>();
    connection->setDatabase(m_path);
    connection->setUserName(user());
    connection->setPassword(loginPassword());
    connection->setParam(QStringLiteral("DEFAULT COMPANY"), QString::number(company));
    connection->setParam(QStringLiteral("ROLE PASSWORD"), rolePassword());
    connection->setAfterConnect(data::setUpSession);
    connection->open();
    return connection;
}

QString PlantBuilder::connectionText(int company) const {
    return connectionText(m_path, company);
}

// Key=value pairs separated by CRLF, carrying the same user, password, company and role password
// that connect uses.
QString PlantBuilder::connectionText(const QString& serverName, int company) const {
    return QStringLiteral("SERVER NAME=%1\r\nUSER NAME=%2\r\nPASSWORD=%3\r\n"
                          "DEFAULT COMPANY=%4\r\nROLE PASSWORD=%5\r\n")
        .arg(serverName, user(), loginPassword(), QString::number(company), rolePassword());
}
