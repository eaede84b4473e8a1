// r14-report's command line: NUL-separated arguments after the program name, read into the
// report request, refused with UsageError, or answered with the help.

#include "FuzzInput.h"
#include "ToolApplication.h"
#include "tools/r14-report/ReportArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication("r14-report");
    const QStringList arguments =
        QStringList{QStringLiteral("r14-report")} + fuzz::texts(fuzz::bytes(data, size));
    try {
        parseReportArguments(arguments);
    } catch (const UsageError&) {
    }
    return 0;
}
