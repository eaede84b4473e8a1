#pragma once

#include <QByteArray>
#include <QStringView>

namespace reportengine {

// Text as a search compares it: lower case and without accents, so "expedicao" finds
// "Expedição" and "CAMARA" finds "Câmara"; as UTF-8, which a plain byte search can scan.
// Line breaks are kept, so a match can still tell its line.
QByteArray foldForSearch(QStringView text);
void appendFoldedForSearch(QStringView text, QByteArray& folded);

} // namespace reportengine
