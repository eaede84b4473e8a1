/*
 * Measures where the ink of each text on a page falls, using the document's fonts, and reports
 * what a reader would object to. Medidor turns a TextRun into an Extensao by placing each of its
 * lines by the run's alignment and taking the widest ink span. textosCortados compares that span,
 * for clipped runs only, with the run's box within the two tolerances. textosSobrepostos first
 * trims clipped runs' ink to their box, then reports each pair whose ink crosses.
 * renderizarSePedido is independent of both and only writes images when an environment variable
 * names a folder.
 */
#include "PaginaInspecionada.h"

#include "reportengine/fill/FontTable.h"
#include "reportengine/render/RasterDevice.h"

#include <QDir>
#include <algorithm>
#include <limits>

namespace {

using namespace reportengine;

// Where the ink of a text's lines falls on the paper, before any clipping: from the first
// glyph's ink to the last one's, so side bearings may lie outside the box.
struct Extensao {
    Box tinta;
    const TextRun* texto;
};

class Medidor {
public:
    explicit Medidor(const Document& document) : m_document(document) {}

    // Each non-blank line is placed by its own advance: for right alignment with a box ending at
    // 50000 and an advance of 20000, the line starts at 30000, and an ink rectangle from 0.3 to
    // 19.5 reference pixels is converted and added to that origin. The run's span is the union
    // over its lines.
    Extensao extensao(const TextRun& run) {
        const FontSpec& spec = m_document.font(run);
        const QFontMetricsF& metrics =
            m_fonts.metrics(m_fonts.indexOf({spec.family, spec.pointSize, spec.bold, spec.italic}));
        const QStringList linhas = run.text.split(u'\n');
        // The extremes start crossed so the first line sets both; if no line has ink they stay
        // crossed, which the test below catches.
        Micrometres left = std::numeric_limits<Micrometres>::max();
        Micrometres right = std::numeric_limits<Micrometres>::min();
        for (const QString& linha : linhas) {
            if (linha.trimmed().isEmpty())
                continue;
            const Micrometres avanco =
                FontTable::fromReferencePixels(metrics.horizontalAdvance(linha));
            const QRectF tinta = metrics.tightBoundingRect(linha);
            Micrometres origem = run.box.left;
            if (run.align == HAlign::Right)
                origem = run.box.right() - avanco;
            else if (run.align == HAlign::Center)
                origem = run.box.left + (run.box.width - avanco) / 2;
            left = std::min(left, origem + FontTable::fromReferencePixels(tinta.left()));
            right = std::max(right, origem + FontTable::fromReferencePixels(tinta.right()));
        }
        // Empty or all-blank text gives a zero-size box at the box's corner; its zero width makes
        // cruzam false and textosCortados skip it.
        if (left > right)
            return {{run.box.left, run.box.top, 0, 0}, &run};
        // Height counts every line, blank ones included, from the box's top rather than the ink's
        // top.
        return {{left, run.box.top, right - left, Micrometres(linhas.size()) * spec.lineHeight},
                &run};
    }

private:
    const Document& m_document;
    FontTable m_fonts;
};

// The part of a that lies inside limite; disjoint boxes give zero width or height instead of a
// negative one.
Box dentro(const Box& a, const Box& limite) {
    const Micrometres left = std::max(a.left, limite.left);
    const Micrometres top = std::max(a.top, limite.top);
    const Micrometres right = std::min(a.right(), limite.right());
    const Micrometres bottom = std::min(a.bottom(), limite.bottom());
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Edges that only touch do not cross, because every comparison is strict; a zero-width box never
// crosses anything.
bool cruzam(const Box& a, const Box& b) {
    return a.width > 0 && b.width > 0 && a.left < b.right() && b.left < a.right() &&
           a.top < b.bottom() && b.top < a.bottom();
}

std::string descreve(const TextRun& run) {
    return QStringLiteral("\"%1\" at %2,%3")
        .arg(run.text)
        .arg(run.box.left / 1000.0, 0, 'f', 3)
        .arg(run.box.top / 1000.0, 0, 'f', 3)
        .toStdString();
}

// A line may reach a little below its box: the box holds the text, its leading need not fit.
constexpr Micrometres folgaVertical = 300;
// A glyph's ink may stand out of its box by less than a tenth of a millimetre (the curve of a
// bold "a" at a cell's edge): no reader sees that much cut off.
constexpr Micrometres folgaHorizontal = 100;

} // namespace

// A clipped run counts as cut when its ink starts more than 0.1 mm left of its box, ends more than
// 0.1 mm right of it, or goes more than 0.3 mm below it. With a box at 10000 and ink at 9850, 9850
// < 9900 reports the run.
std::vector<std::string> textosCortados(const Document& document, int pageIndex) {
    Medidor medidor(document);
    std::vector<std::string> cortados;
    for (const TextRun& run : document.page(pageIndex).texts) {
        if (!run.clipped)
            continue;
        const Box tinta = medidor.extensao(run).tinta;
        if (tinta.width > 0 && (tinta.left < run.box.left - folgaHorizontal ||
                                tinta.right() > run.box.right() + folgaHorizontal ||
                                tinta.bottom() > run.box.bottom() + folgaVertical))
            cortados.push_back(descreve(run));
    }
    return cortados;
}

// Ink of clipped runs is trimmed to their box first, because only the visible part can collide;
// every pair is then compared once, with i before j, so each overlap appears a single time.
std::vector<std::string> textosSobrepostos(const Document& document, int pageIndex) {
    Medidor medidor(document);
    std::vector<Extensao> extensoes;
    for (const TextRun& run : document.page(pageIndex).texts) {
        Extensao e = medidor.extensao(run);
        if (run.clipped)
            e.tinta = dentro(e.tinta, run.box);
        extensoes.push_back(e);
    }
    std::vector<std::string> sobrepostos;
    for (std::size_t i = 0; i < extensoes.size(); ++i) {
        for (std::size_t j = i + 1; j < extensoes.size(); ++j) {
            if (cruzam(extensoes[i].tinta, extensoes[j].tinta))
                sobrepostos.push_back(descreve(*extensoes[i].texto) + " and " +
                                      descreve(*extensoes[j].texto));
        }
    }
    return sobrepostos;
}

void renderizarSePedido(const Document& document, const QString& name) {
    // Unset or empty variable: no folder is made and nothing is drawn.
    const QString pasta = qEnvironmentVariable("R14_RENDER_DIR");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    // Page numbers in the file names start at 1, while page indices start at 0.
    RasterDevice device(document, 150);
    for (int p = 0; p < document.pageCount(); ++p)
        device.draw(document.page(p))
            .save(QDir(pasta).filePath(QStringLiteral("%1-p%2.png").arg(name).arg(p + 1)));
}
