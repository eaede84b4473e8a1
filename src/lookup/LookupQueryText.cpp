#include "LookupQueryText.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace lookup {

namespace {

// The last line before `end` that holds the marker.
int lastLineHolding(const QStringList& lines, const QString& marker, qsizetype end) {
    for (int i = int(end) - 1; i >= 0; --i)
        if (lines.at(i).contains(marker))
            return i;
    throw std::logic_error("lookup statement without its marker lines");
}

} // namespace

QString whereMarker() {
    return u"/* Clausula WHERE */"_s;
}

QString orderByMarker() {
    return u"/* Clausula ORDER BY */"_s;
}

QStringList wrappedStatement(const QString& head, const QStringList& statement,
                             const QString& tail) {
    QStringList lines{head};
    lines += statement;
    lines << tail << whereMarker() << orderByMarker();
    return lines;
}

void setSearchCondition(QStringList& lines, const QString& condition) {
    // The ordering may name a column whose name holds the WHERE marker: the search condition
    // is only ever looked for above the ORDER BY marker.
    const int orderBy = lastLineHolding(lines, orderByMarker(), lines.size());
    const int where = lastLineHolding(lines, whereMarker(), orderBy);
    lines.remove(where, orderBy - where);
    lines.insert(where, whereMarker());
    lines.insert(where + 1, condition);
}

void setOrdering(QStringList& lines, const QString& ordering) {
    const int orderBy = lastLineHolding(lines, orderByMarker(), lines.size());
    lines.resize(orderBy);
    lines << orderByMarker() << ordering;
}

} // namespace lookup
