#include "PreviewLook.h"

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>
#include <functional>

namespace forms {

QFont previewFont(int pixelHeight, bool bold) {
    QFont font;
    // Where the Windows face is missing, the one with Arial's widths keeps the captions
    // within the boxes drawn for it.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    return font;
}

void paintNavy(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    palette.setColor(QPalette::ButtonText, QColor(0, 0, 0x80));
    widget->setPalette(palette);
}

namespace {

// A tool-bar picture, 24 pixels square, drawn on a transparent ground with dark grey lines.
QIcon toolBarPicture(qreal lineWidth, const std::function<void(QPainter&)>& draw) {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), lineWidth));
    draw(painter);
    painter.end();
    return QIcon(picture);
}

} // namespace

QIcon printerPicture() {
    return toolBarPicture(1.5, [](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(6.5, 2.5, 11, 7)); // paper going in
        painter.setBrush(QColor(0x90, 0x90, 0x90));
        painter.drawRoundedRect(QRectF(2.5, 8.5, 19, 9), 2, 2); // body
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(6.5, 14.5, 11, 7)); // printed sheet
        painter.drawLine(QPointF(8.5, 17.5), QPointF(15.5, 17.5));
    });
}

QIcon findPicture() {
    return toolBarPicture(2, [](QPainter& painter) {
        painter.setBrush(QColor(0xdd, 0xee, 0xff));
        painter.drawEllipse(QRectF(3.5, 3.5, 12, 12)); // lens
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 3.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(14.5, 14.5), QPointF(20.5, 20.5)); // handle
    });
}

QToolButton* flatButton(QWidget* parent, const QString& name, const QIcon& picture,
                        const QString& hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(picture);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace forms
