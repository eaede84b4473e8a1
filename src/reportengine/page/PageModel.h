#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The printed result of a report: a document of pages, each a list of primitives in paint
// order. Every length is an integer of thousandths of a millimetre (µm) measured from the
// top-left corner of the paper, so a page model draws the same on screen, PDF and paper.
// Plain data only: a month of shipments makes millions of primitives, so fonts are shared
// through an index into the document's font table and texts share their QString data.
namespace reportengine {

using Micrometres = std::int32_t;

struct Point {
    Micrometres x = 0;
    Micrometres y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Box {
    Micrometres left = 0;
    Micrometres top = 0;
    Micrometres width = 0;
    Micrometres height = 0;
    Micrometres right() const { return left + width; }
    Micrometres bottom() const { return top + height; }
    friend bool operator==(const Box&, const Box&) = default;
};

enum class HAlign : std::uint8_t { Left, Center, Right };

// One font of the document. The metrics were measured once on the engine's fixed reference
// resolution; devices place lines with them so every device breaks and stacks lines alike.
struct FontSpec {
    QString family; // already resolved: "Liberation Sans" where Arial is absent
    double pointSize = 8;
    bool bold = false;
    bool italic = false;
    Micrometres ascent = 0;     // top of a line to its baseline
    Micrometres lineHeight = 0; // distance between the tops of two successive lines
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// A text already broken into lines: `text` holds the lines separated by '\n' (an empty
// line is kept as an empty line). Line i has its top at box.top + i × font lineHeight and
// is aligned horizontally inside the box.
struct TextRun {
    Box box;
    QString text;
    QRgb colour = 0xff000000;
    std::uint16_t font = 0; // index into Document::fonts
    HAlign align = HAlign::Left;
    bool clipped = true; // drawn clipped to its box (auto-sized texts are not)
};

// A rectangle; a zero alpha means no fill or no border.
struct Rect {
    Box box;
    QRgb fill = 0;
    QRgb border = 0;
    Micrometres borderWidth = 0;
};

struct Line {
    Point from;
    Point to;
    Micrometres width = 265; // 0.75 pt
    QRgb colour = 0xff000000;
};

// A picture already scaled and centred: drawn stretched into `target`.
struct Image {
    Box target;
    QImage image;
};

enum class PrimitiveKind : std::uint8_t { Text, Rect, Line, Image };

// One step of the paint order: which list and which entry of it, packed in four bytes
// (a report of 360,000 records paints millions of them).
struct PaintItem {
    PaintItem() : PaintItem(PrimitiveKind::Text, 0) {}
    PaintItem(PrimitiveKind kind, std::uint32_t index) : kind(kind), index(index) {}
    PrimitiveKind kind : 2;
    std::uint32_t index : 30;
};
static_assert(sizeof(PaintItem) == 4);

struct Page {
    int number = 1; // counted from 1
    std::vector<TextRun> texts;
    std::vector<Rect> rects;
    std::vector<Line> lines;
    std::vector<Image> images;
    std::vector<PaintItem> paintOrder; // later items paint over earlier ones
};

struct Document {
    Micrometres pageWidth = 210000; // A4 portrait
    Micrometres pageHeight = 297000;
    QString name = QStringLiteral("Report");
    std::vector<FontSpec> fonts;
    // A finished page is shared, never copied: a preview shows the pages done so far while
    // the paginator's document holds them too.
    std::vector<std::shared_ptr<const Page>> pages;

    int pageCount() const { return int(pages.size()); }
    const Page& page(int index) const { return *pages.at(index); }
    const FontSpec& font(const TextRun& run) const { return fonts.at(run.font); }
};

} // namespace reportengine
