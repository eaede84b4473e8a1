/*
 * Builds two pieces for the windows' tool bars: a plain white panel, and a speed button with its
 * picture from the tool bar's own style, a bold copy of its window's font and the navy colour. The
 * button then appends itself to the tool bar.
 */
#include "ToolBarLook.h"

#include "PreviewLook.h"
#include "SpeedButton.h"

#include <QFrame>
#include <QToolBar>

namespace forms {

QFrame* whitePanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::NoFrame);
    // A QFrame paints no background without this, so the white Window colour set below would not
    // show.
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    panel->setPalette(palette);
    return panel;
}

SpeedButton* toolBarButton(QToolBar* toolBar, const QString& name, const QString& caption,
                           QStyle::StandardPixmap picture, const QString& hint) {
    auto* button = new SpeedButton(toolBar);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint);
    button->setIcon(toolBar->style()->standardIcon(picture));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setFixedSize(65, 26);
    QFont font = toolBar->window()->font();
    font.setBold(true);
    button->setFont(font);
    paintNavy(button);
    toolBar->addWidget(button);
    return button;
}

} // namespace forms
