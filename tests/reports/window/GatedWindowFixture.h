#pragma once

#include "GatedPlant.h"
#include "ReportWindowFixture.h"

#include <memory>

// The report window on a plant whose statements can be held at a gate inside the database, its
// filters set to every quarter of the plant.
class GatedWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        opened = std::make_unique<ReportWindowOn>(plant.connectionText(),
                                                  [this] { gate = StatementGate::install(); });
        opened->show();
        w = opened->window.get();
        filterEveryQuarter(*w);
    }
    void TearDown() override {
        gate->open();
        opened.reset();
    }

    forms::MessageHook messages;
    GatedPlant plant;
    std::shared_ptr<StatementGate> gate;
    std::unique_ptr<ReportWindowOn> opened;
    TF_RMapeamentoExpedicaoQuartosV8* w = nullptr;
};
