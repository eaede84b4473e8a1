#include "PreviewPageNumber.h"

#include <QLocale>
#include <cstdio>
#include <stdexcept>

namespace forms {

QString floatText(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    const QString general = QString::fromLatin1(buffer).toUpper();
    const qsizetype exponentAt = general.indexOf(u'E');
    QString mantissa = general.left(exponentAt);
    // The C library writes the decimal point of its own locale.
    const QString point = QLocale().decimalPoint();
    mantissa.replace(u'.', point).replace(u',', point);
    if (exponentAt < 0)
        return mantissa;
    // Written without a plus sign or leading zeros in the exponent.
    return mantissa + u'E' + QString::number(general.mid(exponentAt + 1).toInt());
}

int previewPageNumber(long double value) {
    const QString text = floatText(value);
    bool valid = false;
    const int page = text.toInt(&valid);
    if (!valid) {
        const QString message = QStringLiteral("'%1' não é um valor inteiro válido").arg(text);
        throw std::invalid_argument(message.toStdString());
    }
    return page;
}

} // namespace forms
