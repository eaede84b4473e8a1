/*
 * Scans statement text with skipLiteral, which steps over strings, quoted names and comments, so
 * that '?' markers and the leading keyword are looked for only in code. nameMarkers rewrites the
 * markers as :1, :2 and so on. returnsRows checks whether the code starts with SELECT or WITH, and
 * withoutRolePassword masks a SET ROLE password with a regular expression.
 */
#include "StatementText.h"

#include <QRegularExpression>

namespace oracledouble {

namespace {

// Index just past the string, quoted name or comment that starts at `i`, or `i` itself when
// none starts there.
qsizetype skipLiteral(const QString& sql, qsizetype i) {
    const QChar c = sql.at(i);
    const QChar next = i + 1 < sql.size() ? sql.at(i + 1) : QChar();
    // Example: in 'it''s' the scan stops at the second quote, and the third quote starts a new
    // string, so the whole text is still skipped.
    if (c == u'\'' || c == u'"') {
        // A doubled quote inside is part of the text; the scan goes on past it.
        const qsizetype end = sql.indexOf(c, i + 1);
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == u'-' && next == u'-') {
        // A line comment ends just before its newline, which the caller then copies as ordinary
        // text. Without a newline the comment runs to the end.
        const qsizetype end = sql.indexOf(u'\n', i);
        return end < 0 ? sql.size() : end;
    }
    if (c == u'/' && next == u'*') {
        // An unclosed block comment runs to the end of the text.
        const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    return i;
}

} // namespace

NamedMarkers nameMarkers(const QString& statement) {
    NamedMarkers named;
    qsizetype i = 0;
    while (i < statement.size()) {
        const qsizetype past = skipLiteral(statement, i);
        if (past != i) {
            named.text += QStringView(statement).sliced(i, past - i);
            i = past;
        } else if (statement.at(i) == u'?') {
            // Example: "SELECT ? FROM t WHERE c = '?' AND d = ?" gets ":1" and ":2" with the
            // quoted '?' kept, and count 2.
            named.text += QStringLiteral(":%1").arg(++named.count);
            ++i;
        } else {
            named.text += statement.at(i++);
        }
    }
    return named;
}

bool returnsRows(const QString& statement) {
    qsizetype i = 0;
    while (i < statement.size()) {
        const qsizetype past = skipLiteral(statement, i);
        const QChar c = statement.at(i);
        // Comments are skipped, but a string or a quoted name ends the scan, so a statement that
        // starts with one is not a query.
        if (past != i && c != u'\'' && c != u'"')
            i = past;
        else if (c.isSpace() || c == u'(')
            ++i;
        else
            break;
    }
    static const QRegularExpression query(QStringLiteral(R"((SELECT|WITH)\b)"),
                                          QRegularExpression::CaseInsensitiveOption);
    return query
        .match(statement, i, QRegularExpression::NormalMatch,
               QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

QString withoutRolePassword(const QString& statement) {
    // Matches only a statement that begins with SET ROLE. Group 1 keeps everything up to the
    // password. Group 2 is a double-quoted password, possibly unclosed, or else the next run of
    // non-blanks. Example: a quoted password is recorded as "***" with its quotes.
    static const QRegularExpression password(
        QStringLiteral(R"(^(\s*SET\s+ROLE\s.*?\bIDENTIFIED\s+BY\s+)("[^"]*"?|\S+))"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = password.match(statement);
    if (!match.hasMatch())
        return statement;
    const bool quoted = match.captured(2).startsWith(u'"');
    return match.captured(1) + (quoted ? QStringLiteral("\"***\"") : QStringLiteral("***")) +
           statement.mid(match.capturedEnd(2));
}

} // namespace oracledouble
