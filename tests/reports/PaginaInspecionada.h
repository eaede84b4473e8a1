#pragma once

#include "reportengine/page/PageModel.h"

#include <QString>
#include <string>
#include <vector>

// What a reader of a printed page would object to: a text cut off by its own box (a clipped
// text wider or taller than the box it prints in) and two texts whose printed extents cross.
// Extents are measured with the document's fonts, as the engine measures them.
std::vector<std::string> textosCortados(const reportengine::Document& document, int pageIndex);
std::vector<std::string> textosSobrepostos(const reportengine::Document& document, int pageIndex);

// With R14_RENDER_DIR set, writes every page as <dir>/<name>-p<N>.png at 150 dpi, for a
// person to look at; otherwise does nothing.
void renderizarSePedido(const reportengine::Document& document, const QString& name);
