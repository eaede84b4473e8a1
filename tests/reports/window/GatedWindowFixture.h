#pragma once

#include "GatedPlant.h"
#include "ReportWindowFixture.h"

#include "controls/DateEdit.h"

#include <QCheckBox>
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
        // The first days of March hold every quarter of the plant.
        w->cxDateEditDataAbate->setDate(QDate(2026, 3, 1));
        w->cxDateEditDataAbateFinal->setDate(QDate(2026, 3, 3));
        w->cbFiltrarDataCarregamento->setChecked(false);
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
