#pragma once

#include "forms/PreviewExport.h"

#include <QString>

class InputFiles;
namespace dbaccess {
class DataSet;
}
namespace reportengine {
struct Document;
}

// The report written where r14-report was asked to, whole or not at all: each file is written
// beside its final name and put in place once complete, so a failure leaves no partial file
// and an earlier file of that name untouched; a replaced file keeps its permissions. Failures
// throw std::runtime_error; a name that is one of the run's inputs throws UsageError.

// One PDF, fonts embedded.
void writePdf(const reportengine::Document& document, const QString& path,
              const InputFiles& inputs);
// One image per page at 150 dpi, PATH with "-1", "-2", ... before its extension. Once they
// are all in place, the pages of an earlier run of that name beyond the last one go.
void writePngPages(const reportengine::Document& document, const QString& path,
                   const InputFiles& inputs);
// The report engine's text dump of every page.
void writeDump(const reportengine::Document& document, const QString& path,
               const InputFiles& inputs);
// The report rows as the run opened them, for a spreadsheet: UTF-8 with a byte-order mark,
// ";" between fields, decimal comma, the record's column names as the header.
void writeCsv(dbaccess::DataSet& rows, const QString& path, const InputFiles& inputs);
// The report's workbook, written by the report window's own writing (see
// TF_RMapeamentoExpedicaoQuartosV8::PrepararPlanilha).
void writeXlsx(const forms::ExportWriting& writing, const QString& path, const InputFiles& inputs);
