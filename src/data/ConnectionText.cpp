/*
 * Splits the host's connection text into lines once, then answers each lookup by scanning those
 * lines in order for the first one whose text before '=' matches the key.
 */
#include "ConnectionText.h"

#include <QRegularExpression>

namespace data {

ConnectionText::ConnectionText(const QString& text)
    : m_lines(text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {}

QString ConnectionText::value(const QString& key) const {
    for (const QString& line : m_lines) {
        // Only the first '=' counts, so "A=b=c" gives key "A" and value "b=c".
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && QStringView(line).left(equals).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return {};
}

} // namespace data
