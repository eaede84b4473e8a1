#pragma once

#include "FontTable.h"

#include <QHash>

namespace reportengine {

// Widths and line breaks of texts on the reference resolution, remembered per font and
// text: a month of shipments repeats the same few texts hundreds of thousands of times.
class TextMeasurer {
public:
    explicit TextMeasurer(FontTable& fonts) : m_fonts(fonts) {}

    Micrometres width(std::uint16_t font, const QString& text);
    // The text broken into lines of at most `width`, separated by '\n'. Line breaks of
    // the text are kept, empty lines included; a word longer than a line breaks anywhere.
    QString wrap(std::uint16_t font, const QString& text, Micrometres width, WordWrap mode);

private:
    struct WrapKey {
        std::uint16_t font;
        Micrometres width;
        WordWrap mode;
        QString text;
        friend bool operator==(const WrapKey&, const WrapKey&) = default;
        friend size_t qHash(const WrapKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.font, key.width, int(key.mode), key.text);
        }
    };

    QString wrapParagraph(std::uint16_t font, const QString& paragraph, Micrometres width,
                          WordWrap mode);

    FontTable& m_fonts;
    QHash<QPair<std::uint16_t, QString>, Micrometres> m_widths;
    QHash<WrapKey, QString> m_wraps;
};

} // namespace reportengine
