/*
 * Parses one statement of an Oracle SQL subset into a Statement tree by recursive descent over
 * OracleLexer tokens. The statement is either a query, a BEGIN ... END block of routine calls, or
 * SET ROLE ... IDENTIFIED BY. Queries are SELECT blocks joined by UNION ALL, with an optional
 * ORDER BY. Tokens pass through a lookahead deque and, once consumed, into a record of taken
 * tokens, from which an unaliased column's text is rebuilt. Level and ChainLevels guards count
 * nesting and cap it at MaxNestingDepth, so deep input throws a positioned error. Parameters are
 * numbered from 1 in order of first appearance.
 */
#include "OracleParser.h"

#include "OracleLexer.h"
#include "OracleVocabulary.h"
#include "dbaccess/DbError.h"

#include <QHash>
#include <deque>

namespace dbaccess::sqlite {

namespace {

// Words, quoted names, numbers, strings and parameters count; textOfTokens puts a blank only
// between two such neighbours.
bool isWordish(const Token& token) {
    return token.kind != TokenKind::Symbol && token.kind != TokenKind::End;
}

ExprPtr makeExpr(Expr::Kind kind, SourcePosition position, const QString& text = QString()) {
    auto expr = std::make_unique<Expr>();
    expr->kind = kind;
    expr->position = position;
    expr->text = text;
    return expr;
}

// chained() adds a nesting level only when it wraps a Binary node whose operator is one of these;
// comparison operators are absent because a predicate holds at most one comparison.
bool isChainOperator(const QString& op) {
    static const QStringList chained = {
        QStringLiteral("AND"), QStringLiteral("OR"), QStringLiteral("||"), QStringLiteral("+"),
        QStringLiteral("-"),   QStringLiteral("*"),  QStringLiteral("/")};
    return chained.contains(op);
}

class Parser {
public:
    explicit Parser(const QString& sql) : m_lexer(sql) {}

    // The first token picks the kind. parameterNames is copied only after the whole parse, so it
    // lists every parameter. A query may end with one optional ";" and nothing after it.
    Statement parseStatement() {
        Statement statement;
        const Token first = peek();
        if (first.isWord(u"SELECT")) {
            statement.query = parseQuery();
            acceptSymbol(u";");
            expectEnd();
        } else if (first.isWord(u"BEGIN")) {
            statement.kind = Statement::Kind::Block;
            statement.calls = parseBlockCalls();
        } else if (first.isWord(u"SET")) {
            statement.kind = Statement::Kind::SetRole;
            parseSetRole(statement);
        } else {
            fail(QStringLiteral("SELECT, BEGIN or SET ROLE"));
        }
        statement.parameterNames = m_parameters;
        return statement;
    }

private:
    // One level of nesting, left when the construct that opened it is read.
    class Level {
    public:
        // If enterLevel throws, the constructor never completes, the destructor never runs and
        // m_depth was never raised, so the count stays balanced.
        explicit Level(Parser& parser) : m_parser(parser) { parser.enterLevel(); }
        ~Level() { --m_parser.m_depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        Parser& m_parser;
    };

    // The levels a chain of mixed operators (a + b - c) opens: each change of operator wraps
    // the chain so far in a new node.
    class ChainLevels {
    public:
        explicit ChainLevels(Parser& parser) : m_parser(parser) {}
        // Releases every level the chain added, all at once, when the operator-parsing function
        // returns or throws.
        ~ChainLevels() { m_parser.m_depth -= m_count; }
        ChainLevels(const ChainLevels&) = delete;
        ChainLevels& operator=(const ChainLevels&) = delete;
        void add() {
            m_parser.enterLevel();
            ++m_count;
        }

    private:
        Parser& m_parser;
        int m_count = 0;
    };

