#pragma once

#include "SourcePosition.h"

#include <QString>

namespace dbaccess::sqlite {

enum class TokenKind {
    Word,       // keyword or unquoted name; `text` in upper case
    QuotedName, // "Código": `text` without the quotes, spelling kept
    String,     // 'it''s': `text` is the value
    Number,     // `text` as written
    Parameter,  // :NAME or :1; `text` is the name in upper case
    Symbol,     // ( ) , . ; + - * / || = <> != ^= < <= > >=
    End
};

struct Token {
    TokenKind kind = TokenKind::End;
    QString text;
    QString spelling; // exactly as written
    SourcePosition position;

    bool isSymbol(QStringView symbol) const { return kind == TokenKind::Symbol && text == symbol; }
    bool isWord(QStringView word) const { return kind == TokenKind::Word && text == word; }
};

// Reads an Oracle statement one token at a time, skipping blanks and comments, so that a
// caller may stop before reading text it must never echo (a role password).
class OracleLexer {
public:
    explicit OracleLexer(const QString& sql);
    // Throws DbError on text that is no token.
    Token next();
    // Where the token being read starts, also after next() has thrown.
    SourcePosition tokenStart() const { return m_start; }

private:
    QChar peek(int ahead = 0) const;
    void advance(int count = 1);
    void skipBlanksAndComments();
    Token readWord();
    Token readQuoted(QChar quote, TokenKind kind);
    Token readNumber();
    Token readParameter();
    Token readSymbol();

    const QString m_sql;
    int m_index = 0;
    SourcePosition m_position;
    SourcePosition m_start;
};

} // namespace dbaccess::sqlite
