#pragma once

#include "Band.h"

namespace reportengine {

// Records with the same value of the break field, between a header and a footer band.
// A break of an outer group also breaks every inner one.
class Group {
public:
    Group(QString name, QString breakField);

    const QString& name() const { return m_name; }
    const QString& breakField() const { return m_breakField; }
    Band& header() { return m_header; }
    const Band& header() const { return m_header; }
    Band& footer() { return m_footer; }
    const Band& footer() const { return m_footer; }

    // A group that fits in the rest of the page is not split: it starts on a new page.
    bool keepTogether() const { return m_keepTogether; }
    void setKeepTogether(bool keep) { m_keepTogether = keep; }
    // Every group after the report's first starts on a new page.
    bool newPage() const { return m_newPage; }
    void setNewPage(bool newPage) { m_newPage = newPage; }
    // A group continuing on a new page prints its header again at the top of that page.
    bool reprintHeader() const { return m_reprintHeader; }
    void setReprintHeader(bool reprint) { m_reprintHeader = reprint; }

private:
    QString m_name;
    QString m_breakField;
    Band m_header;
    Band m_footer;
    bool m_keepTogether = false;
    bool m_newPage = false;
    bool m_reprintHeader = true;
};

} // namespace reportengine
