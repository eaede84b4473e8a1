#pragma once

#include "data/StatementGate.h"
#include "reports/HandMadePlant.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

// A private copy of the hand-made plant whose report statement reads its quarters only through
// a StatementGate: a run's query can be held inside the database for as long as a test needs.
class GatedPlant {
public:
    GatedPlant() {
        if (!QFile::copy(handMadePlant().path(), path()))
            throw std::runtime_error("cannot copy the hand-made plant");
        StatementGate::fitTo(path());
    }

    QString path() const { return m_dir.filePath(QStringLiteral("portao.db")); }
    QString connectionText() const { return handMadePlant().connectionText(path()); }

private:
    QTemporaryDir m_dir;
};
