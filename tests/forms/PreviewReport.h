#pragma once

#include "dbaccess/DataSet.h"
#include "reportengine/model/Report.h"

#include <QStringList>

namespace forms::testing {

// A plain engine report on A4 pages: a page header, one detail line per record ("Linha 7"),
// and the page footer "Página N de M", over as many records as fill `pages` pages.
class PreviewReport {
public:
    static constexpr int LinesPerPage = 13;

    explicit PreviewReport(int pages);
    // One detail line per text, in order.
    explicit PreviewReport(const QStringList& lines);

    reportengine::Report report;
    dbaccess::DataSet& data() { return m_lines; }

private:
    class Lines : public dbaccess::DataSet {
    public:
        explicit Lines(const QStringList& lines);
    };

    Lines m_lines;
};

} // namespace forms::testing
