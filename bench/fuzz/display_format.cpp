// The report engine's display-format writer: any number, in any format text, in the plant's
// locale and in two others. Input: eight bytes of the value (any double, NaN and infinities
// too), the locale's choice, then the format as UTF-8.

#include "FuzzInput.h"
#include "reportengine/fill/DisplayFormat.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    static const QLocale locales[] = {QLocale(QLocale::Portuguese, QLocale::Brazil),
                                      QLocale(QLocale::English, QLocale::UnitedStates),
                                      QLocale::c()};
    const QLocale& locale = locales[data[8] % 3];
    const QString format = fuzz::text(fuzz::bytes(data + 9, size - 9));
    reportengine::formatNumber(value, format, locale);
    return 0;
}
