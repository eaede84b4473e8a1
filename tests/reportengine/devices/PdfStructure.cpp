#include "PdfStructure.h"

#include <QRegularExpression>

namespace reportengine::testing {

QByteArray pdfWithObjects(const QList<QByteArray>& bodies, const QByteArray& trailerEntries) {
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype object = 0; object < bodies.size(); ++object) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(object + 1) + " 0 obj\n" + bodies[object] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(bodies.size() + 1) + " /Root 1 0 R " +
           trailerEntries + ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

bool crossReferencesMatch(const QByteArray& pdf) {
    static const QRegularExpression startxref(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF"));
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
