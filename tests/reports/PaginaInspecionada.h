#pragma once

#include "reportengine/page/PageModel.h"

#include <QString>
#include <string>
#include <vector>

// What a reader of a printed page would object to: a text cut off by the box it is clipped
// to (its glyphs' ink more than 0.1 mm out of it, or its lines well below it) and two texts
// whose ink crosses. The ink is measured with the document's fonts on the engine's
// reference resolution.
std::vector<std::string> textosCortados(const reportengine::Document& document, int pageIndex);
std::vector<std::string> textosSobrepostos(const reportengine::Document& document, int pageIndex);

// With R14_RENDER_DIR set, writes every page as <dir>/<name>-p<N>.png at 150 dpi, for a
// person to look at; otherwise does nothing.
void renderizarSePedido(const reportengine::Document& document, const QString& name);
