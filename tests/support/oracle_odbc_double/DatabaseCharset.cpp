/*
 * Converts between Qt text and the bytes of the database character set. AL32UTF8 goes through Qt's
 * UTF-8 conversion. WE8MSWIN1252 maps every other code point below 0x100 to the byte of the same
 * value and uses a 32-entry table for the bytes 0x80 to 0x9F. Encoding searches that table by
 * character, so the byte is 0x80 plus the entry's index; decoding indexes it by byte.
 */
#include "DatabaseCharset.h"

#include "Diagnostics.h"

#include <algorithm>
#include <iterator>

namespace oracledouble {

namespace {

// Windows-1252 between 0x80 and 0x9F; the rest of the set is Latin-1. Zero: no character.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// What Oracle stores for a character that WE8MSWIN1252 cannot hold.
constexpr char replacement = char(0xBF); // '¿'

// ASCII and 0xA0 to 0xFF are their own bytes; only the remaining characters are looked up.
char windows1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    const auto* found = std::find(std::begin(windows1252High), std::end(windows1252High), c);
    // A character found in the table encodes as 0x80 plus its position; any character not in the
    // table becomes the replacement byte.
    if (c != 0 && found != std::end(windows1252High))
        return char(0x80 + (found - std::begin(windows1252High)));
    return replacement;
}

} // namespace

// The name is matched upper-cased, so "al32utf8" is accepted; the error quotes the name as given.
DatabaseCharset::DatabaseCharset(const QString& name) : m_name(name.toUpper()) {
    if (m_name == QLatin1String("AL32UTF8"))
        m_utf8 = true;
    else if (m_name == QLatin1String("WE8MSWIN1252"))
        m_utf8 = false;
    else
        throw DriverFailure(oracleError(
            QStringLiteral("ORA-12705: não é possível acessar os arquivos de dados NLS ou foi "
                           "especificado um ambiente inválido (%1)")
                .arg(name)));
}

QByteArray DatabaseCharset::encode(const QString& text) const {
    if (m_utf8)
        return text.toUtf8();
    QByteArray bytes;
    // Iterating code points rather than UTF-16 units turns a character outside the BMP into one
    // replacement byte, so the output always has one byte per code point.
    for (const char32_t c : text.toUcs4())
        bytes += windows1252Byte(c);
    return bytes;
}

QString DatabaseCharset::decode(const QByteArray& bytes) const {
    if (m_utf8)
        return QString::fromUtf8(bytes);
    QString text;
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // Only bytes 0x80 to 0x9F go through the table; every other byte is the code point of the
        // same value.
        const bool high = b >= 0x80 && b < 0xA0;
        // The five unassigned bytes of the set read as the replacement character.
        text += !high                       ? QChar(b)
                : windows1252High[b - 0x80] ? QChar(windows1252High[b - 0x80])
                                            : QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace oracledouble
