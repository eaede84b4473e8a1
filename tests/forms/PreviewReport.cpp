/*
 * Builds the engine report and the data used by the preview tests. The page header holds a label,
 * the detail band holds one text bound to the LINHA field, and the page footer holds a
 * right-aligned system variable. The data is an in-memory table with one text row per line,
 * activated on the PreviewReport's Lines member.
 */
#include "PreviewReport.h"

#include "reportengine/model/SystemVariable.h"
#include "reportengine/model/TextElement.h"

namespace forms::testing {

namespace {

using namespace reportengine;

// Detail lines of 20 mm: 13 fit between the header and the footer of an A4 page.
constexpr Micrometres LineHeight = 20000;

template <class T> T* addText(Band& band, const QString& name, Micrometres left, Micrometres top) {
    T* text = band.add<T>(name);
    // Every text is 80 mm wide and 6 mm high, set in Arial 12 with no bold or italic.
    text->setGeometry(left, top, 80000, 6000);
    text->setFont({QStringLiteral("Arial"), 12, false, false});
    return text;
}

void buildReport(Report& report) {
    report.pageHeader().setHeight(10000);
    addText<Label>(report.pageHeader(), QStringLiteral("title"), 0, 0)
        ->setCaption(QStringLiteral("Mapa de teste"));
    report.detail().setHeight(LineHeight);
    addText<DataText>(report.detail(), QStringLiteral("line"), 0, 0)
        ->setDataField(QStringLiteral("LINHA"));
    report.pageFooter().setHeight(5000);
    addText<SystemVariable>(report.pageFooter(), QStringLiteral("page"), 110000, 0)
        ->setAlignment(HAlign::Right);
}

QStringList numberedLines(int count) {
    QStringList lines;
    // Numbering starts at 1; a count of zero or less gives an empty list.
    for (int line = 1; line <= count; ++line)
        lines << QStringLiteral("Linha %1").arg(line);
    return lines;
}

} // namespace

PreviewReport::Lines::Lines(const QStringList& lines) {
    dbaccess::Table table({{QStringLiteral("LINHA"), dbaccess::DataType::Text, 40}});
    for (const QString& line : lines)
        table.setValue(table.appendRow(), 0, line);
    activate(std::move(table));
}

// One full page of 13 lines for each page but the last, plus one line that starts that last page.
// For 3 pages that is 27 lines, with "Linha 27" alone on page 3.
PreviewReport::PreviewReport(int pages)
    : PreviewReport(numberedLines(LinesPerPage * (pages - 1) + 1)) {}

PreviewReport::PreviewReport(const QStringList& lines) : m_lines(lines) {
    buildReport(report);
}

} // namespace forms::testing
