// r14-sql's command line: NUL-separated arguments after the program name, read into the
// statement to run, refused with UsageError, or answered with the help.

#include "FuzzInput.h"
#include "ToolApplication.h"
#include "tools/r14-sql/SqlArguments.h"
#include "tools/r14-sql/StatementParams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication("r14-sql");
    const QStringList arguments =
        QStringList{QStringLiteral("r14-sql")} + fuzz::texts(fuzz::bytes(data, size));
    try {
        parseSqlArguments(arguments);
    } catch (const UsageError&) {
    }
    return 0;
}
