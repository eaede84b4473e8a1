#pragma once

#include <QtGlobal>
#include <array>
#include <vector>

namespace erpdb::demo {

struct DemoTables;

// The cut of a carcass side, which is also the traceability reference of its family.
enum class Cut { Traseiro = 1, PontaDeAgulha = 2, Dianteiro = 3 };
inline constexpr Cut allCuts[] = {Cut::Traseiro, Cut::PontaDeAgulha, Cut::Dianteiro};

// Export qualifications (ZELTA_PEC.DESTINO_ABATE) by id.
namespace destination {
inline constexpr qint64 uniaoEuropeia = 1;
inline constexpr qint64 china = 2;
inline constexpr qint64 chile = 3;
inline constexpr qint64 mercadoInterno = 4;
inline constexpr qint64 listaGeral = 5; // registered without acronym
inline constexpr qint64 russia = 6;     // no longer active
} // namespace destination

inline bool isExport(qint64 destinationId) {
    return destinationId != destination::mercadoInterno;
}

inline constexpr int sifOfPartnerPlant = 1940; // the establishment that sends quarters

struct DemoCompany {
    int code = 0;
    int sif = 0;
    double shareOfHead = 0;    // part of the day's slaughter done by this company
    std::vector<qint64> rails; // warehouse locations of its chilling chambers, in order
    qint64 firstOrderNumber = 0;
    qint64 firstInvoiceNumber = 0;
};

// What the rest of the plant refers to once the registers are written.
struct DemoCatalog {
    std::vector<DemoCompany> companies;
    // Products a quarter of each cut is sold as: the export product first, then domestic ones.
    std::array<std::vector<qint64>, 3> cutProducts;
    std::vector<qint64> offalProducts;
    std::vector<qint64> domesticClients;
    std::vector<qint64> exportClients;
    const std::vector<qint64>& productsOf(Cut cut) const { return cutProducts[int(cut) - 1]; }
};

// Writes the registers: companies with their settings, production lines, families, products,
// chambers and rails, destinations and clients.
DemoCatalog writeCatalog(DemoTables& tables);

} // namespace erpdb::demo
