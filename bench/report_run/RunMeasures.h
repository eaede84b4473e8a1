#pragma once

#include <QDate>
#include <QString>
#include <optional>

// One run of the report on the demo plant: every quarter of its lines' first line, either
// all of them (the month) or those loaded on one day.
struct RunCase {
    QString connectionText;
    std::optional<QDate> loadingDay; // empty: the whole month
};

// Seconds from the start of what is measured: to the first page and to the end.
struct Timing {
    double first = 0;
    double last = 0;
    int rows = 0;
    int pages = 0;
};

// The queries alone, bound as the run binds them and read into in-memory datasets: `first`
// when the report query is read, `last` when the legend query is read too.
Timing measureQuery(const RunCase& run);
// The report engine alone over the same rows, read beforehand: the pages of the report with
// its legend, no database work on the clock; with `pdf`, until the PDF file is written too.
Timing measureEngine(const RunCase& run, const QString& pdf = QString());
// "Visualiza" in the report window: from the click to the first page on screen and to the
// last page made.
Timing measurePreview(const RunCase& run);
// "Imprime" to a PDF file: from the click to the file written (the printer's dialog answered
// at once, as a user who picks a PDF file).
Timing measurePdf(const RunCase& run, const QString& pdf);
// The find bar of the preview, once the pages are made: `first` from a SISBOV typed whole to
// the place found shown (the pages' texts folded for the search on the way), `last` for a
// second SISBOV, on the texts already folded.
Timing measureFind(const RunCase& run);
// "Exporta", "Planilha Excel (.xlsx)" in the preview, once the pages are made: from the file
// named in the dialog to the workbook written.
Timing measureXlsx(const RunCase& run, const QString& xlsx);
