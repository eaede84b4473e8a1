#pragma once

#include "dbaccess/ClientDataSet.h"
#include "dbaccess/Connection.h"
#include "dbaccess/Query.h"

#include <QString>
#include <QTemporaryDir>

// Products of a real SQLite file, read through the embedded driver into a client dataset as a
// lookup window reads its statement. In the dataset's order:
//   SEL CODIGO DESCRICAO PESO    ABATE
//   0   30     Boi       101.5   2026-12-01 00:00:00
//   1   7      Água      88.25   2026-12-02 07:30:15
//   0   12     Abacate   null    null
//   0   null   Vaca      2       2026-11-30 00:00:00
//   1   5      alcatra   0.125   2026-12-02 00:00:00
class ProductList {
public:
    static constexpr int rows = 5;
    enum Field { SEL, CODIGO, DESCRICAO, PESO, ABATE };

    ProductList();

    // All five fields, the current row on the first product.
    void openProducts();
    // Two other fields, of the same products: description and unit.
    void openUnits();

    dbaccess::ClientDataSet& data() { return m_data; }

private:
    void open(const QString& select);

    QTemporaryDir m_dir;
    dbaccess::Connection m_connection;
    dbaccess::Query m_query{m_connection};
    dbaccess::ClientDataSet m_data{m_query};
};
