/*
 * Turns a page model into text lines, one per primitive in paint order, each prefixed with the
 * page's number. dumpPage walks paintOrder and sends each item, by its kind, to a formatter that
 * reads the entry from the matching list; dumpDocument joins the pages in order. The helpers write
 * lengths as millimetres with three decimals and colours as six hex digits.
 */
#include "PageDump.h"

namespace reportengine {

namespace {

QString mm(Micrometres length) {
    // Micrometres to millimetres with three decimals, so every µm shows: 6350 gives "6.350".
    return QString::number(length / 1000.0, 'f', 3);
}

QString point(Micrometres x, Micrometres y) {
    return mm(x) + u',' + mm(y);
}

QString size(const Box& box) {
    return mm(box.width) + u'x' + mm(box.height);
}

QString colour(QRgb rgb) {
    if (qAlpha(rgb) == 0)
        return QStringLiteral("none");
    // Alpha is dropped and the RGB zero-padded to six digits: 0xff00ff00 gives "#00ff00". A fully
    // transparent colour prints as none, whatever its RGB.
    return u'#' + QString::number(rgb & 0xffffff, 16).rightJustified(6, u'0');
}

QString alignment(HAlign align) {
    switch (align) {
    case HAlign::Left:
        return QStringLiteral("left");
    case HAlign::Center:
        return QStringLiteral("center");
    case HAlign::Right:
        return QStringLiteral("right");
    }
    // Reached only for a value outside the three enumerators; yields an empty string.
    return {};
}

QString textLine(const Document& document, const TextRun& text) {
    // at() throws std::out_of_range for a font index beyond the document's table.
    const FontSpec& font = document.fonts.at(text.font);
    QStringList parts{QStringLiteral("text"), point(text.box.left, text.box.top), size(text.box),
                      QString::number(font.pointSize) + QStringLiteral("pt")};
    // Bold and italic together give "bi"; neither adds no flag at all.
    const QString style = QString(font.bold ? "b" : "") + QString(font.italic ? "i" : "");
    if (!style.isEmpty())
        parts << style;
    parts << alignment(text.align);
    if (!text.clipped)
        parts << QStringLiteral("auto");
    // Black is the default and is left out; any other RGB is shown, whatever its alpha.
    if ((text.colour & 0xffffff) != 0)
        parts << QStringLiteral("colour=") + colour(text.colour);
    QString escaped = text.text;
    // Backslashes are doubled first, so the "\n" written for a line break cannot be confused with
    // a backslash followed by n in the text.
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u'\n', QLatin1String("\\n"));
    parts << u'"' + escaped + u'"';
    return parts.join(u' ');
}

QString rectLine(const Rect& rect) {
    QString border = colour(rect.border);
    // A width follows the colour only for a visible border, as in "#000000/0.265".
    if (qAlpha(rect.border) != 0)
        border += u'/' + mm(rect.borderWidth);
    return QStringLiteral("rect %1 %2 fill=%3 border=%4")
        .arg(point(rect.box.left, rect.box.top), size(rect.box), colour(rect.fill), border);
}

QString lineLine(const Line& line) {
    QString text =
        QStringLiteral("line %1-%2 %3")
            .arg(point(line.from.x, line.from.y), point(line.to.x, line.to.y), mm(line.width));
    if ((line.colour & 0xffffff) != 0)
        text += QStringLiteral(" colour=") + colour(line.colour);
    return text;
}

QString imageLine(const Image& image) {
    // Gives the image both its size on paper and its pixel size, which may differ since the image
    // is stretched.
    return QStringLiteral("image %1 %2 %3x%4px")
        .arg(point(image.target.left, image.target.top), size(image.target))
        .arg(image.image.width())
        .arg(image.image.height());
}

} // namespace

QStringList dumpPage(const Document& document, int pageIndex) {
    const Page& page = document.page(pageIndex);
    // The prefix uses the page's own number, counted from 1, not its index.
    const QString prefix = u'p' + QString::number(page.number) + u' ';
    QStringList lines;
    for (const PaintItem& item : page.paintOrder) {
        switch (item.kind) {
        case PrimitiveKind::Text:
            lines << prefix + textLine(document, page.texts[item.index]);
            break;
        case PrimitiveKind::Rect:
            lines << prefix + rectLine(page.rects[item.index]);
            break;
        case PrimitiveKind::Line:
            lines << prefix + lineLine(page.lines[item.index]);
            break;
        case PrimitiveKind::Image:
            lines << prefix + imageLine(page.images[item.index]);
            break;
        }
    }
    return lines;
}

QStringList dumpDocument(const Document& document) {
    QStringList lines;
    for (int p = 0; p < document.pageCount(); ++p)
        lines << dumpPage(document, p);
    return lines;
}

} // namespace reportengine
