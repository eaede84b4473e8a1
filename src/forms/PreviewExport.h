#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <vector>

namespace forms {

// Writes the export into the file named (a temporary file beside the one the user chose),
// beside the window: it may not touch widgets. It says how far it has got with `say`, ends
// soon once `stop` is set (what it wrote is then thrown away) and throws std::runtime_error
// saying why, in the user's words, when it cannot write (the file's name is added to it).
using ExportWriting =
    std::function<void(const QString& path, const std::function<void(const QString&)>& say,
                       const std::atomic<bool>& stop)>;

// A kind of file the report in a preview can be taken to, besides the PDF the preview writes
// itself: the report's window hands the preview its own (a spreadsheet of its rows), so the
// preview knows nothing of any report.
struct PreviewExport {
    QString caption; // in the "Exporta" button's menu
    QString filter;  // in the file dialog: "Planilha Excel (*.xlsx)"
    QString suffix;  // added to a name typed without it
    // On the window's thread once the file is chosen: reads what the export needs from the
    // report's window, and answers the writing.
    std::function<ExportWriting()> prepare;
};

using PreviewExports = std::vector<PreviewExport>;

} // namespace forms
