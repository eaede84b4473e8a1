/*
 * Finds the last startxref offset and reads the "xref 0 N" table anchored exactly there. It then
 * checks that each entry marked 'n' points at "N 0 obj".
 */
#include "PdfStructure.h"

#include <QRegularExpression>

namespace reportengine::testing {

bool crossReferencesMatch(const QByteArray& pdf) {
    static const QRegularExpression startxref(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF"));
    // Latin-1 maps one byte to one character, so positions in the string equal offsets in the
    // file.
    const QString text = QString::fromLatin1(pdf);
    QRegularExpressionMatch last;
    for (auto match = startxref.globalMatch(text); match.hasNext();)
        last = match.next();
    if (!last.hasMatch())
        return false;
    const qsizetype xref = last.captured(1).toLongLong();
    static const QRegularExpression header(QStringLiteral("xref\\s+0\\s+(\\d+)\\s+"));
    const QRegularExpressionMatch table = header.match(
        text, xref, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!table.hasMatch())
        return false;
    const int count = table.captured(1).toInt();
    for (int object = 0; object < count; ++object) {
        // Each entry is 20 bytes, with the 10-digit offset first and the in-use flag at position
        // 17; object 3's entry starts 60 bytes after the header.
        const QString entry = text.mid(table.capturedEnd() + object * 20, 20);
        if (entry.at(17) != u'n')
            continue;
        const QString expected = QStringLiteral("%1 0 obj").arg(object);
        if (text.mid(entry.left(10).toLongLong(), expected.size()) != expected)
            return false;
    }
    return true;
}

} // namespace reportengine::testing
