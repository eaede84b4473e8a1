#include "PreviewLook.h"

#include <QFont>
#include <QPalette>
#include <QToolButton>

namespace forms {

QFont previewFont(int pixelHeight, bool bold) {
    QFont font(QStringLiteral("Sans Serif"));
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
