#include "FocusChange.h"

#include "HandlerGuard.h"

#include <QPointer>
#include <QWidget>

namespace forms {

void changeFocus(QWidget& window, const std::function<void()>& move) {
    const QPointer<QWidget> left = window.focusWidget();
    const std::exception_ptr failure = captureHandlerFailure(&window, move);
    if (!failure)
        return;
    // Whatever the control entered meanwhile does on being left again is not the user's
    // doing; only the first failure counts.
    if (left)
        captureHandlerFailure(&window, [&] { left->setFocus(Qt::OtherFocusReason); });
    std::rethrow_exception(failure);
}

void moveFocus(QWidget& target) {
    changeFocus(*target.window(), [&] { target.setFocus(Qt::OtherFocusReason); });
}

} // namespace forms
