/*
 * Reads the VmHWM line of /proc/self/status, given in kB, and divides by 1024, so 204800 kB gives
 * 200.0 MiB. Returns 0 when the file or the line is missing.
 */
#include "PeakMemory.h"

#include <QFile>
#include <QRegularExpression>

double peakMemoryMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression peak(QStringLiteral(R"(VmHWM:\s+(\d+) kB)"));
    const QRegularExpressionMatch match = peak.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}
