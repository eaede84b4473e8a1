#pragma once

#include "HandMadePlant.h"
#include "ReportRows.h"

#include "dbaccess/Connection.h"

#include <gtest/gtest.h>

// Tests that read the hand-made plant through one session of company 1, built once per suite
// since no test changes it.
class HandMadePlantSuite : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_plant = new PlantBuilder;
        buildHandMadePlant(*s_plant);
        s_connection = s_plant->connect().release();
    }
    static void TearDownTestSuite() {
        delete s_connection;
        s_connection = nullptr;
        delete s_plant;
        s_plant = nullptr;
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

    static inline PlantBuilder* s_plant = nullptr;
    static inline dbaccess::Connection* s_connection = nullptr;
};
