#include "HandlerGuard.h"

#include "Messages.h"
#include "SilentAbort.h"
#include "dbaccess/DbError.h"

#include <QPointer>
#include <QWidget>
#include <exception>

namespace forms {

void runGuarded(QWidget* context, const std::function<void()>& handler) {
    // The handler may close and destroy its own window; the box then has no owner.
    const QPointer<QWidget> owner(context);
    QString failure;
    try {
        handler();
        return;
    } catch (const SilentAbort&) {
        return;
    } catch (const dbaccess::DbError& error) {
        failure = error.message();
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Erro desconhecido.");
    }
    showError(owner.data(), failure);
}

} // namespace forms
