#include "LookupQueryText.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace lookup {

namespace {

int lastLineHolding(const QStringList& lines, const QString& marker) {
    for (int i = int(lines.size()) - 1; i >= 0; --i)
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
    const int where = lastLineHolding(lines, whereMarker());
    const int orderBy = lastLineHolding(lines, orderByMarker());
    lines.remove(where, orderBy - where);
    lines.insert(where, whereMarker());
    lines.insert(where + 1, condition);
}

void setOrdering(QStringList& lines, const QString& ordering) {
    const int orderBy = lastLineHolding(lines, orderByMarker());
    lines.resize(orderBy);
    lines << orderByMarker() << ordering;
}

} // namespace lookup
