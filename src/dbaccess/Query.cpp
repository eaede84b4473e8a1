/*
 * Keeps SQL as a list of lines. Every edit goes through textChanged, which closes the dataset and
 * rebuilds the parameters from the new text. open and execute close first, then pass the text, the
 * parameters and the current cancellation to the Connection; open activates the table it returns.
 */
#include "Query.h"

#include "Connection.h"

namespace dbaccess {

void Query::setSql(const QStringList& lines) {
    m_lines = lines;
    textChanged();
}

void Query::setText(const QString& text) {
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Empty text gives no lines rather than one empty line. "a\r\nb\rc" gives three lines.
    setSql(text.isEmpty() ? QStringList() : normalised.split(QLatin1Char('\n')));
}

void Query::addLine(const QString& line) {
    m_lines.append(line);
    textChanged();
}

void Query::insertLine(int index, const QString& line) {
    m_lines.insert(index, line);
    textChanged();
}

void Query::removeLine(int index) {
    m_lines.removeAt(index);
    textChanged();
}

void Query::setLine(int index, const QString& line) {
    m_lines[index] = line;
    textChanged();
}

void Query::textChanged() {
    // Closing on every edit means a result held from the old text never stays open under the new
    // one.
    close();
    m_params.rebuild(scanParamNames(text()));
}

void Query::open() {
    close();
    // close runs first, so a query that throws leaves the dataset closed and not showing the old
    // result.
    activate(m_connection->query(text(), m_params, *m_cancellation));
}

qint64 Query::execute() {
    close();
    // execute also drops any result held, although it keeps no table of its own.
    return m_connection->execute(text(), m_params, *m_cancellation);
}

} // namespace dbaccess