    void enterLevel() {
        // The check precedes the increment, so m_depth never exceeds MaxNestingDepth. The error
        // points at the next unread token.
        if (m_depth == MaxNestingDepth)
            throwAt(QStringLiteral("statement nested more than %1 levels deep; write it with "
                                   "fewer nested parentheses, subqueries, function calls, CASE "
                                   "expressions or signs, or split it")
                        .arg(MaxNestingDepth),
                    peek().position);
        ++m_depth;
    }

    // The reference lives only until the next take(), which drops the token: callers that
    // take while they still read the token keep a copy.
    const Token& peek(int ahead = 0) {
        // Once End is buffered, it is copied rather than read again, so any lookahead past the end
        // yields End: with only End left, peek(2) leaves three End tokens in the deque.
        while (int(m_ahead.size()) <= ahead) {
            if (!m_ahead.empty() && m_ahead.back().kind == TokenKind::End) {
                m_ahead.push_back(m_ahead.back());
                continue;
            }
            m_ahead.push_back(readToken());
        }
        return m_ahead[ahead];
    }

    Token readToken() {
        // Outside SET ROLE, lexer errors pass through unchanged. Inside it, any lexer exception
        // becomes a generic message at the token start, so the text being read never appears in
        // the error.
        if (!m_secret)
            return m_lexer.next();
        try {
            return m_lexer.next();
        } catch (const std::exception&) {
            throwAt(QStringLiteral("invalid SET ROLE statement"), m_lexer.tokenStart());
        }
    }

    // peek() guarantees a front token. Each taken token is appended to m_taken for the lifetime of
    // the parser, so textOfTokens can re-read spellings by index.
    Token take() {
        peek();
        Token token = m_ahead.front();
        m_ahead.pop_front();
        m_taken.push_back(token);
        return token;
    }

    bool acceptWord(QStringView word) {
        if (!peek().isWord(word))
            return false;
        take();
        return true;
    }

    bool acceptSymbol(QStringView symbol) {
        if (!peek().isSymbol(symbol))
            return false;
        take();
        return true;
    }

    void expectWord(QStringView word) {
        if (!acceptWord(word))
            fail(word.toString());
    }

    void expectSymbol(QStringView symbol) {
        if (!acceptSymbol(symbol))
            fail(u'"' + symbol.toString() + u'"');
    }

    void expectEnd() {
        if (peek().kind != TokenKind::End)
            fail(QStringLiteral("the end of the statement"));
    }

    // Checks run in order: in SET ROLE, only the position is reported. Otherwise a known
    // unsupported phrase ahead wins, and only then does the message say "expected ..." with the
    // actual token or the end of the statement.
    [[noreturn]] void fail(const QString& expected) {
        const Token token = peek();
        if (m_secret)
            throwAt(QStringLiteral("invalid SET ROLE statement"), token.position);
        const QString phrase = unsupportedPhraseAhead();
        if (!phrase.isEmpty())
            throwAt(QStringLiteral("unsupported construct \"%1\"").arg(phrase), token.position);
        if (token.kind == TokenKind::End)
            throwAt(QStringLiteral("expected %1 before the end of the statement").arg(expected),
                    token.position);
        throwAt(QStringLiteral("expected %1 instead of \"%2\"").arg(expected, token.spelling),
                token.position);
    }

    // The first phrase whose words all match the tokens ahead, one by one, wins; its words come
    // back joined by single blanks.
    QString unsupportedPhraseAhead() {
        for (const QStringList& phrase : unsupportedPhrases()) {
            bool matches = true;
            for (int i = 0; i < phrase.size() && matches; ++i)
                matches = peek(i).isWord(phrase.at(i));
            if (matches)
                return phrase.join(u' ');
        }
        return QString();
    }

    // An unquoted reserved word is never a name; quoting makes any text a name.
    bool isNameToken(const Token& token) const {
        return token.kind == TokenKind::QuotedName ||
               (token.kind == TokenKind::Word && !isReservedWord(token.text));
    }

    QString parseName() {
        if (!isNameToken(peek()))
            fail(QStringLiteral("a name"));
        return take().text;
    }

