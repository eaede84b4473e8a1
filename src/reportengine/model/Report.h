#pragma once

#include "Band.h"
#include "Group.h"

#include <QLocale>
#include <functional>
#include <memory>
#include <vector>

namespace reportengine {

// A banded report: page, bands and groups (outermost first). Bands span the printable width.
//
//     Report report;
//     Group& day = report.addGroup("day", "SHIPPED_ON");
//     day.setNewPage(true);
//     auto* weight = day.footer().add<Calc>("dayWeight");
//     weight->setDataField("WEIGHT");
//     weight->setResetGroup(&day);
//     report.detail().add<DataText>("weight")->setDataField("WEIGHT");
//     Document pages = paginate(report, dataSet);   // reportengine/layout/Paginator.h
class Report {
public:
    Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    // A4 portrait with margins of 6.35 mm unless set otherwise.
    Micrometres pageWidth() const { return m_pageWidth; }
    Micrometres pageHeight() const { return m_pageHeight; }
    void setPageSize(Micrometres width, Micrometres height);
    const Box& printableArea() const { return m_printable; }
    void setMargins(Micrometres left, Micrometres top, Micrometres right, Micrometres bottom);

    const QString& documentName() const { return m_documentName; }
    void setDocumentName(const QString& name) { m_documentName = name; }
    // Separators of numbers printed with a display format.
    const QLocale& locale() const { return m_locale; }
    void setLocale(const QLocale& locale) { m_locale = locale; }

    Band& pageHeader() { return m_pageHeader; }
    Band& title() { return m_title; }
    Band& detail() { return m_detail; }
    Band& summary() { return m_summary; }
    Band& pageFooter() { return m_pageFooter; }
    const Band& pageHeader() const { return m_pageHeader; }
    const Band& title() const { return m_title; }
    const Band& detail() const { return m_detail; }
    const Band& summary() const { return m_summary; }
    const Band& pageFooter() const { return m_pageFooter; }

    Group& addGroup(const QString& name, const QString& breakField);
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }

    // Every band of the report, in printing order, group bands outermost first.
    std::vector<Band*> bands();
    // An element of any band of the report, sub-reports included.
    Element* findElement(const QString& name);

    // Runs once at the start of every print job, before the data is read.
    std::function<void()> beforePrint;

private:
    void resizeBands();

    Micrometres m_pageWidth = 210000;
    Micrometres m_pageHeight = 297000;
    Box m_printable{6350, 6350, 197300, 284300};
    QString m_documentName = QStringLiteral("Report");
    QLocale m_locale;
    Band m_pageHeader{Band::Kind::PageHeader, QStringLiteral("PageHeader")};
    Band m_title{Band::Kind::Title, QStringLiteral("Title")};
    Band m_detail{Band::Kind::Detail, QStringLiteral("Detail")};
    Band m_summary{Band::Kind::Summary, QStringLiteral("Summary")};
    Band m_pageFooter{Band::Kind::PageFooter, QStringLiteral("PageFooter")};
    std::vector<std::unique_ptr<Group>> m_groups;
};

} // namespace reportengine
