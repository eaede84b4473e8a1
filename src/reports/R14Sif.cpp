#include "R14Sif.h"

#include <algorithm>

namespace R14Sif {

QString Recusa(const QString& sif) {
    // Only the ASCII characters 0 to 9 count as digits; any other character, including other
    // scripts' digits, is refused.
    const bool algarismos =
        std::all_of(sif.begin(), sif.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (algarismos && sif.size() <= LimiteAlgarismos)
        return {};
    return QStringLiteral("O campo \"SIF Origem\" aceita só algarismos, até %1 (0 para todos os "
                          "SIFs). Corrija-o e tente de novo.")
        .arg(LimiteAlgarismos);
}

} // namespace R14Sif
