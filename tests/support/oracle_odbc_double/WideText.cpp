/*
 * Converts between the client's UTF-16 SQLWCHAR buffers and QString. wideText reads a counted or
 * zero-terminated text, and putWideText writes a zero-terminated copy cut to fit and reports
 * whether it had to cut.
 */
#include "WideText.h"

#include <cstring>
#include <sql.h>

namespace oracledouble {

QString wideText(const SQLWCHAR* text, SQLINTEGER length) {
    if (!text)
        return {};
    qsizetype size = length;
    if (length == SQL_NTS)
        for (size = 0; text[size] != 0;)
            ++size;
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(text), size);
}

bool putWideText(const QString& text, SQLWCHAR* target, SQLLEN capacity) {
    // With no buffer or no room, only an empty text counts as uncut.
    if (!target || capacity <= 0)
        return !text.isEmpty();
    // Keeps one character for the zero: a capacity of 4 holds 3 characters.
    const qsizetype fits = qMin<qsizetype>(text.size(), capacity - 1);
    std::memcpy(target, text.utf16(), size_t(fits) * sizeof(SQLWCHAR));
    target[fits] = 0;
    return fits < text.size();
}

} // namespace oracledouble
