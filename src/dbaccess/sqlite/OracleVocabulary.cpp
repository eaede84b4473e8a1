/*
 * Fixed word lists the parser consults: reserved words, the phrases it refuses, the argument
 * counts of built-in functions, and the comparison operators. Each list is a function-local
 * static, built on its first call and shared afterwards, and C++ runs that first initialization
 * once even across threads. Every lookup compares exactly, so callers must pass words in upper
 * case.
 */
#include "OracleVocabulary.h"

#include <QHash>
#include <QSet>

namespace dbaccess::sqlite {

bool isReservedWord(const QString& word) {
    // Built once into a hash set, so each lookup is a single probe; because the probe is exact,
    // "select" in lower case is not found.
    static const QSet<QString> words = {
        "ALL",     "AND",    "ANY",       "AS",    "ASC",      "BETWEEN", "BY",     "CASE",
        "CONNECT", "CROSS",  "DELETE",    "DESC",  "DISTINCT", "ELSE",    "END",    "ESCAPE",
        "EXISTS",  "FETCH",  "FOR",       "FROM",  "FULL",     "GROUP",   "HAVING", "IN",
        "INNER",   "INSERT", "INTERSECT", "INTO",  "IS",       "JOIN",    "LEFT",   "LEVEL",
        "LIKE",    "MINUS",  "NATURAL",   "NOT",   "NULL",     "OFFSET",  "ON",     "OR",
        "ORDER",   "OUTER",  "OVER",      "PRIOR", "RIGHT",    "ROWNUM",  "SELECT", "SET",
        "SOME",    "START",  "THEN",      "UNION", "UPDATE",   "USING",   "WHEN",   "WHERE",
        "WITH"};
    return words.contains(word);
}

const QList<QStringList>& unsupportedPhrases() {
    // Each phrase is split at single spaces, so "LEFT OUTER JOIN" becomes the words LEFT, OUTER
    // and JOIN. The list keeps the written order: LEFT OUTER JOIN comes before LEFT JOIN, which
    // comes before JOIN, and FOR UPDATE comes before UPDATE. A caller that takes the first phrase
    // that fits therefore gets the longest one.
    static const QList<QStringList> phrases = [] {
        QList<QStringList> list;
        for (const char* phrase : {"CONNECT BY",
                                   "START WITH",
                                   "HAVING",
                                   "MINUS",
                                   "INTERSECT",
                                   "UNION",
                                   "LEFT OUTER JOIN",
                                   "LEFT JOIN",
                                   "RIGHT OUTER JOIN",
                                   "RIGHT JOIN",
                                   "FULL OUTER JOIN",
                                   "FULL JOIN",
                                   "INNER JOIN",
                                   "CROSS JOIN",
                                   "NATURAL JOIN",
                                   "JOIN",
                                   "FOR UPDATE",
                                   "WITH",
                                   "EXISTS",
                                   "PRIOR",
                                   "ROWNUM",
                                   "LEVEL",
                                   "OVER",
                                   "DISTINCT",
                                   "ANY",
                                   "SOME",
                                   "ALL",
                                   "ESCAPE",
                                   "NULLS FIRST",
                                   "NULLS LAST",
                                   "OFFSET",
                                   "FETCH",
                                   "INSERT",
                                   "UPDATE",
                                   "DELETE",
                                   "MERGE",
                                   "CREATE",
                                   "ALTER",
                                   "DROP",
                                   "TRUNCATE",
                                   "GRANT",
                                   "DECLARE",
                                   "COMMIT",
                                   "ROLLBACK",
                                   "CALL",
                                   "EXPLAIN",
                                   "LOCK",
                                   "USING"})
            list.append(QString::fromLatin1(phrase).split(u' '));
        return list;
    }();
    return phrases;
}

std::optional<Arity> builtinArity(const QString& name) {
    // Each entry holds a minimum and a maximum count. SUBSTR takes two or three arguments, and
    // DECODE's -1 maximum lets it take three or more.
    static const QHash<QString, Arity> functions = {
        {"NVL", {2, 2}},       {"DECODE", {3, -1}}, {"TO_CHAR", {1, 2}}, {"TO_DATE", {1, 2}},
        {"TO_NUMBER", {1, 1}}, {"TRIM", {1, 1}},    {"SUBSTR", {2, 3}},  {"UPPER", {1, 1}},
        {"LOWER", {1, 1}},     {"COUNT", {1, 1}},   {"SUM", {1, 1}}};
    const auto found = functions.find(name);
    // Any name not in the table, including a lower-case one, gives nullopt.
    return found == functions.end() ? std::nullopt : std::optional(*found);
}

bool isComparisonOperator(const QString& symbol) {
    // != and ^= are accepted beside <> as spellings of the same not-equal test.
    static const QSet<QString> operators = {"=", "<>", "!=", "^=", "<", "<=", ">", ">="};
    return operators.contains(symbol);
}

} // namespace dbaccess::sqlite
