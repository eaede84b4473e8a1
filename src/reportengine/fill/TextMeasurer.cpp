/*
 * Measures and wraps text with the font table's reference metrics, caching widths by font and
 * text, and wrapped results by font, width, mode and text. wrap normalises line endings, wraps
 * each paragraph on its own and rejoins the results with '\n'.
 */
#include "TextMeasurer.h"

#include <QStringList>

namespace reportengine {

Micrometres TextMeasurer::width(std::uint16_t font, const QString& text) {
    const auto key = qMakePair(font, text);
    auto found = m_widths.constFind(key);
    if (found != m_widths.constEnd())
        return *found;
    const Micrometres measured =
        FontTable::fromReferencePixels(m_fonts.metrics(font).horizontalAdvance(text));
    m_widths.insert(key, measured);
    return measured;
}

QString TextMeasurer::wrap(std::uint16_t font, const QString& text, Micrometres width,
                           WordWrap mode) {
    WrapKey key{font, width, mode, text};
    auto found = m_wraps.constFind(key);
    if (found != m_wraps.constEnd())
        return *found;
    QString normalised = text;
    // "\r\n" is replaced first so it becomes one break and not two: "a\r\nb" becomes "a\nb", not
    // "a\n\nb".
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QStringList lines;
    // split keeps empty parts, so a blank line in the text comes back as an empty line.
    for (const QString& paragraph : normalised.split(u'\n'))
        lines << wrapParagraph(font, paragraph, width, mode);
    const QString wrapped = lines.join(u'\n');
    m_wraps.insert(std::move(key), wrapped);
    return wrapped;
}

QString TextMeasurer::wrapParagraph(std::uint16_t font, const QString& paragraph, Micrometres width,
                                    WordWrap mode) {
    const QFontMetricsF& metrics = m_fonts.metrics(font);
    auto fits = [&](const QString& line) {
        return FontTable::fromReferencePixels(metrics.horizontalAdvance(line)) <= width;
    };
    // With WordWrap::None the paragraph comes back whole even when it is wider than width.
    if (mode == WordWrap::None || fits(paragraph))
        return paragraph;

    QStringList lines;
    QString line;
    // Breaks `line + piece` at any character, emitting full lines as they fill.
    auto appendAnywhere = [&](const QString& piece) {
        for (QChar c : piece) {
            // The first character of a line is added even if it alone is too wide, so each line
            // holds at least one character and the loop always moves on.
            if (!line.isEmpty() && !fits(line + c)) {
                lines << line;
                line.clear();
            }
            line += c;
        }
    };
    if (mode == WordWrap::AtAnyCharacter) {
        appendAnywhere(paragraph);
    } else {
        const QStringList words = paragraph.split(u' ');
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString candidate = i == 0 ? words[i] : line + u' ' + words[i];
            if (fits(candidate)) {
                line = candidate;
                continue;
            }
            // A word that does not fit ends the current line and starts the next one;
            // appendAnywhere splits it only if it is too wide on its own. If the width holds ten
            // of these characters, "aaaa" followed by a fourteen-character word gives "aaaa", then
            // ten characters, then four.
            if (!line.isEmpty() && i > 0) {
                lines << line;
                line.clear();
            }
            appendAnywhere(words[i]);
        }
    }
    // The last line is always emitted, even when empty.
    lines << line;
    return lines.join(u'\n');
}

} // namespace reportengine
