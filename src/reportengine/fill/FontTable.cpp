/*
 * Keeps one entry per distinct font definition, measured on a 1×1 image whose dots per metre match
 * referenceDpi. indexOf returns an existing index or appends the definition, its spec and its
 * metrics together, so the three vectors share indices.
 */
#include "FontTable.h"

#include <QFontDatabase>
#include <cmath>

namespace reportengine {

namespace {

constexpr double inchesPerMetre = 39.37007874;

} // namespace

FontTable::FontTable() : m_reference(1, 1, QImage::Format_ARGB32) {
    // 1200 dpi times 39.37 inches per metre rounds to 47244 dots per metre.
    const int dotsPerMetre = int(std::lround(referenceDpi * inchesPerMetre));
    m_reference.setDotsPerMeterX(dotsPerMetre);
    m_reference.setDotsPerMeterY(dotsPerMetre);
}

// A linear search by equality, so equal definitions always map to one index.
std::uint16_t FontTable::indexOf(const FontDefinition& font) {
    for (std::size_t i = 0; i < m_definitions.size(); ++i) {
        if (m_definitions[i] == font)
            return std::uint16_t(i);
    }
    QFont qfont(resolvedFamily(font.family));
    qfont.setPointSizeF(font.pointSize);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // The metrics live behind unique_ptr, so references handed out by metrics() stay valid when
    // the vector reallocates.
    auto metrics = std::make_unique<QFontMetricsF>(qfont, &m_reference);

    FontSpec spec;
    spec.family = qfont.family();
    spec.pointSize = font.pointSize;
    spec.bold = font.bold;
    spec.italic = font.italic;
    spec.ascent = fromReferencePixels(metrics->ascent());
    spec.lineHeight = fromReferencePixels(metrics->lineSpacing());

    m_definitions.push_back(font);
    m_specs.push_back(spec);
    m_metrics.push_back(std::move(metrics));
    return std::uint16_t(m_specs.size() - 1);
}

QString FontTable::resolvedFamily(const QString& family) {
    static const bool hasArial = QFontDatabase::hasFamily(QStringLiteral("Arial"));
    if (family.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0 && !hasArial)
        return QStringLiteral("Liberation Sans");
    return family;
}

Micrometres FontTable::fromReferencePixels(double pixels) {
    // There are 25400 micrometres per inch, so at 1200 dpi one pixel is about 21 micrometres and
    // 1200 pixels are 25400.
    return Micrometres(std::lround(pixels * 25400 / referenceDpi));
}

} // namespace reportengine
