#pragma once

#include "HandMadePlant.h"
#include "ReportRows.h"

#include "dbaccess/Connection.h"

#include <gtest/gtest.h>

// Tests that read the hand-made plant through one session of company 1 per suite.
class HandMadePlantSuite : public testing::Test {
protected:
    static PlantBuilder& plant() { return handMadePlant(); }
    static void SetUpTestSuite() { s_connection = plant().connect().release(); }
    static void TearDownTestSuite() {
        delete s_connection;
        s_connection = nullptr;
    }

    // The panel as it opens on line 10, every display option ticked.
    static TFiltroMapeamento filtro() {
        TFiltroMapeamento f;
        f.IdLinhaProducao = 10;
        return f;
    }
    static std::unique_ptr<dbaccess::Query> relatorio(const TFiltroMapeamento& f) {
        return openRelatorio(*s_connection, f);
    }
    static std::unique_ptr<dbaccess::Query> legenda(const TFiltroMapeamento& f) {
        return openLegenda(*s_connection, f);
    }

    static inline dbaccess::Connection* s_connection = nullptr;
};
