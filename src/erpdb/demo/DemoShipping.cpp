/*
 * Turns one company's due quarters for a day into shipments. load sorts the quarters by
 * destination, planOrders cuts them into truckloads with start times and packing lists, and
 * writeOrder writes the order, its invoices and its items. For each piece, writeShippedLot adds
 * the shipped lot, the entry lot and sometimes a China restriction. Order and invoice counters and
 * the offal box series persist across days and companies for the dock's lifetime.
 */
#include "DemoShipping.h"

#include "DemoCatalog.h"
#include "DemoDates.h"
#include "DemoRandom.h"
#include "DemoTables.h"

#include <algorithm>

namespace erpdb::demo {

namespace {

// Loading starts at 05:00.
constexpr int firstLoadingSecond = 5 * 3600;
// Order start times are spread evenly over sixteen hours from then.
constexpr int loadingWindowSeconds = 16 * 3600;
constexpr int secondsPerTruck = 2 * 3600;
// Offal box numbers count upward from here via m_offalBoxesLabelled.
constexpr qint64 firstOffalBox = 900000001;

// The list must be non-empty; the index is drawn uniformly.
qint64 pickFrom(DemoRandom& random, const std::vector<qint64>& codes) {
    return codes[std::size_t(random.between(0, int(codes.size()) - 1))];
}

} // namespace

LoadingDock::LoadingDock(DemoTables& tables, const DemoCatalog& catalog, DemoRandom& random)
    : m_tables(tables), m_catalog(catalog), m_random(random) {}

// The quarters arrive by value, so sorting leaves the caller's vector untouched. The order spans
// point into this local vector and are consumed before it goes.
void LoadingDock::load(const DemoCompany& company, QDate day, std::vector<StockQuarter> quarters) {
    // A truck carries quarters of one qualification only.
    std::stable_sort(quarters.begin(), quarters.end(),
                     [](const StockQuarter& left, const StockQuarter& right) {
                         // stable_sort keeps the store's order within each destination.
                         return left.destination < right.destination;
                     });
    for (const Order& order : planOrders(day, quarters))
        writeOrder(company, day, order);
}

// Expects quarters already sorted by destination, so each qualification forms one contiguous run.
std::vector<LoadingDock::Order> LoadingDock::planOrders(QDate day,
                                                        std::span<const StockQuarter> quarters) {
    std::vector<Order> orders;
    for (std::size_t first = 0; first < quarters.size();) {
        // A truck holds 160 to 420 pieces. For example, 500 China quarters with a draw of 300 give
        // an order of 300, then one or two more orders from new draws.
        const auto size = std::size_t(m_random.between(160, 420));
        std::size_t last = first;
        while (last < quarters.size() && last - first < size &&
               quarters[last].destination == quarters[first].destination)
            ++last;
        Order order;
        order.quarters = quarters.subspan(first, last - first);
        orders.push_back(order);
        first = last;
    }
    for (std::size_t index = 0; index < orders.size(); ++index) {
        Order& order = orders[index];
        const int pieces = int(order.quarters.size());
        // With 4 orders the starts are 05:00, 09:00, 13:00 and 17:00.
        order.firstSecond =
            firstLoadingSecond + int(index) * loadingWindowSeconds / int(orders.size());
        // Two hours divided among the pieces, kept between 8 and 40 seconds: 300 pieces give 24 s
        // each, while 100 pieces would give 72 and are held to 40.
        order.secondsPerPiece = std::clamp(secondsPerTruck / pieces, 8, 40);
        // Two loads of the same qualification sometimes leave on one packing list; one client
        // in twenty fetches its load itself, without one.
        const Order* previous = index > 0 ? &orders[index - 1] : nullptr;
        // Short-circuiting means the 30% chance is drawn only when the previous order has a
        // packing list with the same destination. This affects the random sequence that follows.
        if (previous && previous->packingList &&
            previous->quarters.front().destination == order.quarters.front().destination &&
            m_random.chance(0.3)) {
            order.packingList = previous->packingList;
        } else if (m_ordersPlanned++ % 20 != 3) {
            order.packingList = m_tables.romaneio.nextId();
            m_tables.romaneio.insert({*order.packingList, demoDateTime(day)});
        }
    }
    return orders;
}

void LoadingDock::writeOrder(const DemoCompany& company, QDate day, const Order& order) {
    // Every quarter in an order shares one destination, so the first one decides.
    const qint64 destination = order.quarters.front().destination;
    const qint64 orderKey = m_tables.pedido.nextId();
    const qint64 client = pickFrom(m_random, isExport(destination) ? m_catalog.exportClients
                                                                   : m_catalog.domesticClients);
    // Order numbers continue per company from firstOrderNumber.
    m_tables.pedido.insert({orderKey, company.firstOrderNumber + m_ordersOfCompany[company.code]++,
                            company.code, client, demoDateTime(day), order.packingList});
    // One invoice in fifty, the plant's first among them, is cancelled and issued again.
    if (orderKey % 50 == 1)
        writeInvoice(company, day, orderKey, true);
    writeInvoice(company, day, orderKey, false);

    std::vector<StockQuarter> pieces(order.quarters.begin(), order.quarters.end());
    // Only home-market orders, and only about half of them, get offal.
    if (!isExport(destination) && m_random.chance(0.5)) {
        const std::vector<StockQuarter> offal = offalBoxes();
        pieces.insert(pieces.end(), offal.begin(), offal.end());
    }
    // One item per product in the order, created when that product's first piece appears.
    std::map<qint64, qint64> itemOfProduct;
    // Each piece, offal included, takes the next loading slot.
    int second = order.firstSecond;
    for (const StockQuarter& piece : pieces) {
        auto item = itemOfProduct.find(piece.product);
        if (item == itemOfProduct.end()) {
            item = itemOfProduct.emplace(piece.product, m_tables.itemPedido.nextId()).first;
            m_tables.itemPedido.insert({item->second, orderKey});
        }
        writeShippedLot(item->second, piece, day, second);
        second += order.secondsPerPiece;
    }
}

void LoadingDock::writeInvoice(const DemoCompany& company, QDate day, qint64 order,
                               bool cancelled) {
    // Invoice numbers count up per company from firstInvoiceNumber.
    m_tables.notaFiscal.insert({m_tables.notaFiscal.nextId(), company.code,
                                company.firstInvoiceNumber + m_invoicesOfCompany[company.code]++,
                                "1", demoDateTime(day), order, cancelled ? 1 : 0});
}

void LoadingDock::writeShippedLot(qint64 item, const StockQuarter& piece, QDate day, int second) {
    const qint64 shippedLot = m_tables.itemPedidoLote.nextId();
    // Chilled meat loses a little weight between entry and loading.
    const double shippedWeight = toScale(piece.weight * m_random.around(0.994, 0.003));
    m_tables.itemPedidoLote.insert(
        {shippedLot, item, piece.product, demoDateTime(day, second), shippedWeight});
    const qint64 entryLot = m_tables.loteEntrada.nextId();
    // The entry lot keeps the weight from before loading, and the shipped lot the reduced one.
    m_tables.loteEntrada.insert({entryLot, piece.box, shippedLot, std::nullopt, piece.destination,
                                 piece.sif, piece.weight});
    // A lab result may bar a shipped lot from China after its carcass was classified.
    if (isExport(piece.destination) &&
        (m_tables.restricaoLoteEntrada.rows() == 0 || m_random.chance(0.01)))
        m_tables.restricaoLoteEntrada.insert({entryLot, destination::china});
}

std::vector<StockQuarter> LoadingDock::offalBoxes() {
    const qint64 product = pickFrom(m_random, m_catalog.offalProducts);
    // One to four boxes of a single offal product, each around 18 ± 3 kg, all for the home market.
    std::vector<StockQuarter> boxes(std::size_t(m_random.between(1, 4)));
    for (StockQuarter& box : boxes) {
        box.box = firstOffalBox + m_offalBoxesLabelled++;
        box.product = product;
        box.weight = toScale(m_random.around(18, 3));
        box.destination = destination::mercadoInterno;
    }
    return boxes;
}

} // namespace erpdb::demo
