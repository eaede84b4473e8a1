#pragma once

#include <QString>

// The origin SIF typed in the filter panel: a federal inspection number, "0" for every SIF.
namespace R14Sif {

constexpr int LimiteAlgarismos = 9;

// Why the SIF cannot filter the report, saying what to change; empty when it can. The queries
// compare it with numbers, so anything but digits would only end in the server's "invalid
// number". An empty SIF is taken as typed: it matches no quarter.
QString Recusa(const QString& sif);

} // namespace R14Sif
