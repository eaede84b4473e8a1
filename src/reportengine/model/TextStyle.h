#pragma once

#include "reportengine/page/PageModel.h"

#include <QString>

namespace reportengine {

// The font as the designer names it; Arial is printed with a metric-compatible
// substitute where it is not installed.
struct FontDefinition {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontDefinition&, const FontDefinition&) = default;
};

enum class WordWrap { None, AtWords, AtAnyCharacter };

} // namespace reportengine