    QStringList parseDottedName() {
        QStringList parts{parseName()};
        // A dot is consumed only when a name follows it, so in "A.*" the dot and star are left for
        // the caller.
        while (peek().isSymbol(u".") && isNameToken(peek(1))) {
            take();
            parts.append(take().text);
        }
        return parts;
    }

    std::unique_ptr<Query> parseQuery() {
        // Each query, including derived tables and IN subqueries, opens one level.
        const Level level(*this);
        auto query = std::make_unique<Query>();
        query->blocks.push_back(parseQueryBlock());
        // Only UNION ALL continues the query; a plain UNION ends the loop and fails later as an
        // unexpected token.
        while (peek().isWord(u"UNION") && peek(1).isWord(u"ALL")) {
            take();
            take();
            query->blocks.push_back(parseQueryBlock());
        }
        // ORDER BY applies to the whole UNION ALL chain. ASC is accepted and recorded as the
        // default ascending order.
        if (acceptWord(u"ORDER")) {
            expectWord(u"BY");
            do {
                OrderItem item;
                item.expr = parseExpr();
                if (acceptWord(u"DESC"))
                    item.descending = true;
                else
                    acceptWord(u"ASC");
                query->orderBy.push_back(std::move(item));
            } while (acceptSymbol(u","));
        }
        return query;
    }

    // SELECT and FROM are required, each followed by a comma-separated list; WHERE and GROUP BY
    // are optional.
    QueryBlock parseQueryBlock() {
        QueryBlock block;
        expectWord(u"SELECT");
        block.distinct = acceptWord(u"DISTINCT");
        do
            block.items.push_back(parseSelectItem());
        while (acceptSymbol(u","));
        expectWord(u"FROM");
        do
            block.from.push_back(parseTableRef());
        while (acceptSymbol(u","));
        if (acceptWord(u"WHERE"))
            block.where = parseExpr();
        if (acceptWord(u"GROUP")) {
            expectWord(u"BY");
            do
                block.groupBy.push_back(parseExpr());
            while (acceptSymbol(u","));
        }
        return block;
    }

    // Length of "A.B." before a "*", or 0 when no qualified star starts here.
    int qualifiedStarLength() {
        // For "S.T.*", i goes 0, 2, 4 and peek(4) is "*", giving 4. For "A.B" with no star the
        // result is 0 and nothing is taken.
        int i = 0;
        while (isNameToken(peek(i)) && peek(i + 1).isSymbol(u"."))
            i += 2;
        return i > 0 && peek(i).isSymbol(u"*") ? i : 0;
    }

    SelectItem parseSelectItem() {
        SelectItem item;
        item.position = peek().position;
        // A bare "*" leaves expr null and starTable empty.
        if (acceptSymbol(u"*"))
            return item;
        if (const int length = qualifiedStarLength()) {
            // Each pass takes a name, then its dot; the star is taken after the loop. "S.T.*"
            // gives starTable ["S", "T"].
            for (int i = 0; i < length; i += 2) {
                item.starTable.append(take().text);
                take();
            }
            take();
            return item;
        }
        // The expression's tokens are m_taken[first, size) once it is parsed.
        const std::size_t first = m_taken.size();
        item.expr = parseExpr();
        item.expressionText = textOfTokens(first, m_taken.size());
        // Without AS, any following name token becomes the alias; a reserved word such as FROM is
        // not a name, so it ends the item.
        if (acceptWord(u"AS"))
            item.alias = parseName();
        else if (isNameToken(peek()))
            item.alias = take().text;
        return item;
    }

