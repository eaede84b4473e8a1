#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Compares a page dump with its golden file under tests/reports/golden/, line by line, so a
// failure names the lines that moved. With R14_UPDATE_GOLDEN=1 in the environment the file is
// written instead, for a person to check against the design before it is committed.
testing::AssertionResult matchesGolden(const QStringList& dump, const QString& name);
