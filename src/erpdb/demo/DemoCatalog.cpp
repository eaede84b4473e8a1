/*
 * Fills the demo reference tables from fixed row lists and returns a DemoCatalog of the ids the
 * later writers need. writeCatalog writes the configuration row, then each company with its
 * parameters, chambers and rails, then production lines, families, products with their
 * material-family links, slaughter destinations and clients. Along the way it collects each
 * company's rails, the products sold per cut and as offal, and the client codes. Families,
 * products and destinations keep fixed ids, so products refer to families by id. Chambers, rails
 * and clients take their table writers' next ids.
 */
#include "DemoCatalog.h"

#include "DemoLogo.h"
#include "DemoTables.h"

#include <optional>

namespace erpdb::demo {

namespace {

// The last two fields are written as the 0 or 1 flags of the company's parameters row; the two
// companies' shares of head add to 1.
struct CompanyRow {
    int code;
    const char* name;
    const char* tradeName;
    int sif;
    const char* city;
    const char* uf;
    bool hasLogo;
    double shareOfHead;
    int chambers;
    qint64 firstOrderNumber;
    qint64 firstInvoiceNumber;
    int showsEmissionDate;
    int disqualifiesBySide;
};

// The first company keeps its logo and prints the emission date; the second has neither,
// and judges conformity per carcass rather than per side.
const CompanyRow companyRows[] = {
    {1, "Frigorífico Boi Pantaneiro Ltda", "Boi Pantaneiro", 2543, "Campo Grande", "MS", true, 0.6,
     4, 30001, 152001, 1, 1},
    {2, "Frigorífico Vale do Araguaia S.A.", "Vale do Araguaia", 4121, "Barra do Garças", "MT",
     false, 0.4, 3, 8001, 61001, 0, 0},
};

// sif and place are unset on three lines, including the inactive one.
struct LineRow {
    qint64 id;
    int company;
    const char* description;
    int active;
    const char* processType; // 'M' is the slaughter line the report offers
    std::optional<int> sif;
    const char* place;
};

const LineRow lineRows[] = {
    {1, 1, "Abate de Bovinos", 1, "M", 2543, "Campo Grande-MS"},
    {2, 1, "Desossa de Bovinos", 1, "D", 2543, "Campo Grande-MS"},
    {3, 1, "Abate Bovinos L2 (desativada)", 0, "M", std::nullopt, nullptr},
    {4, 2, "Abate de Bovinos", 1, "M", std::nullopt, nullptr},
    {5, 2, "Miúdos e Triparia", 1, "T", std::nullopt, nullptr},
};

struct FamilyRow {
    qint64 id;
    int code;
    const char* description;
    int active;
    std::optional<int> reference;
};

// Codes differ from ids on purpose: lookups use the code, joins the id.
const FamilyRow familyRows[] = {
    {11, 1, "Traseiro Bovino", 1, 1},
    {12, 2, "Ponta de Agulha Bovina", 1, 2},
    {13, 3, "Dianteiro Bovino", 1, 3},
    {14, 4, "Miúdos Bovinos", 1, std::nullopt},
    {15, 5, "Cortes Desossados", 1, std::nullopt},
    {16, 6, "Traseiro Casado (descontinuado)", 0, 1},
};

// The first three values are used as indexes into cutProducts, so reordering them moves products
// between cuts.
enum class Sold { Traseiro, PontaDeAgulha, Dianteiro, Offal, None };

struct ProductRow {
    qint64 sequence;
    const char* code;
    const char* description;
    std::optional<qint64> family;
    Sold sold;
};

// Within each cut the export product comes first, and that is the product an export side's quarter
// takes; products marked Sold::None are written to the table but stay out of the catalog's lists.
const ProductRow productRows[] = {
    {1, "10101", "TRASEIRO ESPECIAL BOVINO RESFRIADO EXPORTAÇÃO", 11, Sold::Traseiro},
    {2, "10102", "TRASEIRO ESPECIAL BOVINO RESFRIADO", 11, Sold::Traseiro},
    {3, "10103", "TRASEIRO SERROTE BOVINO RESFRIADO", 11, Sold::Traseiro},
    {4, "20101", "PONTA DE AGULHA BOVINA RESFRIADA EXPORTAÇÃO", 12, Sold::PontaDeAgulha},
    {5, "20102", "PONTA DE AGULHA BOVINA RESFRIADA", 12, Sold::PontaDeAgulha},
    {6, "30101", "DIANTEIRO BOVINO 5 COSTELAS RESFRIADO EXPORTAÇÃO", 13, Sold::Dianteiro},
    {7, "30102", "DIANTEIRO BOVINO 5 COSTELAS RESFRIADO", 13, Sold::Dianteiro},
    {8, "30103", "DIANTEIRO BOVINO COM ACÉM RESFRIADO", 13, Sold::Dianteiro},
    {9, "40101", "FÍGADO BOVINO CONGELADO", 14, Sold::Offal},
    {10, "40102", "CORAÇÃO BOVINO CONGELADO", 14, Sold::Offal},
    {11, "40103", "RABO BOVINO CONGELADO", 14, Sold::Offal},
    {12, "50101", "CONTRAFILÉ BOVINO RESFRIADO", 15, Sold::None},
    {13, "50102", "PICANHA BOVINA RESFRIADA", 15, Sold::None},
    {14, "15101", "TRASEIRO CASADO BOVINO RESFRIADO", 16, Sold::None},
    {15, "90101", "SEBO BOVINO INDUSTRIAL", std::nullopt, Sold::None},
};

// Material codes are not product sequences, so a join on the wrong key finds nothing.
qint64 materialOf(qint64 productSequence) {
    // Sequence 4 gives material 70012.
    return 70000 + productSequence * 3;
}

struct DestinationRow {
    qint64 id;
    const char* acronym;
    const char* description;
    int active;
    const char* traceability;
};

// One destination has no acronym and one is inactive, so both cases reach the table.
const DestinationRow destinationRows[] = {
    {destination::uniaoEuropeia, "UE", "União Europeia", 1, "A"},
    {destination::china, "CHINA", "China", 1, "B"},
    {destination::chile, "CHILE", "Chile", 1, "B"},
    {destination::mercadoInterno, "MI", "Mercado Interno", 1, "N"},
    {destination::listaGeral, nullptr, "Exportação Lista Geral", 1, "C"},
    {destination::russia, "RUS", "Rússia", 0, "B"},
};

const char* const domesticClientNames[] = {
    "Distribuidora de Carnes Bandeirantes Ltda",  "Supermercados Pão de Mel S.A.",
    "Casa de Carnes Boi Dourado Ltda - ME",       "Açougue e Mercearia São Jorge Ltda",
    "Rede Economia Atacadista de Alimentos S.A.", "Churrascaria Querência Gaúcha Ltda",
    "Frigo-Center Comércio de Carnes Ltda",       "Mercado Vale Verde Carnes e Frios Ltda",
};

const char* const exportClientNames[] = {
    "Pantanal Beef Trading Exportação Ltda",
    "Brasil Meat Export Comércio Exterior S.A.",
    "Cerrado Trading de Alimentos Ltda",
    "Atlântico Sul Exportadora de Carnes Ltda",
};

// Each company gets its chamber count times this many rails: 24 rails for the first company and 18
// for the second.
constexpr int railsPerChamber = 6;

void writeCompany(DemoTables& tables, const CompanyRow& row, DemoCatalog& catalog) {
    // Only a company with a logo gets the image as a blob.
    tables.empresa.insert({row.code, row.name, row.tradeName, row.sif, row.city, row.uf,
                           row.hasLogo ? SqlValue::blob(demoLogoPng()) : SqlValue()});
    tables.parametros.insert({row.code, row.showsEmissionDate, row.disqualifiesBySide});
    DemoCompany company;
    company.code = row.code;
    company.sif = row.sif;
    company.shareOfHead = row.shareOfHead;
    company.firstOrderNumber = row.firstOrderNumber;
    company.firstInvoiceNumber = row.firstInvoiceNumber;
    for (int number = 1; number <= row.chambers; ++number) {
        const qint64 chamber = tables.camara.nextId();
        // The chamber code combines company and number, so company 2's chamber 3 has code 23 and
        // is named "Resfriamento de Carcaças 03".
        tables.camara.insert(
            {chamber, row.code * 10 + number, number,
             QStringLiteral("Resfriamento de Carcaças %1").arg(number, 2, 10, QLatin1Char('0'))});
        for (int rail = 1; rail <= railsPerChamber; ++rail) {
            const qint64 location = tables.enderecoAlmoxarifado.nextId();
            tables.enderecoAlmoxarifado.insert({location, chamber,
                                                QStringLiteral("Câmara %1 - Trilho %2")
                                                    .arg(number, 2, 10, QLatin1Char('0'))
                                                    .arg(rail, 2, 10, QLatin1Char('0'))});
            // Rails are collected in chamber order, one company at a time.
            company.rails.push_back(location);
        }
    }
    catalog.companies.push_back(company);
}

// Each code is 1000 plus the writer's next id; both client lists go through the same writer, so
// their codes share one sequence.
void writeClients(TableWriter& clients, const auto& names, std::vector<qint64>& codes) {
    for (const char* name : names) {
        const qint64 code = 1000 + clients.nextId();
        clients.insert({code, name});
        codes.push_back(code);
    }
}

} // namespace

DemoCatalog writeCatalog(DemoTables& tables) {
    DemoCatalog catalog;
    tables.configZelta.insert({"P"});
    for (const CompanyRow& row : companyRows)
        writeCompany(tables, row, catalog);
    for (const LineRow& row : lineRows)
        tables.linhaProducao.insert({row.id, row.company, row.description, row.active,
                                     row.processType, row.sif, row.place});
    for (const FamilyRow& row : familyRows)
        tables.familia.insert({row.id, row.code, row.description, row.active, row.reference});
    for (const ProductRow& row : productRows) {
        tables.produto.insert({row.sequence, row.code, row.description, materialOf(row.sequence)});
        // The link is keyed by material code and points at the family id, not the family code;
        // sequence 15 has no family and gets no link.
        if (row.family)
            tables.familiaMateriaPrima.insert({materialOf(row.sequence), *row.family});
        switch (row.sold) {
        case Sold::Traseiro:
        case Sold::PontaDeAgulha:
        case Sold::Dianteiro:
            catalog.cutProducts[int(row.sold)].push_back(row.sequence);
            break;
        case Sold::Offal:
            catalog.offalProducts.push_back(row.sequence);
            break;
        case Sold::None:
            break;
        }
    }
    for (const DestinationRow& row : destinationRows)
        tables.destinoAbate.insert(
            {row.id, row.acronym, row.description, row.active, row.traceability});
    // Domestic clients are written before export clients.
    writeClients(tables.cliente, domesticClientNames, catalog.domesticClients);
    writeClients(tables.cliente, exportClientNames, catalog.exportClients);
    return catalog;
}

} // namespace erpdb::demo