    // Oracle names an unaliased expression column by its text in upper case, blanks left out
    // except between words.
    QString textOfTokens(std::size_t first, std::size_t last) const {
        // Example: "a + nvl(b,0)" becomes "A+NVL(B,0)" and "count (*)" becomes "COUNT(*)". Quoted
        // names keep their spelling, case included.
        QString text;
        for (std::size_t i = first; i < last; ++i) {
            const Token& token = m_taken[i];
            if (i > first && isWordish(token) && isWordish(m_taken[i - 1]))
                text += u' ';
            text += token.kind == TokenKind::QuotedName ? token.spelling : token.spelling.toUpper();
        }
        return text;
    }

    TableRef parseTableRef() {
        TableRef table;
        // In FROM, a parenthesis must open a subquery.
        if (acceptSymbol(u"(")) {
            if (!peek().isWord(u"SELECT"))
                fail(QStringLiteral("SELECT"));
            table.derived = parseQuery();
            expectSymbol(u")");
        } else {
            table.name = parseDottedName();
        }
        // A table alias is only a bare name; no AS is read here.
        if (isNameToken(peek()))
            table.alias = take().text;
        return table;
    }

    ExprPtr parseExpr() {
        // Every full expression opens a level, so parentheses, function arguments, IN lists and
        // CASE parts each add one.
        const Level level(*this);
        return parseOr();
    }

    ExprPtr binary(const QString& op, ExprPtr left, ExprPtr right, SourcePosition position) {
        auto expr = makeExpr(Expr::Kind::Binary, position, op);
        expr->operands.push_back(std::move(left));
        expr->operands.push_back(std::move(right));
        return expr;
    }

    // `left op right` for an operator read from left to right: a chain of the same operator,
    // parenthesised or not, grows one node, so that a long chain never nests. A new node
    // around a chain of another operator is a level of nesting.
    ExprPtr chained(const QString& op, ExprPtr left, ExprPtr right, SourcePosition position,
                    ChainLevels& levels) {
        // The same operator appends an operand: "a+b+c" is one Binary with three operands, whether
        // or not "a+b" was parenthesised.
        if (left->kind == Expr::Kind::Binary && left->text == op) {
            left->operands.push_back(std::move(right));
            return left;
        }
        // "a + b - c" wraps the "+" node in a new "-" node and adds one level; a later "- d"
        // appends to it. Wrapping a comparison, a NOT or a sign adds no level.
        if (left->kind == Expr::Kind::Binary && isChainOperator(left->text))
            levels.add();
        return binary(op, std::move(left), std::move(right), position);
    }

    // OR binds loosest, then AND; each has its own ChainLevels, released when the function
    // returns.
    ExprPtr parseOr() {
        ChainLevels levels(*this);
        ExprPtr left = parseAnd();
        while (peek().isWord(u"OR")) {
            const SourcePosition position = take().position;
            left = chained(QStringLiteral("OR"), std::move(left), parseAnd(), position, levels);
        }
        return left;
    }

    ExprPtr parseAnd() {
        ChainLevels levels(*this);
        ExprPtr left = parseNot();
        while (peek().isWord(u"AND")) {
            const SourcePosition position = take().position;
            left = chained(QStringLiteral("AND"), std::move(left), parseNot(), position, levels);
        }
        return left;
    }

    // Each NOT opens a level and recurses, so "NOT NOT x" nests two Unary nodes.
    ExprPtr parseNot() {
        if (!peek().isWord(u"NOT"))
            return parsePredicate();
        const Level level(*this);
        auto expr = makeExpr(Expr::Kind::Unary, take().position, QStringLiteral("NOT"));
        expr->operands.push_back(parseNot());
        return expr;
    }

