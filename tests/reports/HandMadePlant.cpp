/*
 * Fills a PlantBuilder with a small, fixed set of plant data for the report tests: companies and
 * their lines, product families and products, destinations and chambers, carcasses with their
 * conformity entries, clients, orders, invoices and receptions, and finally the shipped quarters.
 * Later rows refer by id to rows added before them, so a shipped quarter names a carcass such as
 * 100 and an order such as 500. handMadePlant builds the data once, on the first call, in a
 * function-local static, and every caller then shares that one builder.
 */
#include "HandMadePlant.h"

namespace {

// The day comes first: at(3, 3, 8, 15) is day 3 of month 3 at 8:15.
QDateTime at(int day, int month, int hour, int minute) {
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

void addCompaniesAndLines(PlantBuilder& plant) {
    plant.addCompany({1, QStringLiteral("Frigorífico Matriz"), QStringLiteral("1234"),
                      QStringLiteral("Cuiabá"), QStringLiteral("MT")});
    plant.addCompany({2, QStringLiteral("Frigorífico Filial"), QStringLiteral("4321"),
                      QStringLiteral("Goiânia"), QStringLiteral("GO")});
    plant.addCompany({3, QStringLiteral("Frigorífico Vizinho"), QStringLiteral("9999"),
                      QStringLiteral("Campo Grande"), QStringLiteral("MS"), false});
    plant.setParameters(1, 1, 1);

    plant.addLine({10, 1, QStringLiteral("Desossa Matriz")});
    plant.addLine({11, 1, QStringLiteral("Abate Matriz"), QStringLiteral("2500"),
                   QStringLiteral("Várzea Grande-MT")});
    plant.addLine(
        {.id = 12, .empresa = 1, .descricao = QStringLiteral("Desossa Antiga"), .ativa = 0});
    plant.addLine({.id = 13,
                   .empresa = 1,
                   .descricao = QStringLiteral("Abate Bovino"),
                   .tipoProcesso = QStringLiteral("A")});
    plant.addLine({20, 2, QStringLiteral("Desossa Filial")});
    plant.addLine({30, 3, QStringLiteral("Desossa Vizinho")});
}

void addFamiliesAndProducts(PlantBuilder& plant) {
    plant.addFamily({1, 10, QStringLiteral("Traseiro Bovino"), 1});
    plant.addFamily({2, 20, QStringLiteral("Ponta de Agulha Bovina"), 2});
    plant.addFamily({.id = 3,
                     .codigo = 30,
                     .descricao = QStringLiteral("Dianteiro Bovino"),
                     .referencia = 3,
                     .ativo = 0});
    // Family 4 has no reference, unlike families 1 to 3.
    plant.addFamily({4, 5, QStringLiteral("Miúdos"), std::nullopt});

    plant.addProduct({1, QStringLiteral("1001"), QStringLiteral("Traseiro com Maminha"), 501, 1});
    plant.addProduct({2, QStringLiteral("1002"), QStringLiteral("Ponta de Agulha"), 502, 2});
    plant.addProduct({3, QStringLiteral("1003"), QStringLiteral("Dianteiro com Acém"), 503, 3});
    // Product 4 leaves out the fifth value that the other products give.
    plant.addProduct({4, QStringLiteral("1004"), QStringLiteral("Osso para Graxaria"), 504});
}

void addDestinationsAndChambers(PlantBuilder& plant) {
    plant.addDestination(
        {1, QStringLiteral("UE"), QStringLiteral("União Europeia"), QStringLiteral("E")});
    plant.addDestination(
        {2, QStringLiteral("CHINA"), QStringLiteral("China"), QStringLiteral("C")});
    plant.addDestination(
        {3, QStringLiteral("MI"), QStringLiteral("Mercado Interno"), QStringLiteral("M")});
    // Destination 4 has neither a code nor a last value.
    plant.addDestination({4, std::nullopt, QStringLiteral("Lista Trace"), std::nullopt});

    plant.addChamber({1, 7, 1, QStringLiteral("Resfriamento")});
    plant.addChamber({2, 3, 2, QStringLiteral("Estocagem")});
    // Addresses 100 and 200 are the enderecoA and enderecoB values used by the carcasses below.
    plant.addLocation(100, 1);
    plant.addLocation(200, 2);
}

void addCarcasses(PlantBuilder& plant) {
    plant.addSlaughterLot(1, 41, 1);
    plant.addSlaughterLot(2, 42, 3);
    plant.addDia(900, QStringLiteral("DIA-0001"));
    plant.addDia(901, QStringLiteral("DIA-0003"));

    // Carcasses 100, 101 and 104 share this slaughter day and lot 1, while 102 is in lot 2 on a
    // later day and 103 has no lot or DIA.
    const QDate second(2026, 3, 2);
    // Carcass 100 is the only one with both procedencias and both addresses.
    plant.addCarcass({.id = 100,
                      .abate = second,
                      .sequencia = 7,
                      .loteAbate = 1,
                      .dia = 900,
                      .brinco = QStringLiteral("BR100"),
                      .resultado = QStringLiteral("A1"),
                      .procedenciaA = 1,
                      .procedenciaB = 2,
                      .enderecoA = 100,
                      .enderecoB = 200});
    plant.addCarcass({.id = 101,
                      .abate = second,
                      .sequencia = 8,
                      .loteAbate = 1,
                      .brinco = QStringLiteral("BR101"),
                      .resultado = QStringLiteral("B2"),
                      .enderecoB = 200});
    plant.addCarcass({.id = 102,
                      .abate = QDate(2026, 3, 3),
                      .sequencia = 3,
                      .loteAbate = 2,
                      .dia = 901,
                      .brinco = QStringLiteral("BR102"),
                      .resultado = QStringLiteral("A1"),
                      .procedenciaA = 4,
                      .enderecoA = 100});
    plant.addCarcass({.id = 103,
                      .abate = QDate(2026, 3, 1),
                      .sequencia = 15,
                      .brinco = QStringLiteral("BR103"),
                      .resultado = QStringLiteral("C3"),
                      .enderecoA = 100});
    plant.addCarcass({.id = 104,
                      .abate = second,
                      .sequencia = 9,
                      .loteAbate = 1,
                      .brinco = QStringLiteral("BR104"),
                      .resultado = QStringLiteral("A1"),
                      .enderecoA = 100});

    // Carcasses 103 and 104 get only side A entries, while the others get both A and B.
    plant.addConformity(100, u'A', {1, 3});
    plant.addConformity(100, u'B', {2, 3});
    plant.addConformity(101, u'A', {3});
    plant.addConformity(101, u'B', {3});
    plant.addConformity(102, u'A', {1, 4});
    plant.addConformity(102, u'B', {1});
    plant.addConformity(103, u'A', {2});
    plant.addConformity(104, u'A', {1});
}

void addOrders(PlantBuilder& plant) {
    plant.addClient(1, QStringLiteral("Açougue Central"));
    plant.addClient(2, QStringLiteral("Mercado Bom Preço"));
    plant.addPackingList(70, QDate(2026, 3, 3));
    plant.addPackingList(71, QDate(2026, 3, 4));
    // Orders 500 and 501 are on packing list 70, and order 502 is on list 71.
    plant.addOrder({500, 9001, 1, QDate(2026, 3, 3), 70});
    plant.addOrder({501, 9002, 2, QDate(2026, 3, 3), 70});
    plant.addOrder({502, 9003, 1, QDate(2026, 3, 4), 71});
    plant.addInvoice(1, 1234, 500);
    plant.addInvoice(2, 1240, 501);
    // Order 501 gets a second invoice, the only one given the extra true argument.
    plant.addInvoice(3, 1245, 501, true);
    plant.addReception({60, 61, 2, 4321});
    // The second reception has no value in its third field, and the third reception gives only
    // three fields.
    plant.addReception({62, 63, std::nullopt, 88});
    plant.addReception({64, 65, 1});
}

// Most carcasses ship band 1 and band 2 once each, but carcass 103 ships band 2 twice (quarters 9
// and 11) and 104 ships only band 1.
void shipQuarters(PlantBuilder& plant) {
    plant.shipQuarter({1, 100, 1, 500, 1, 95.5, 96.0, at(3, 3, 8, 15)});
    plant.shipQuarter({2, 100, 2, 500, 1, 94.0, 94.8, at(3, 3, 8, 10)});
    plant.shipQuarter({3, 100, 1, 501, 3, 80.25, 80.5, at(3, 3, 9, 0)});
    // Quarter 4 is the only one with sifLote set.
    plant.shipQuarter({.quarteio = 4,
                       .carcass = 101,
                       .banda = 1,
                       .pedido = 500,
                       .produto = 2,
                       .pesoPedido = 20.0,
                       .pesoLote = 20.4,
                       .movimentacao = at(3, 3, 8, 20),
                       .sifLote = QStringLiteral("777")});
    plant.shipQuarter({5, 101, 2, 501, 1, 93.0, 93.3, at(3, 3, 9, 5)});
    plant.shipQuarter({6, 102, 1, 502, 1, 97.0, 97.2, at(4, 3, 7, 0)});
    plant.shipQuarter({7, 102, 2, 502, 4, 50.0, 50.5, at(4, 3, 7, 5)});
    // Quarters 8, 9 and 11 carry procedenciaLote and itemRecepcao, pointing at receptions 60, 62
    // and 64 added above.
    plant.shipQuarter({.quarteio = 8,
                       .carcass = 103,
                       .banda = 1,
                       .pedido = 501,
                       .produto = 1,
                       .pesoPedido = 91.0,
                       .pesoLote = 91.4,
                       .movimentacao = at(3, 3, 10, 0),
                       .procedenciaLote = 1,
                       .itemRecepcao = 60});
    plant.shipQuarter({.quarteio = 9,
                       .carcass = 103,
                       .banda = 2,
                       .pedido = 501,
                       .produto = 3,
                       .pesoPedido = 79.0,
                       .pesoLote = 79.6,
                       .movimentacao = at(3, 3, 10, 5),
                       .procedenciaLote = 3,
                       .itemRecepcao = 62});
    // Quarter 10 is moved in month 4, about a month after the others.
    plant.shipQuarter({10, 104, 1, 500, 1, 92.0, 92.2, at(2, 4, 7, 0)});
    plant.shipQuarter({.quarteio = 11,
                       .carcass = 103,
                       .banda = 2,
                       .pedido = 501,
                       .produto = 1,
                       .pesoPedido = 90.0,
                       .pesoLote = 90.1,
                       .movimentacao = at(3, 3, 10, 10),
                       .procedenciaLote = 1,
                       .itemRecepcao = 64});
    plant.barEntryLot(PlantBuilder::loteExpedido(1), 3);
}

} // namespace

// The calls follow the order of the ids they refer to, so each row's references are added before
// it.
void buildHandMadePlant(PlantBuilder& plant) {
    addCompaniesAndLines(plant);
    addFamiliesAndProducts(plant);
    addDestinationsAndChambers(plant);
    addCarcasses(plant);
    addOrders(plant);
    shipQuarters(plant);
}

PlantBuilder& handMadePlant() {
    struct Built {
        PlantBuilder builder;
        Built() { buildHandMadePlant(builder); }
    };
    // The static is built on first use; C++ makes that initialisation run once even with
    // concurrent callers, and every caller then gets the same builder.
    static Built built;
    return built.builder;
}
