#pragma once

#include "Band.h"

namespace dbaccess {
class DataSet;
}

namespace reportengine {

// A report inside a band, over a second data set, with its own title band once at its
// start, detail band once per record and summary band once at its end. Its height is that
// of what it prints; elements placed relative to it move with its growth.
class SubReport : public Element {
public:
    explicit SubReport(QString name);

    Band& title() { return m_title; }
    const Band& title() const { return m_title; }
    Band& detail() { return m_detail; }
    const Band& detail() const { return m_detail; }
    Band& summary() { return m_summary; }
    const Band& summary() const { return m_summary; }

    // Read when the sub-report prints, so a before-print event may still open it.
    dbaccess::DataSet* dataSet() const { return m_dataSet; }
    void setDataSet(dbaccess::DataSet* dataSet) { m_dataSet = dataSet; }

    // Printed whole on one page when it fits on a page.
    bool keepTogether() const { return m_keepTogether; }
    void setKeepTogether(bool keep) { m_keepTogether = keep; }

private:
    Band m_title;
    Band m_detail;
    Band m_summary;
    dbaccess::DataSet* m_dataSet = nullptr;
    bool m_keepTogether = false;
};

} // namespace reportengine