    // Reads at most one comparison, or one [NOT] IN, BETWEEN or LIKE, or IS [NOT] NULL. LIKE keeps
    // two operands: the left side, then the pattern.
    ExprPtr parsePredicate() {
        ExprPtr left = parseAdditive();
        const Token token = peek();
        if (token.kind == TokenKind::Symbol && isComparisonOperator(token.text)) {
            const Token op = take();
            return binary(op.text, std::move(left), parseAdditive(), op.position);
        }
        // NOT is taken here only before IN, BETWEEN or LIKE; any other NOT is left to the caller.
        const bool negated =
            token.isWord(u"NOT") &&
            (peek(1).isWord(u"IN") || peek(1).isWord(u"BETWEEN") || peek(1).isWord(u"LIKE"));
        if (negated)
            take();
        if (peek().isWord(u"IN"))
            return parseIn(std::move(left), negated);
        if (peek().isWord(u"BETWEEN")) {
            auto expr = makeExpr(Expr::Kind::Between, take().position);
            expr->negated = negated;
            expr->operands.push_back(std::move(left));
            expr->operands.push_back(parseAdditive());
            // The bounds are read with parseAdditive, so this AND is never consumed as a logical
            // AND.
            expectWord(u"AND");
            expr->operands.push_back(parseAdditive());
            return expr;
        }
        if (peek().isWord(u"LIKE")) {
            auto expr = makeExpr(Expr::Kind::Like, take().position);
            expr->negated = negated;
            expr->operands.push_back(std::move(left));
            expr->operands.push_back(parseAdditive());
            return expr;
        }
        if (peek().isWord(u"IS")) {
            auto expr = makeExpr(Expr::Kind::IsNull, take().position);
            expr->negated = acceptWord(u"NOT");
            expectWord(u"NULL");
            expr->operands.push_back(std::move(left));
            return expr;
        }
        return left;
    }

    // operands[0] is the left side. For a list, the values follow it; for a subquery, operands
    // holds only the left side and the query goes to subquery.
    ExprPtr parseIn(ExprPtr left, bool negated) {
        auto expr = makeExpr(Expr::Kind::In, take().position);
        expr->negated = negated;
        expr->operands.push_back(std::move(left));
        expectSymbol(u"(");
        if (peek().isWord(u"SELECT")) {
            expr->subquery = parseQuery();
        } else {
            do
                expr->operands.push_back(parseExpr());
            while (acceptSymbol(u","));
        }
        expectSymbol(u")");
        return expr;
    }

    ExprPtr parseAdditive() {
        ChainLevels levels(*this);
        ExprPtr left = parseMultiplicative();
        // Oracle gives || the precedence of + and -.
        while (peek().isSymbol(u"+") || peek().isSymbol(u"-") || peek().isSymbol(u"||")) {
            const Token op = take();
            left = chained(op.text, std::move(left), parseMultiplicative(), op.position, levels);
        }
        return left;
    }

    ExprPtr parseMultiplicative() {
        ChainLevels levels(*this);
        ExprPtr left = parseUnary();
        while (peek().isSymbol(u"*") || peek().isSymbol(u"/")) {
            const Token op = take();
            left = chained(op.text, std::move(left), parseUnary(), op.position, levels);
        }
        return left;
    }

    // Each sign opens a level and recurses, so "- -x" nests two Unary nodes.
    ExprPtr parseUnary() {
        if (!peek().isSymbol(u"-") && !peek().isSymbol(u"+"))
            return parsePrimary();
        const Level level(*this);
        const Token op = take();
        auto expr = makeExpr(Expr::Kind::Unary, op.position, op.text);
        expr->operands.push_back(parseUnary());
        return expr;
    }

    ExprPtr parsePrimary() {
        const Token token = peek();
        switch (token.kind) {
        case TokenKind::Number:
            return makeExpr(Expr::Kind::Number, token.position, take().text);
        case TokenKind::String:
            return makeExpr(Expr::Kind::String, token.position, take().text);
        case TokenKind::Parameter:
            return parseParameter();
        case TokenKind::Symbol:
            if (token.isSymbol(u"("))
                return parseParenthesized();
            break;
        case TokenKind::Word:
            if (token.isWord(u"NULL"))
                return makeExpr(Expr::Kind::Null, take().position);
            if (token.isWord(u"CASE"))
                return parseCase();
            // SYSDATE and USER are keywords only when neither "." nor "(" follows; otherwise they
            // go on to the name-or-call path below.
            if (!peek(1).isSymbol(u".") && !peek(1).isSymbol(u"(")) {
                if (token.isWord(u"SYSDATE"))
                    return makeExpr(Expr::Kind::SysDate, take().position);
                if (token.isWord(u"USER"))
                    return makeExpr(Expr::Kind::User, take().position);
            }
            break;
        case TokenKind::QuotedName:
        case TokenKind::End:
            break;
        }
        // Quoted names reach this point. An unquoted reserved word not handled above is not a
        // name, so it fails.
        if (isNameToken(token))
            return parseNameOrCall();
        fail(QStringLiteral("an expression"));
    }

