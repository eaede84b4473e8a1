/*
 * Builds the delivery-grouped quarter report into a given Report. It has a page header with the
 * title, headings and a rule, a page footer with the print stamp and page numbering, and one group
 * on the delivery field with a count-and-weight footer. It also has a ten-cell detail band and a
 * summary with grand totals. Positions are written in points and pt converts them to micrometres.
 * The Columns table drives both headings and detail cells, so the two line up.
 */
#include "GroupedReport.h"

#include "reportengine/model/Calc.h"
#include "reportengine/model/LineElement.h"
#include "reportengine/model/Report.h"
#include "reportengine/model/SystemVariable.h"
#include "reportengine/model/TextElement.h"

#include <array>

namespace bench {

using namespace reportengine;

namespace {

// The peers lay the page out in points.
Micrometres pt(double points) {
    // There are 25400 µm per inch over 72 pt per inch, so 28 pt is 9877.78 µm, and the added 0.5
    // rounds the result.
    return Micrometres(points * 25400.0 / 72 + 0.5);
}

struct Column {
    const char* field;
    const char* title;
    double width;
};

// The order is left to right on the page, and the widths in points sum to 505 of the 539-point
// body.
constexpr std::array<Column, 10> Columns = {{{"date", "Date", 42},
                                             {"delivery", "Delivery", 48},
                                             {"carcass", "Carcass", 34},
                                             {"quarter", "Qtr", 22},
                                             {"grade", "Grade", 24},
                                             {"category", "Cat", 22},
                                             {"supplier", "Supplier", 105},
                                             {"lot", "Lot", 46},
                                             {"weight", "Weight kg", 42},
                                             {"customer", "Customer", 120}}};
// This is the index of the weight entry in Columns; it and WeightLeft must follow any reordering
// of the table.
constexpr int WeightColumn = 8;
constexpr double BodyWidth = 539;
// This is the sum of the eight widths before weight, 343 pt, so the totals can be placed under the
// weight column.
constexpr double WeightLeft = 42 + 48 + 34 + 22 + 24 + 22 + 105 + 46;
const QString WeightFormat = QStringLiteral("0.00");

FontDefinition font(double size, bool bold) {
    FontDefinition definition;
    definition.pointSize = size;
    definition.bold = bold;
    return definition;
}

template <class T>
T* place(Band& band, const QString& name, double left, double top, double width, double height,
         const FontDefinition& look, HAlign align = HAlign::Left) {
    T* element = band.add<T>(name);
    element->setGeometry(pt(left), pt(top), pt(width), pt(height));
    element->setFont(look);
    element->setAlignment(align);
    return element;
}

Label* label(Band& band, const QString& caption, double left, double top, double width,
             double height, const FontDefinition& look, HAlign align = HAlign::Left) {
    // The prefixes keep a heading and a data cell for the same word apart, as in "Label Delivery"
    // and "Data delivery".
    Label* element = place<Label>(band, QStringLiteral("Label ") + caption, left, top, width,
                                  height, look, align);
    element->setCaption(caption);
    return element;
}

DataText* data(Band& band, const QString& field, double left, double top, double width,
               double height, const FontDefinition& look, HAlign align = HAlign::Left) {
    DataText* element = place<DataText>(band, QStringLiteral("Data ") + field, left, top, width,
                                        height, look, align);
    element->setDataField(field);
    return element;
}

Calc* calc(Band& band, const QString& name, Calc::Function function, const Group* group,
           double left, double top, double width, double height, const FontDefinition& look,
           HAlign align = HAlign::Left) {
    Calc* element = place<Calc>(band, name, left, top, width, height, look, align);
    element->setFunction(function);
    // Sum totals the weight field with two decimals, and any other function, Count here, works on
    // the carcass field.
    element->setDataField(function == Calc::Function::Sum ? QStringLiteral("weight")
                                                          : QStringLiteral("carcass"));
    element->setResetGroup(group);
    if (function == Calc::Function::Sum)
        element->setDisplayFormat(WeightFormat);
    return element;
}

void rule(Band& band, const QString& name, double top) {
    LineElement* line = band.add<LineElement>(name);
    line->setGeometry(0, pt(top), pt(BodyWidth), pt(1));
    line->setWeightPoints(0.5);
}

// Each element is inset 2 pt on both sides, so a 42 pt column gets a 38 pt box at x + 2. Headings
// sit at 20 pt under the title, and detail cells sit at the band's top.
void columns(Band& band, bool headings) {
    double x = 0;
    for (int index = 0; index < int(Columns.size()); ++index) {
        const Column& column = Columns[index];
        // Only the weight column is right-aligned, in headings and cells alike, so its decimals
        // line up.
        const HAlign align = index == WeightColumn ? HAlign::Right : HAlign::Left;
        if (headings) {
            label(band, QString::fromLatin1(column.title), x + 2, 20, column.width - 4, 10,
                  font(7.5, true), align);
        } else {
            DataText* cell = data(band, QString::fromLatin1(column.field), x + 2, 0,
                                  column.width - 4, 10, font(7.5, false), align);
            if (index == WeightColumn)
                cell->setDisplayFormat(WeightFormat);
        }
        x += column.width;
    }
}

} // namespace

void buildGroupedReport(Report& report) {
    report.setLocale(QLocale::c());
    report.setMargins(pt(28), pt(28), pt(28), pt(28));

    Band& header = report.pageHeader();
    header.setHeight(pt(36));
    label(header, QStringLiteral("Shipped carcass quarters - March 2024"), 0, 0, 400, 14,
          font(11, true));
    columns(header, true);
    rule(header, QStringLiteral("HeaderRule"), 34);

    Band& footer = report.pageFooter();
    footer.setHeight(pt(16));
    label(footer, QStringLiteral("Printed 2024-04-01 06:00"), 0, 4, 200, 10, font(8, false));
    place<SystemVariable>(footer, QStringLiteral("PageNumber"), BodyWidth - 200, 4, 200, 10,
                          font(8, false), HAlign::Right)
        ->setVariable(SystemVariable::Variable::PageNumberOfCount);

    // The group breaks on the delivery field.
    Group& delivery = report.addGroup(QStringLiteral("Delivery"), QStringLiteral("delivery"));
    delivery.header().setHeight(pt(12));
    label(delivery.header(), QStringLiteral("Delivery"), 0, 1, 40, 10, font(8, true));
    data(delivery.header(), QStringLiteral("delivery"), 40, 1, 60, 10, font(8, true));
    label(delivery.header(), QStringLiteral("Customer:"), 110, 1, 50, 10, font(8, true));
    data(delivery.header(), QStringLiteral("customer"), 160, 1, 200, 10, font(8, true));

    report.detail().setHeight(pt(11));
    columns(report.detail(), false);

    Band& groupFooter = delivery.footer();
    groupFooter.setHeight(pt(12));
    rule(groupFooter, QStringLiteral("GroupRule"), 0.5);
    label(groupFooter, QStringLiteral("Quarters:"), 0, 1, 45, 10, font(8, true));
    // This is reset by the delivery group, so it counts one delivery; the summary's totals pass
    // null instead.
    calc(groupFooter, QStringLiteral("GroupCount"), Calc::Function::Count, &delivery, 45, 1, 60, 10,
         font(8, true));
    // It starts at 345 pt and is 38 wide, so it ends at 383 pt, the right edge of the weight cells
    // (343 + 2 + 38).
    calc(groupFooter, QStringLiteral("GroupWeight"), Calc::Function::Sum, &delivery, WeightLeft + 2,
         1, 38, 10, font(8, true), HAlign::Right);

    Band& summary = report.summary();
    summary.setHeight(pt(14));
    label(summary, QStringLiteral("Grand total   quarters:"), 0, 2, 120, 11, font(9, true));
    calc(summary, QStringLiteral("TotalCount"), Calc::Function::Count, nullptr, 120, 2, 60, 11,
         font(9, true));
    // The box runs from 303 pt with width 80, so it also ends at 383 pt and the wider total stays
    // aligned with the weight column.
    calc(summary, QStringLiteral("TotalWeight"), Calc::Function::Sum, nullptr, WeightLeft - 40, 2,
         80, 11, font(9, true), HAlign::Right);
}

} // namespace bench
