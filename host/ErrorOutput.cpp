/*
 * Writes the message bytes unconverted behind the r14-host prefix and flushes them at once.
 */
#include "ErrorOutput.h"

#include <cstdio>

void printError(const QByteArray& utf8Message) {
    const QByteArray line = QByteArrayLiteral("r14-host: ") + utf8Message + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}