    ExprPtr parseParameter() {
        const Token token = take();
        auto expr = makeExpr(Expr::Kind::Parameter, token.position, token.text);
        // A repeated name reuses its number: ":a + :b + :a" gives 1, 2, 1, and m_parameters
        // becomes [a, b].
        auto number = m_parameterNumbers.constFind(token.text);
        if (number == m_parameterNumbers.cend()) {
            m_parameters.append(token.text);
            number = m_parameterNumbers.insert(token.text, int(m_parameters.size()));
        }
        expr->parameter = *number;
        return expr;
    }

    ExprPtr parseParenthesized() {
        // "(SELECT" in an expression is rejected at the SELECT. IN subqueries and derived tables
        // are read by parseIn and parseTableRef, never through here.
        if (peek(1).isWord(u"SELECT"))
            throwAt(QStringLiteral("unsupported construct \"scalar subquery\""), peek(1).position);
        take();
        ExprPtr expr = parseExpr();
        expectSymbol(u")");
        return expr;
    }

    ExprPtr parseCase() {
        // Operand layout: the case operand if caseHasOperand, then WHEN/THEN pairs, then the ELSE
        // value if caseHasElse. "CASE x WHEN 1 THEN 'a' ELSE 'b' END" gives x, 1, 'a', 'b'.
        auto expr = makeExpr(Expr::Kind::Case, take().position);
        if (!peek().isWord(u"WHEN")) {
            expr->caseHasOperand = true;
            expr->operands.push_back(parseExpr());
        }
        do {
            expectWord(u"WHEN");
            expr->operands.push_back(parseExpr());
            expectWord(u"THEN");
            expr->operands.push_back(parseExpr());
        } while (peek().isWord(u"WHEN"));
        if (acceptWord(u"ELSE")) {
            expr->caseHasElse = true;
            expr->operands.push_back(parseExpr());
        }
        expectWord(u"END");
        return expr;
    }

    bool outerJoinMarkAhead() {
        // The three tokens "(", "+", ")" after a name form an outer-join mark; any other "(" after
        // a name starts a call.
        return peek().isSymbol(u"(") && peek(1).isSymbol(u"+") && peek(2).isSymbol(u")");
    }

    ExprPtr parseNameOrCall() {
        const Token first = peek();
        const QStringList name = parseDottedName();
        if (outerJoinMarkAhead()) {
            auto expr = makeExpr(Expr::Kind::Name, first.position);
            expr->name = name;
            take();
            take();
            take();
            expr->outerJoinMark = true;
            return expr;
        }
        if (!peek().isSymbol(u"(")) {
            auto expr = makeExpr(Expr::Kind::Name, first.position);
            expr->name = name;
            return expr;
        }
        // Only a single unquoted word is a builtin. Quoted or dotted names become Routine calls
        // with empty text, and an unknown builtin word is rejected before its arguments are read.
        const bool builtin = name.size() == 1 && first.kind == TokenKind::Word;
        if (builtin && !builtinArity(name.first()))
            throwAt(QStringLiteral("unsupported construct \"%1\"").arg(name.first()),
                    first.position);
        auto expr = makeExpr(builtin ? Expr::Kind::Function : Expr::Kind::Routine, first.position,
                             builtin ? name.first() : QString());
        expr->name = name;
        take();
        // COUNT(*) sets starArgument instead of adding an operand; "f()" gives zero operands.
        if (builtin && name.first() == u"COUNT" && peek().isSymbol(u"*")) {
            take();
            expr->starArgument = true;
        } else if (!peek().isSymbol(u")")) {
            do
                expr->operands.push_back(parseExpr());
            while (acceptSymbol(u","));
        }
        expectSymbol(u")");
        if (builtin)
            checkArity(*expr);
        return expr;
    }

