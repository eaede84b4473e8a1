#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;

namespace forms {

// A pop-up menu item with its design name, caption and shortcut.
QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut);
// A named dividing line between a menu's items.
QAction* menuSeparator(QMenu* menu, const QString& name);

} // namespace forms
