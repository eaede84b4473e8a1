#include "StatementWait.h"

#include "ProgressWindow.h"
#include "dbaccess/Cancellation.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Driver.h"
#include "dbaccess/StatementTurns.h"

#include <QApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

namespace forms {

namespace {

// Often enough that the statement starts as soon as the other one ends.
constexpr int pollMs = 5;

bool waitPainting(const std::function<bool()>& tryTake,
                  const dbaccess::Cancellation& cancellation) {
    if (!qApp || QThread::currentThread() != qApp->thread())
        return false;
    const InputBlocker blocker;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    // Of no window: any window may be freed meanwhile.
    ProgressWindow progress(nullptr,
                            QStringLiteral("Aguardando o fim de outra consulta ao banco de dados "
                                           "nesta sessão..."),
                            false);
    QTimer::singleShot(ProgressWindow::ShowDelayMs, &progress, [&progress] { progress.show(); });
    // The turn is taken here, between two spells of the event loop: taken inside one, the
    // events still to come in that spell could start statements of their own on this thread.
    QEventLoop spell;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &spell, &QEventLoop::quit);
    tick.start(pollMs);
    while (!cancellation.isCancelled()) {
        if (tryTake())
            return true;
        spell.exec();
    }
    throw dbaccess::DbError(dbaccess::interruptedMessage());
}

} // namespace

void installStatementWait() {
    dbaccess::setTurnWait(&waitPainting);
}

} // namespace forms
