/*
 * Writes the demo rows for each slaughtered animal. writeRecord adds the optional identification
 * document, the slaughter record, and a conformity row for every destination each side meets.
 * writeQuarters then cuts each side into one quarter per cut, writing an entry lot and a quarter
 * link for each one and handing the stock to the cold store for its loading day. A side's
 * destination falls back from its own final destination to the other side's and then to the lot's.
 * Which product a quarter gets depends on whether that destination counts as export.
 */
#include "DemoCarcass.h"

#include "DemoDates.h"
#include "DemoRandom.h"
#include "DemoTables.h"

#include <span>

namespace erpdb::demo {

namespace {

// Part of a side's weight that each cut takes.
double shareOf(Cut cut) {
    // The three shares add to 1, so a 128 kg side gives about 60.2, 16.6 and 51.2 kg before the
    // per-quarter jitter.
    switch (cut) {
    case Cut::Traseiro:
        return 0.47;
    case Cut::PontaDeAgulha:
        return 0.13;
    case Cut::Dianteiro:
        return 0.40;
    }
    // Reached only for a value outside the enumeration.
    return 0;
}

// A side qualified for a market also meets the less demanding ones.
std::span<const qint64> conformingDestinations(qint64 sideDestination) {
    using namespace destination;
    static constexpr qint64 forUniaoEuropeia[] = {uniaoEuropeia, china, chile, mercadoInterno};
    static constexpr qint64 forChina[] = {china, chile, mercadoInterno};
    static constexpr qint64 forChile[] = {chile, mercadoInterno};
    static constexpr qint64 forListaGeral[] = {listaGeral, mercadoInterno};
    static constexpr qint64 forMercadoInterno[] = {mercadoInterno};
    // A side qualified for China writes three rows: China, Chile and the domestic market; any
    // destination not listed, an inactive one included, meets only the domestic market.
    switch (sideDestination) {
    case uniaoEuropeia:
        return forUniaoEuropeia;
    case china:
        return forChina;
    case chile:
        return forChile;
    case listaGeral:
        return forListaGeral;
    default:
        return forMercadoInterno;
    }
}

} // namespace

qint64 Carcass::destinationA() const {
    // With side A unset and side B set to Chile, side A also resolves to Chile; with both sides
    // unset, both take the lot's destination.
    return finalDestinationA.value_or(finalDestinationB.value_or(lotDestination));
}

qint64 Carcass::destinationB() const {
    return finalDestinationB.value_or(finalDestinationA.value_or(lotDestination));
}

CarcassWriter::CarcassWriter(DemoTables& tables, const DemoCatalog& catalog, DemoRandom& random)
    : m_tables(tables), m_catalog(catalog), m_random(random) {}

qint64 CarcassWriter::writeRecord(const Carcass& carcass) {
    std::optional<qint64> dia;
    // The document number is drawn at random and written only when the carcass has one; otherwise
    // the record's document reference stays unset.
    if (carcass.hasDia) {
        dia = m_tables.dia.nextId();
        m_tables.dia.insert(
            {*dia, QString::number(105500000000000LL + qint64(m_random.next() % 1000000000))});
    }
    // SISBOV ear tags: the country code 076 and twelve digits.
    const QString earTag = QStringLiteral("076%1").arg(qint64(m_random.next() % 1000000000000), 12,
                                                       10, QLatin1Char('0'));
    // The record id is taken before the conformity rows are written, because they point to it.
    const qint64 record = m_tables.registroAbate.nextId();
    m_tables.registroAbate.insert({record, carcass.company, carcass.lot, carcass.sequence,
                                   demoDateTime(carcass.slaughterDay), dia, earTag,
                                   carcass.finalDestinationA, carcass.finalDestinationB,
                                   carcass.railA, carcass.railB, carcass.classification});
    writeConformity(record, "A", carcass.destinationA());
    writeConformity(record, "B", carcass.destinationB());
    return record;
}

void CarcassWriter::writeConformity(qint64 record, const char* side, qint64 sideDestination) {
    for (qint64 conforming : conformingDestinations(sideDestination))
        m_tables.conformidade.insert({record, side, conforming});
}

void CarcassWriter::writeQuarters(qint64 record, const Carcass& carcass, int loadingDay,
                                  ColdStore& store, std::optional<qint64> reception) {
    for (int side = 1; side <= 2; ++side) {
        // Each side draws its own weight, so the two sides of one carcass differ.
        const double sideWeight = m_random.around(128, 22);
        const qint64 sideDestination = side == 1 ? carcass.destinationA() : carcass.destinationB();
        for (Cut cut : allCuts)
            store.add(loadingDay,
                      writeQuarter(record, side, cut, sideWeight, sideDestination, reception));
    }
}

StockQuarter CarcassWriter::writeQuarter(qint64 record, int side, Cut cut, double sideWeight,
                                         qint64 sideDestination, std::optional<qint64> reception) {
    const std::vector<qint64>& products = m_catalog.productsOf(cut);
    StockQuarter quarter;
    // Export sides take the cut's first product, which the catalog lists as the export one. Other
    // sides draw an index from 1 up, never the first product, so such a cut needs at least two
    // products.
    quarter.product = isExport(sideDestination)
                          ? products.front()
                          : products[m_random.between(1, int(products.size()) - 1)];
    quarter.weight = toScale(sideWeight * shareOf(cut) * m_random.around(1, 0.03));
    quarter.destination = sideDestination;
    std::optional<qint64> receivedItem;
    // A received quarter carries the partner plant's SIF and a reception item that ties it to its
    // reception.
    if (reception) {
        quarter.sif = sifOfPartnerPlant;
        receivedItem = m_tables.itemRecepcaoProduto.nextId();
        m_tables.itemRecepcaoProduto.insert({*receivedItem, *reception, sifOfPartnerPlant});
    }
    const qint64 entryLot = m_tables.loteEntrada.nextId();
    // The box number is derived from the entry lot's id.
    quarter.box = boxNumberOf(entryLot);
    m_tables.loteEntrada.insert({entryLot, quarter.box, std::nullopt, receivedItem, sideDestination,
                                 quarter.sif, quarter.weight});
    // The quarter row links the entry lot to its slaughter record and side, where 1 is side A and
    // 2 is side B.
    m_tables.quarteio.insert({m_tables.quarteio.nextId(), record, entryLot, side});
    return quarter;
}

} // namespace erpdb::demo
