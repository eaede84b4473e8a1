/*
 * Keeps a statement's parameter list and scans SQL text for ":NAME" markers. findParamMarkers
 * walks the text once, skipping quoted strings, quoted names and comments. scanParamNames reduces
 * the markers to one name each without regard to case, and rebuild reshapes the list to those
 * names, copying old Param objects so their values and types survive.
 */
#include "Params.h"

#include "DbError.h"

namespace dbaccess {

Param* Params::find(const QString& name) {
    for (Param& param : m_params) {
        if (param.name().compare(name, Qt::CaseInsensitive) == 0)
            return &param;
    }
    return nullptr;
}

const Param* Params::find(const QString& name) const {
    // The const overload reuses the non-const search, which changes nothing.
    return const_cast<Params*>(this)->find(name);
}

Param& Params::byName(const QString& name) {
    if (Param* param = find(name))
        return *param;
    throw DbError(QStringLiteral("Parâmetro '%1' não encontrado").arg(name));
}

void Params::rebuild(const QStringList& names) {
    // The new list is built apart and swapped in at the end, so find below still searches the old
    // list. If a name repeats in `names`, each entry gets its own copy.
    std::vector<Param> rebuilt;
    rebuilt.reserve(size_t(names.size()));
    for (const QString& name : names) {
        if (const Param* old = find(name))
            rebuilt.push_back(*old);
        else
            rebuilt.emplace_back(name);
    }
    m_params = std::move(rebuilt);
}

namespace {

bool isNameChar(QChar c) {
    // '$' and '#' count as name characters, so ":a$b" is one marker named "a$b".
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') ||
           c == QLatin1Char('#');
}

// Index just past a quoted run starting at `from` (which holds the quote).
qsizetype skipQuoted(const QString& sql, qsizetype from, QChar quote) {
    qsizetype i = from + 1;
    while (i < sql.size()) {
        if (sql.at(i) == quote) {
            // A doubled quote is an escaped quote: in 'it''s' the run ends after the last quote,
            // not at the pair.
            if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // An unterminated run returns the text's size, so the rest of the text is skipped.
    return i;
}

} // namespace

QVector<ParamMarker> findParamMarkers(const QString& sql) {
    QVector<ParamMarker> markers;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            i = skipQuoted(sql, i, c);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
            // A line comment ends at the newline, which is then scanned normally; with no newline,
            // the rest of the text is comment.
            i = end < 0 ? n : end;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            // An unterminated block comment takes the rest of the text.
            i = end < 0 ? n : end + 2;
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(sql.at(i + 1)) &&
                   (i == 0 || !isNameChar(sql.at(i - 1)))) {
            // A colon right after a name character is no marker ("a:b"), and ":=" is none because
            // '=' is no name character. In "where id = :id" the marker is at position 11, length
            // 3, name "id".
            qsizetype end = i + 1;
            while (end < n && isNameChar(sql.at(end)))
                ++end;
            markers.append({i, end - i, sql.mid(i + 1, end - i - 1)});
            i = end;
        } else {
            ++i;
        }
    }
    return markers;
}

QStringList scanParamNames(const QString& sql) {
    QStringList names;
    for (const ParamMarker& marker : findParamMarkers(sql)) {
        // ":A, :b, :a" gives "A" and "b": the first spelling of a name is kept.
        if (!names.contains(marker.name, Qt::CaseInsensitive))
            names.append(marker.name);
    }
    return names;
}

} // namespace dbaccess
