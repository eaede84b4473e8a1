// The Oracle statement parser: any text becomes a statement or DbError.

#include "FuzzInput.h"
#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/OracleParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString sql = fuzz::text(fuzz::bytes(data, size));
    try {
        dbaccess::sqlite::parseOracleStatement(sql);
    } catch (const dbaccess::DbError&) {
    }
    return 0;
}
