#pragma once

#include "reports/R14RunBinding.h"

#include <QString>
#include <functional>

// A plant the module runs on, with the panel's filters: as the panel opens, and with every
// range on and covering the whole plant.
struct Plant {
    const char* name;
    QString path;
    // The host's connection text for the plant's login, "SERVER NAME" as given.
    std::function<QString(const QString& serverName)> connectionText;
    TFiltroMapeamento painel;
    TFiltroMapeamento faixas;
};

// The hand-made plant of the report tests (reports/HandMadePlant.h), its weights given three
// decimals; built once per test program.
const Plant& handMade();
// The tiny demo plant (data/DemoPlantFile.h) on its first production line.
const Plant& demo();
