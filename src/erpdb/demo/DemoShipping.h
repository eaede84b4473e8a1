#pragma once

#include "DemoStock.h"

#include <QDate>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace erpdb::demo {

class DemoRandom;
struct DemoCatalog;
struct DemoCompany;
struct DemoTables;

// One company's loading of one day: the due quarters are sold by qualification in orders of
// one truck load, each order with its client, packing list and invoice, an item per product,
// and per quarter the order item lot with its loading time and the entry lot that carries
// the quarter's box number. Home-market loads take a few boxes of offal as well.
class LoadingDock {
public:
    LoadingDock(DemoTables& tables, const DemoCatalog& catalog, DemoRandom& random);

    void load(const DemoCompany& company, QDate day, std::vector<StockQuarter> quarters);

private:
    struct Order {
        std::span<const StockQuarter> quarters;
        std::optional<qint64> packingList;
        int firstSecond = 0; // when the first piece is loaded
        int secondsPerPiece = 0;
    };
    std::vector<Order> planOrders(QDate day, std::span<const StockQuarter> quarters);
    void writeOrder(const DemoCompany& company, QDate day, const Order& order);
    void writeInvoice(const DemoCompany& company, QDate day, qint64 order, bool cancelled);
    void writeShippedLot(qint64 item, const StockQuarter& piece, QDate day, int second);
    std::vector<StockQuarter> offalBoxes();

    DemoTables& m_tables;
    const DemoCatalog& m_catalog;
    DemoRandom& m_random;
    std::map<int, qint64> m_ordersOfCompany;
    std::map<int, qint64> m_invoicesOfCompany;
    qint64 m_ordersPlanned = 0;
    qint64 m_offalBoxesLabelled = 0; // offal boxes are labelled from a series of their own
};

} // namespace erpdb::demo
