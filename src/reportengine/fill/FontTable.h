#pragma once

#include "reportengine/model/TextStyle.h"
#include "reportengine/page/PageModel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <memory>
#include <vector>

namespace reportengine {

// The fonts of one document, each measured once on a fixed reference resolution that no
// screen or printer influences, so line breaks are the same on every device.
class FontTable {
public:
    // The reference resolution: fine enough that rounding to whole pixels does not show.
    static constexpr int referenceDpi = 1200;

    FontTable();

    std::uint16_t indexOf(const FontDefinition& font);
    const FontSpec& spec(std::uint16_t index) const { return m_specs.at(index); }
    const QFontMetricsF& metrics(std::uint16_t index) const { return *m_metrics.at(index); }
    const std::vector<FontSpec>& specs() const { return m_specs; }

    // Arial where it is installed, otherwise Liberation Sans, which has Arial's metrics.
    static QString resolvedFamily(const QString& family);
    static Micrometres fromReferencePixels(double pixels);

private:
    QImage m_reference;
    std::vector<FontDefinition> m_definitions;
    std::vector<FontSpec> m_specs;
    std::vector<std::unique_ptr<QFontMetricsF>> m_metrics;
};

} // namespace reportengine
