#pragma once

#include <QStyle>

class QFrame;
class QString;
class QToolBar;
class QWidget;

namespace forms {

class SpeedButton;

// A borderless panel painted white, as the windows' tool-bar strips are.
QFrame* whitePanel(QWidget* parent, const QString& name);

// A tool-bar speed button: flat, picture above the caption, bold navy, the hint as a tool
// tip, appended to the tool bar.
SpeedButton* toolBarButton(QToolBar* toolBar, const QString& name, const QString& caption,
                           QStyle::StandardPixmap picture, const QString& hint);

} // namespace forms
