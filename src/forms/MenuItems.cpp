/*
 * Adds an item or a dividing line to a QMenu and gives it an object name, so that other code and
 * tests can find it by that name.
 */
#include "MenuItems.h"

#include <QAction>
#include <QMenu>

namespace forms {

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption,
                  const QKeySequence& shortcut) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    return item;
}

QAction* menuSeparator(QMenu* menu, const QString& name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(name);
    return separator;
}

} // namespace forms
