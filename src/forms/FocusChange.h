#pragma once

#include <functional>

class QWidget;

namespace forms {

// Moves the keyboard focus inside window as move does, the control left running its exit
// handler first. When that handler fails (a code check that ends in a silent abort, say)
// the focus goes back to the control left and the failure is raised here, so the action
// that moved the focus (a button, Enter, a lookup) goes no further.
void changeFocus(QWidget& window, const std::function<void()>& move);

// The same, the focus going to target (the window itself to leave every field).
void moveFocus(QWidget& target);

} // namespace forms
