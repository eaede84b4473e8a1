/*
 * Takes the signed milliseconds from the local clock to the server's and accepts three hours
 * either way, the limits included.
 */
#include "R14ClockCheck.h"

namespace {

constexpr qint64 tresHorasEmMilissegundos = 3 * 60 * 60 * 1000;

} // namespace

bool R14RelogiosConferem(const QDateTime& servidor, const QDateTime& local) {
    const qint64 diferenca = local.msecsTo(servidor);
    return -tresHorasEmMilissegundos <= diferenca && diferenca <= tresHorasEmMilissegundos;
}
