// The Oracle statement lexer: any text is read token by token to its end or refused with
// DbError, never looped on.

#include "FuzzInput.h"
#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/OracleLexer.h"

using namespace dbaccess::sqlite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString sql = fuzz::text(fuzz::bytes(data, size));
    try {
        OracleLexer lexer(sql);
        Token token = lexer.next();
        while (token.kind != TokenKind::End)
            token = lexer.next();
    } catch (const dbaccess::DbError&) {
    }
    return 0;
}
