#pragma once

#include "PdfLines.h"
#include "reportengine/page/PageModel.h"
#include "reportengine/render/TextPlacement.h"

#include <QByteArray>
#include <QPointF>
#include <optional>
#include <string>

namespace reportengine::pdf {

class PdfFont;
class PdfResources;

// The drawing of a page in PDF's operators, in paint order: texts as glyphs of the embedded
// fonts placed where the engine shaped them, rectangles and lines as vectors, pictures as
// the shared images. Lengths are written in µm, as the page model holds them, under one
// transformation to PDF's points with the page's top-left corner as origin.
class PdfPageContent {
public:
    PdfPageContent(const Document& document, PdfResources& resources);

    QByteArray draw(const Page& page);

private:
    // What the operators last set, so that a page of black texts sets black once.
    struct State {
        QRgb fill = 0xff000000;
        QRgb stroke = 0xff000000;
        Micrometres lineWidth = -1;
        const PdfFont* font = nullptr;
        double fontSize = 0;
    };

    void text(const TextRun& run);
    void show(const PdfGlyphs& glyphs, QPointF origin);
    void moveText(double x, double y);
    void endText();
    void rect(const Rect& rect);
    void line(const Line& line);
    void image(const Image& image);
    void box(const Box& box);
    void colour(QRgb colour);
    void fill(QRgb colour);
    void stroke(QRgb colour, Micrometres width);
    void number(double value);
    void integer(qint64 value);

    const Document& m_document;
    PdfResources& m_resources;
    PdfLines m_lines;
    TextPlacement<PdfLines> m_placement;
    std::string m_out;                  // appended to a few bytes at a time, millions of times
    std::optional<QPointF> m_textStart; // where the open text object's last line began
    State m_state;
};

} // namespace reportengine::pdf
