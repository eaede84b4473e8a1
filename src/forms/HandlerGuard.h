#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

namespace forms {

// Runs one handler of a window to its end. A silent abort ends it quietly; any other
// failure is shown in the error box over context (while context lives) and ends there,
// so no exception ever reaches Qt's event loop.
void runGuarded(QWidget* context, const std::function<void()>& handler);

// What runGuarded does with a handler's failure: a silent abort ends quietly, a failure that a
// captureHandlerFailure of the window is waiting for goes there, any other is shown in the
// error box over context (while context lives). For work that ends after its handler returned.
void reportHandlerFailure(QWidget* context, const std::exception_ptr& failure);

// Runs action; a guarded handler of window that fails meanwhile (a field's exit check run
// by a focus change, say) hands its failure back here, the first one if several, instead
// of ending in a box, so the action that set it off can stop as well.
std::exception_ptr captureHandlerFailure(QWidget* window, const std::function<void()>& action);

// Wraps a handler for connect(): the slot takes the signal's arguments the handler
// accepts and runs it through runGuarded.
template <class Handler> auto guarded(QWidget* context, Handler handler) {
    return [ context, handler = std::move(handler) ](
        auto&&... args) requires std::invocable<const Handler&, decltype(args)...> {
        runGuarded(context, [&] { handler(std::forward<decltype(args)>(args)...); });
    };
}

} // namespace forms
