/*
 * Turns Oracle SQL text into tokens one call at a time. next() skips blanks and comments, records
 * where the token starts, then picks a reader from the first character; each reader moves m_index
 * forward through advance(), which also keeps m_position's line and column. Errors go through
 * throwAt with the token's start or the offending character's position.
 */
#include "OracleLexer.h"

#include <QStringList>

namespace dbaccess::sqlite {

namespace {

// Letters, digits, _, $ and # continue a word or parameter name, but next() starts a word only on
// a letter, so a leading _ or $ reaches readSymbol and is rejected.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#';
}

} // namespace

OracleLexer::OracleLexer(const QString& sql) : m_sql(sql) {}

QChar OracleLexer::peek(int ahead) const {
    const int index = m_index + ahead;
    // Past the end this gives a null QChar, which is neither blank, letter nor digit, so every
    // scanning loop stops there.
    return index < m_sql.size() ? m_sql.at(index) : QChar();
}

void OracleLexer::advance(int count) {
    // Stops at the end of the text, so advance(2) on the last character cannot overrun; for
    // "a\nb", advancing twice moves to the next line at column 1.
    for (int i = 0; i < count && m_index < m_sql.size(); ++i, ++m_index) {
        if (m_sql.at(m_index) == u'\n') {
            ++m_position.line;
            m_position.column = 1;
        } else {
            ++m_position.column;
        }
    }
}

void OracleLexer::skipBlanksAndComments() {
    for (;;) {
        if (peek().isSpace()) {
            advance();
        } else if (peek() == u'-' && peek(1) == u'-') {
            // The newline is left in place and taken as a blank on the next pass.
            while (m_index < m_sql.size() && peek() != u'\n')
                advance();
        } else if (peek() == u'/' && peek(1) == u'*') {
            const SourcePosition start = m_position;
            const int end = m_sql.indexOf(QStringLiteral("*/"), m_index + 2);
            if (end < 0)
                throwAt(QStringLiteral("unterminated comment"), start);
            advance(end + 2 - m_index);
        } else {
            return;
        }
    }
}

Token OracleLexer::next() {
    skipBlanksAndComments();
    // Set before any reader runs, so tokenStart() still points at the failing token after a throw.
    m_start = m_position;
    const QChar c = peek();
    // Tested on the index and not on c, because a NUL character inside the text also peeks as a
    // null QChar.
    if (m_index >= m_sql.size())
        return Token{TokenKind::End, QString(), QString(), m_start};
    if (c.isLetter())
        return readWord();
    if (c == u'"')
        return readQuoted(c, TokenKind::QuotedName);
    if (c == u'\'')
        return readQuoted(c, TokenKind::String);
    if (c.isDigit() || (c == u'.' && peek(1).isDigit()))
        return readNumber();
    if (c == u':')
        return readParameter();
    return readSymbol();
}

Token OracleLexer::readWord() {
    const int begin = m_index;
    while (isWordChar(peek()))
        advance();
    const QString spelling = m_sql.mid(begin, m_index - begin);
    return Token{TokenKind::Word, spelling.toUpper(), spelling, m_start};
}

Token OracleLexer::readQuoted(QChar quote, TokenKind kind) {
    const int begin = m_index;
    QString text;
    advance();
    for (;;) {
        if (m_index >= m_sql.size()) {
            throwAt(kind == TokenKind::String ? QStringLiteral("unterminated string literal")
                                              : QStringLiteral("unterminated quoted name"),
                    m_start);
        }
        // SQLite reads a statement only up to its first NUL: one inside a literal would cut
        // the printed statement short. Text holding it travels as a bound parameter.
        if (peek().isNull())
            throwAt(QStringLiteral("NUL character inside a quoted text; bind such text as a "
                                   "parameter"),
                    m_position);
        if (peek() == quote) {
            // Only text literals double their quote; a name cannot hold a double quote.
            if (kind == TokenKind::String && peek(1) == quote) {
                text += quote;
                advance(2);
                continue;
            }
            advance();
            break;
        }
        text += peek();
        advance();
    }
    if (kind == TokenKind::QuotedName && text.isEmpty())
        throwAt(QStringLiteral("empty quoted name"), m_start);
    return Token{kind, text, m_sql.mid(begin, m_index - begin), m_start};
}

Token OracleLexer::readNumber() {
    const int begin = m_index;
    while (peek().isDigit())
        advance();
    // A second dot keeps the first out of the number: "1..5" gives 1, then two symbols.
    if (peek() == u'.' && peek(1) != u'.') {
        advance();
        while (peek().isDigit())
            advance();
    }
    // An exponent is taken only when a digit follows, so "1ex" reads as the number 1 and then the
    // word EX.
    if ((peek() == u'e' || peek() == u'E') &&
        (peek(1).isDigit() || ((peek(1) == u'+' || peek(1) == u'-') && peek(2).isDigit()))) {
        advance(2);
        while (peek().isDigit())
            advance();
    }
    const QString spelling = m_sql.mid(begin, m_index - begin);
    return Token{TokenKind::Number, spelling, spelling, m_start};
}

Token OracleLexer::readParameter() {
    const int begin = m_index;
    advance();
    while (isWordChar(peek()))
        advance();
    if (m_index - begin == 1)
        throwAt(QStringLiteral("parameter without a name"), m_start);
    const QString spelling = m_sql.mid(begin, m_index - begin);
    // The colon is dropped from text: ":id" gives ID.
    return Token{TokenKind::Parameter, spelling.mid(1).toUpper(), spelling, m_start};
}

Token OracleLexer::readSymbol() {
    static const QStringList twoChar = {QStringLiteral("||"), QStringLiteral("<>"),
                                        QStringLiteral("!="), QStringLiteral("^="),
                                        QStringLiteral("<="), QStringLiteral(">=")};
    static const QString oneChar = QStringLiteral("(),.;+-*/=<>");
    // Pairs are tried first, so "<=" is not read as "<" then "=".
    const QString pair = m_sql.mid(m_index, 2);
    if (twoChar.contains(pair)) {
        advance(2);
        return Token{TokenKind::Symbol, pair, pair, m_start};
    }
    const QChar c = peek();
    if (!oneChar.contains(c))
        throwAt(QStringLiteral("unexpected character \"%1\"").arg(c), m_start);
    advance();
    return Token{TokenKind::Symbol, QString(c), QString(c), m_start};
}

} // namespace dbaccess::sqlite
