#pragma once

#include "Cancellation.h"
#include "DataSet.h"
#include "Params.h"

#include <QStringList>
#include <memory>

namespace dbaccess {

class Connection;

// A statement on a connection. Its text is a list of lines; every change of the text
// rebuilds the parameter list, keeping the values of the names that remain.
class Query : public DataSet {
public:
    explicit Query(Connection& connection) : m_connection(&connection) {}

    Connection& connection() const { return *m_connection; }

    const QStringList& sql() const { return m_lines; }
    QString text() const { return m_lines.join('\n'); }
    void setSql(const QStringList& lines);
    void setText(const QString& text);
    void clearSql() { setSql({}); }
    void addLine(const QString& line);
    void insertLine(int index, const QString& line);
    void removeLine(int index);
    void setLine(int index, const QString& line);

    Params& params() { return m_params; }
    const Params& params() const { return m_params; }
    Param& paramByName(const QString& name) { return m_params.byName(name); }

    // Runs the select statement and holds its whole result.
    void open();
    // Runs a statement or anonymous block; returns the rows changed, if known.
    qint64 execute();

    // The query's statements run under `cancellation` from now on: cancelling it, from any
    // thread, stops the one running and fails those started later. A piece of work that may
    // be stopped (a report run) gives its queries a fresh one each time it starts.
    void setCancellation(std::shared_ptr<Cancellation> cancellation) {
        m_cancellation = std::move(cancellation);
    }

private:
    void textChanged();

    Connection* m_connection;
    QStringList m_lines;
    Params m_params;
    std::shared_ptr<Cancellation> m_cancellation = std::make_shared<Cancellation>();
};

} // namespace dbaccess
