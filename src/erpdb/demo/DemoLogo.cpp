#include "DemoLogo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace erpdb::demo {

namespace {

// A steer's head in front view: horns, face and muzzle, drawn with shapes only so that no
// font (and no GUI application) is needed to build the plant.
QPainterPath steerHead() {
    QPainterPath head;
    head.moveTo(70, 30);
    head.cubicTo(60, 18, 40, 16, 26, 20);
    head.cubicTo(38, 26, 50, 34, 58, 40);
    head.lineTo(62, 78);
    head.cubicTo(66, 100, 74, 110, 80, 110);
    head.cubicTo(86, 110, 94, 100, 98, 78);
    head.lineTo(102, 40);
    head.cubicTo(110, 34, 122, 26, 134, 20);
    head.cubicTo(120, 16, 100, 18, 90, 30);
    head.closeSubpath();
    return head;
}

} // namespace

QByteArray demoLogoPng() {
    QImage image(160, 128, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x8a, 0x6d, 0x1f), 4));
        painter.setBrush(QColor(0xf3, 0xe2, 0xb3));
        painter.drawEllipse(QRectF(18, 4, 124, 120));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x7a, 0x12, 0x12));
        painter.drawPath(steerHead());
        painter.setBrush(QColor(0xf3, 0xe2, 0xb3));
        painter.drawEllipse(QRectF(70, 46, 6, 6));
        painter.drawEllipse(QRectF(84, 46, 6, 6));
        painter.drawEllipse(QRectF(72, 94, 5, 7));
        painter.drawEllipse(QRectF(83, 94, 5, 7));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace erpdb::demo
