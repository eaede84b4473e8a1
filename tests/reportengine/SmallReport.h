#pragma once

#include "RowsDataSet.h"
#include "reportengine/model/Calc.h"
#include "reportengine/model/Report.h"
#include "reportengine/model/SystemVariable.h"
#include "reportengine/model/TextElement.h"
#include "reportengine/page/PageDump.h"
#include "reportengine/page/PageModel.h"

#include <QStringList>
#include <ostream>

// Readable failures: texts print as text, not as arrays of UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace reportengine::testing {

// Small reports on small pages (100 × 60 mm, no margins, so positions read as on the
// paper), with texts whose boxes, not their measured widths, show in the dumps.
void useSmallPage(Report& report, Micrometres height = 60000);

template <class T>
T* addText(Band& band, const QString& name, Micrometres left, Micrometres top, Micrometres width,
           Micrometres height = 4000) {
    T* text = band.add<T>(name);
    text->setGeometry(left, top, width, height);
    text->setFont({QStringLiteral("Arial"), 8, false, false});
    return text;
}

Label* addLabel(Band& band, const QString& caption, Micrometres left, Micrometres top,
                Micrometres width = 20000, Micrometres height = 4000);
DataText* addField(Band& band, const QString& field, Micrometres left, Micrometres top,
                   Micrometres width = 20000, Micrometres height = 4000);

// Page header "H" (10 mm) and page footer "Página N de M" (5 mm).
void addPageBands(Report& report);

// The report paginated over `data`, dumped; the printing time is fixed.
QStringList paginated(Report& report, dbaccess::DataSet& data);
Document paginatedDocument(Report& report, dbaccess::DataSet& data);
// Only the lines of one primitive kind ("text", "rect", "line", "image").
QStringList only(const QString& kind, const QStringList& dump);
// Each text of the dump as "p<page> <text>@<top>": where things went, nothing else.
QStringList textTops(const QStringList& dump);
// Only the lines of page n.
QStringList page(int number, const QStringList& dump);

} // namespace reportengine::testing
