#pragma once

#include <QIcon>
#include <QString>

class QFont;
class QToolButton;
class QWidget;

namespace forms {

// The preview's fonts: the desktop's sans serif at the pixel height the window was drawn
// with.
QFont previewFont(int pixelHeight, bool bold = false);

// Captions and group titles of the preview are navy.
void paintNavy(QWidget* widget);

// The print button's picture: a printer with a sheet coming out.
QIcon printerPicture();
// The find button's picture: a magnifying glass.
QIcon findPicture();

// A flat button that takes no focus, as a tool-bar button: the focus stays in the field
// being edited when it is clicked.
QToolButton* flatButton(QWidget* parent, const QString& name, const QIcon& picture,
                        const QString& hint);

} // namespace forms
