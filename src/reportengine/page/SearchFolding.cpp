#include "SearchFolding.h"

#include <QChar>
#include <QString>

namespace reportengine {

namespace {

// The base letter of an accented one: "ç" is "c" followed by a cedilla, "ǖ" is "ü" and a
// macron, so decompositions are followed down to their first letter.
char32_t baseLetter(char32_t code) {
    while (QChar::decompositionTag(code) == QChar::Canonical) {
        const QString parts = QChar::decomposition(code);
        if (parts.isEmpty())
            break;
        code = parts.at(0).isHighSurrogate() && parts.size() > 1
                   ? QChar::surrogateToUcs4(parts.at(0), parts.at(1))
                   : parts.at(0).unicode();
    }
    return code;
}

void appendUtf8(char32_t code, QByteArray& out) {
    const char32_t one[] = {code};
    out += QString::fromUcs4(one, 1).toUtf8();
}

} // namespace

void appendFoldedForSearch(QStringView text, QByteArray& folded) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        // Most of a report is plain ASCII: digits, codes, unaccented words.
        if (unit < 0x80) {
            folded += unit >= 'A' && unit <= 'Z' ? char(unit + ('a' - 'A'))
                      // Control characters other than line breaks separate texts in a page.
                      : unit < 0x20 && unit != '\n' ? ' '
                                                    : char(unit);
            continue;
        }
        char32_t code = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < size &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            code = QChar::surrogateToUcs4(unit, text[i + 1].unicode());
            ++i;
        }
        // Accents typed apart from their letter are dropped too.
        if (QChar::category(code) == QChar::Mark_NonSpacing)
            continue;
        code = QChar::toCaseFolded(baseLetter(code));
        if (code < 0x80)
            folded += char(code);
        else
            appendUtf8(code, folded);
    }
}

QByteArray foldForSearch(QStringView text) {
    QByteArray folded;
    folded.reserve(text.size());
    appendFoldedForSearch(text, folded);
    return folded;
}

} // namespace reportengine
