/*
 * Helpers that keep the report tests short. They set a small page with zero margins and a fixed
 * locale, and add labels, data fields and page bands. They paginate at a fixed print time and dump
 * the document, then narrow the dump lines by kind, by page or to text@top.
 */
#include "SmallReport.h"

#include "reportengine/devices/TestApplication.h"
#include "reportengine/layout/Paginator.h"

namespace reportengine::testing {

void useSmallPage(Report& report, Micrometres height) {
    report.setPageSize(100000, height);
    report.setMargins(0, 0, 0, 0);
    // Brazilian Portuguese gives the page number its "Página … de …" wording and the local number
    // format.
    report.setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

Label* addLabel(Band& band, const QString& caption, Micrometres left, Micrometres top,
                Micrometres width, Micrometres height) {
    // The caption doubles as the element's name, so tests can find an element by the text it
    // prints.
    Label* label = addText<Label>(band, caption, left, top, width, height);
    label->setCaption(caption);
    return label;
}

DataText* addField(Band& band, const QString& field, Micrometres left, Micrometres top,
                   Micrometres width, Micrometres height) {
    DataText* text = addText<DataText>(band, field, left, top, width, height);
    text->setDataField(field);
    return text;
}

void addPageBands(Report& report) {
    report.pageHeader().setHeight(10000);
    addLabel(report.pageHeader(), "H", 0, 0);
    report.pageFooter().setHeight(5000);
    addText<SystemVariable>(report.pageFooter(), "page", 60000, 0, 40000)
        ->setAlignment(HAlign::Right);
}

Document paginatedDocument(Report& report, dbaccess::DataSet& data) {
    requireApplication();
    PaginateOptions options;
    // A fixed print time makes printed dates and times the same on every run.
    options.printedAt = QDateTime(QDate(2024, 3, 5), QTime(14, 30));
    return paginate(report, data, options);
}

QStringList paginated(Report& report, dbaccess::DataSet& data) {
    return dumpDocument(paginatedDocument(report, data));
}

QStringList only(const QString& kind, const QStringList& dump) {
    // Spaces on both sides match the kind word after the page prefix, not a longer word that
    // merely contains it.
    const QString marker = u' ' + kind + u' ';
    QStringList lines;
    for (const QString& line : dump) {
        if (line.contains(marker))
            lines << line;
    }
    return lines;
}

QStringList textTops(const QStringList& dump) {
    QStringList tops;
    for (const QString& line : only("text", dump)) {
        const QString position = line.section(u' ', 2, 2);
        tops << line.section(u' ', 0, 0) + u' ' + line.section(u'"', 1, 1) + u'@' +
                    position.section(u',', 1, 1);
    }
    return tops;
}

QStringList page(int number, const QStringList& dump) {
    // The trailing space keeps page 1 from matching lines of page 10.
    const QString prefix = u'p' + QString::number(number) + u' ';
    QStringList lines;
    for (const QString& line : dump) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

} // namespace reportengine::testing
