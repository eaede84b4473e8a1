// r14-host's command line: NUL-separated arguments after the program name, read into what
// the host runs, refused with HostError, or answered with the help.

#include "FuzzInput.h"
#include "ToolApplication.h"
#include "host/HostArguments.h"
#include "host/HostError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication("r14-host");
    const QStringList arguments =
        QStringList{QStringLiteral("r14-host")} + fuzz::texts(fuzz::bytes(data, size));
    try {
        parseHostArguments(arguments, QStringLiteral("/opt/r14/bin"));
    } catch (const HostError&) {
    }
    return 0;
}
