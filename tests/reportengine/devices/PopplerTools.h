#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reads back produced PDFs with poppler's command-line tools (and checks them with qpdf).
namespace reportengine::testing {

// Standard output of the tool; empty when it cannot run or fails.
QString runTool(const QString& program, const QStringList& arguments);

// The text of one page (counted from 1), keeping the physical layout of its lines.
QString pdfPageText(const QString& pdf, int page);

// A field of pdfinfo's answer ("Pages", "Title", "Page size"), trimmed.
QString pdfInfo(const QString& pdf, const QString& field);

// A font as pdffonts lists it: its name and whether it is embedded, and as a subset.
struct PdfFont {
    QString name;
    bool embedded = false;
    bool subset = false;
};
QList<PdfFont> pdfFonts(const QString& pdf);

// What is wrong with the file's structure: qpdf --check's findings and any error pdftotext
// reports while reading every page (it repairs a broken cross-reference table with a
// warning) or pdftoppm while drawing them (a font program it cannot load); empty for a clean
// file.
QString pdfProblems(const QString& pdf);

} // namespace reportengine::testing
