/*
 * Turns the failures of window handlers into error boxes, or hands them to a capture that is
 * waiting for them. captureHandlerFailure pushes a FailureCapture onto a stack held in the file's
 * one pointer, so captures can nest. runGuarded runs a handler and sends whatever it throws to
 * reportHandlerFailure. That function first offers the failure to the innermost capture, and
 * builds the box text with failureText only when no capture takes it.
 */
#include "HandlerGuard.h"

#include "Messages.h"
#include "ModuleCode.h"
#include "SilentAbort.h"
#include "dbaccess/DbError.h"

#include <QPointer>
#include <QWidget>
#include <optional>

namespace forms {

namespace {

// One link in the stack of live captures; outer is the capture that was innermost before this one
// and is restored when this one ends.
struct FailureCapture {
    QWidget* window;
    std::exception_ptr failure;
    FailureCapture* outer;
};

// The innermost capture; windows run on the user-interface thread only.
FailureCapture* capture = nullptr;

// Only the innermost capture is consulted: a failure from a handler of another window goes to a
// box even when an outer capture is waiting on that window.
bool captured(const QWidget* context, const std::exception_ptr& failure) {
    if (!capture || !context || context->window() != capture->window)
        return false;
    // Later failures are still swallowed here, but only the first one is kept.
    if (!capture->failure)
        capture->failure = failure;
    return true;
}

// What the error box says; nothing for a silent abort.
std::optional<QString> failureText(const std::exception_ptr& failure) {
    try {
        // Rethrowing lets the catch clauses, tried in order, choose the text by the failure's
        // type.
        std::rethrow_exception(failure);
    } catch (const SilentAbort&) {
        return std::nullopt;
    } catch (const dbaccess::DbError& error) {
        return error.message();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

} // namespace

std::exception_ptr captureHandlerFailure(QWidget* window, const std::function<void()>& action) {
    FailureCapture current{window, nullptr, capture};
    capture = &current;
    try {
        action();
    } catch (...) {
        // The stack is restored before rethrowing, so the file pointer is never left pointing at
        // this frame's dead local.
        capture = current.outer;
        throw;
    }
    capture = current.outer;
    return current.failure;
}

void reportHandlerFailure(QWidget* context, const std::exception_ptr& failure) {
    if (!failure || captured(context, failure))
        return;
    if (const std::optional<QString> text = failureText(failure))
        showError(context, *text);
}

void runGuarded(QWidget* context, const std::function<void()>& handler) {
    // The scope lives until return, box included, so actions given to afterModuleCode wait until
    // the error box has closed too.
    const ModuleCodeScope running;
    // The handler may close and destroy its own window; the box then has no owner.
    const QPointer<QWidget> owner(context);
    std::exception_ptr failure;
    try {
        handler();
        return;
    } catch (...) {
        failure = std::current_exception();
    }
    // A null owner never matches a capture (captured needs a context), so the failure of a handler
    // whose window is gone always goes to a box.
    reportHandlerFailure(owner.data(), failure);
}

} // namespace forms
