// r14-demo-db's command line: NUL-separated arguments, read into what the tool builds or
// refused with a message.

#include "FuzzInput.h"
#include "tools/r14-demo-db/DemoDbArguments.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ParsedArguments parsed = parseDemoDbArguments(fuzz::texts(fuzz::bytes(data, size)));
    if (!parsed.arguments && !parsed.helpWanted && parsed.error.isEmpty()) {
        std::fputs("refused without saying why\n", stderr);
        std::abort();
    }
    return 0;
}
