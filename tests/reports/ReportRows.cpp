/*
 * Opens the report, legend and plain queries for tests and turns their rows into strings to
 * compare. Each open function starts from withText, which clears the parameters and sets the saved
 * text; the report and legend then bind through the run's preparation routines before opening.
 * rowsOf and recordOf format values under the C locale while they run, so numbers use a dot
 * whatever the test program's locale.
 */
#include "ReportRows.h"

#include "dbaccess/Query.h"
#include "reports/R14Queries.h"

#include <QLocale>

namespace {

// Rows are written with "." for decimals whatever the locale of the test program.
class PlainNumbers {
public:
    // m_saved is default-constructed before this body runs, so it holds the previous default; the
    // destructor restores it, so the change lasts exactly as long as the object.
    PlainNumbers() { QLocale::setDefault(QLocale::c()); }
    ~PlainNumbers() { QLocale::setDefault(m_saved); }
    PlainNumbers(const PlainNumbers&) = delete;
    PlainNumbers& operator=(const PlainNumbers&) = delete;

private:
    QLocale m_saved;
};

std::string shown(const dbaccess::Field& field) {
    // Null is told apart from an empty string, which would show as nothing.
    return field.isNull() ? std::string("null") : field.asString().toStdString();
}

std::unique_ptr<dbaccess::Query> withText(dbaccess::Connection& connection,
                                          const QStringList& savedText) {
    auto query = std::make_unique<dbaccess::Query>(connection);
    // Parameters are cleared before the saved text goes back, in the run's order.
    query->params().clear();
    query->setSql(savedText);
    return query;
}

} // namespace

std::unique_ptr<dbaccess::Query> openRelatorio(dbaccess::Connection& connection,
                                               const TFiltroMapeamento& filtro) {
    auto query = withText(connection, R14Queries::Q_Relatorio());
    PrepararQRelatorio(*query, filtro);
    query->open();
    return query;
}

std::unique_ptr<dbaccess::Query> openLegenda(dbaccess::Connection& connection,
                                             const TFiltroMapeamento& filtro) {
    auto query = withText(connection, R14Queries::Q_Legenda());
    PrepararQLegenda(*query, filtro);
    query->open();
    return query;
}

std::unique_ptr<dbaccess::Query> openPlain(dbaccess::Connection& connection,
                                           const QStringList& sql) {
    auto query = withText(connection, sql);
    query->open();
    return query;
}

std::vector<std::string> rowsOf(dbaccess::Query& query,
                                std::initializer_list<const char*> columns) {
    const PlainNumbers plain;
    std::vector<std::string> rows;
    // Starts from the first row whatever the current position, so it can be called again; it
    // leaves the query at eof.
    for (query.first(); !query.eof(); query.next()) {
        std::string row;
        for (const char* column : columns) {
            if (!row.empty())
                row += " | ";
            row += shown(query.fieldByName(QString::fromUtf8(column)));
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<std::string> recordOf(dbaccess::Query& query) {
    const PlainNumbers plain;
    std::vector<std::string> record;
    // Reads the current row only, in field order.
    for (int i = 0; i < query.fieldCount(); ++i) {
        const dbaccess::Field field = query.field(i);
        record.push_back(field.fieldName().toStdString() + "=" + shown(field));
    }
    return record;
}