    void checkArity(const Expr& call) {
        // The dereference holds because only builtins reach here, and their arity was found before
        // parsing. A negative max means no upper limit; with min 1 and max 2, three arguments
        // throw.
        const Arity arity = *builtinArity(call.text);
        const int count = call.starArgument ? 1 : int(call.operands.size());
        if (count < arity.min || (arity.max >= 0 && count > arity.max))
            throwAt(QStringLiteral("wrong number of arguments to %1").arg(call.text),
                    call.position);
    }

    // Drops BEGIN, then reads at least one call: a dotted name, an optional argument list and a
    // required ";". It stops at END; one ";" after END is optional.
    std::vector<ExprPtr> parseBlockCalls() {
        take();
        std::vector<ExprPtr> calls;
        do {
            const Token first = peek();
            auto call = makeExpr(Expr::Kind::Routine, first.position);
            call->name = parseDottedName();
            if (acceptSymbol(u"(")) {
                do
                    call->operands.push_back(parseExpr());
                while (acceptSymbol(u","));
                expectSymbol(u")");
            }
            expectSymbol(u";");
            calls.push_back(std::move(call));
        } while (!peek().isWord(u"END"));
        take();
        acceptSymbol(u";");
        expectEnd();
        return calls;
    }

    void parseSetRole(Statement& statement) {
        take();
        // A word after SET other than ROLE is reported as the unsupported "SET <word>"; a non-word
        // goes to fail.
        if (!peek().isWord(u"ROLE")) {
            const Token token = peek();
            if (token.kind == TokenKind::Word)
                throwAt(QStringLiteral("unsupported construct \"SET %1\"").arg(token.text),
                        token.position);
            fail(QStringLiteral("ROLE"));
        }
        // From here on the text holds the password: errors say where, never what.
        m_secret = true;
        take();
        statement.role = parseName();
        expectWord(u"IDENTIFIED");
        expectWord(u"BY");
        // The reference is used before any take. A word password keeps its spelling as typed; a
        // quoted one uses its token text. Anything else fails with the masked message.
        const Token& password = peek();
        if (password.kind == TokenKind::Word)
            statement.rolePassword = take().spelling;
        else if (password.kind == TokenKind::QuotedName)
            statement.rolePassword = take().text;
        else
            fail(QString());
        acceptSymbol(u";");
        expectEnd();
    }

    OracleLexer m_lexer;
    // Lookahead tokens not yet taken; the front is the current token.
    std::deque<Token> m_ahead;
    // Every token taken, in order; textOfTokens slices it by index.
    std::vector<Token> m_taken;
    QStringList m_parameters;
    QHash<QString, int> m_parameterNumbers; // from 1, by name
    bool m_secret = false;
    // Current nesting, raised by enterLevel and lowered by the guards.
    int m_depth = 0;
};

} // namespace

Statement parseOracleStatement(const QString& sql) {
    // The length is checked before any lexing; the message gives both the actual and the allowed
    // size.
    if (sql.size() > MaxStatementLength)
        throw DbError(QStringLiteral("statement of %1 characters, longer than the %2 the embedded "
                                     "database reads; split it into smaller statements")
                          .arg(sql.size())
                          .arg(MaxStatementLength));
    // A fresh Parser per call, so lookahead, parameters and depth start empty.
    return Parser(sql).parseStatement();
}

} // namespace dbaccess::sqlite
