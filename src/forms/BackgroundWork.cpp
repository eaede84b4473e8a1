/*
 * Runs one piece of work on a std::thread while the awaiting coroutine is suspended. await_suspend
 * blocks input, sets the busy pointer, schedules the delayed progress window and starts the
 * worker, which hands the task back through the resumer when done. await_resume joins the thread
 * and undoes the wait, then gives the task its outcome. All of it lives in a heap State that the
 * worker and the window's handlers reach by reference.
 */
#include "BackgroundWork.h"

#include "ProgressWindow.h"
#include "ProgressWords.h"
#include "SilentAbort.h"
#include "Task.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <exception>
#include <thread>

namespace forms {

struct BackgroundWork::State {
    QPointer<QWidget> window;
    QString doing;
    Work work;
    std::function<void()> stop;

    std::unique_ptr<InputBlocker> blocker;
    QPointer<ProgressWindow> progress;
    std::unique_ptr<ProgressWords> words;
    // Hands the task back; gone with this state, so a task abandoned is never resumed.
    QObject resumer;
    std::thread worker;
    std::exception_ptr failure;
    bool cancelled = false;

    // Only the first call acts, so the button, Esc and the close box together call stop at most
    // once.
    void cancel() {
        if (cancelled)
            return;
        cancelled = true;
        if (words)
            words->silence();
        if (progress) {
            progress->cancelButton()->setEnabled(false);
            progress->doing()->setText(QStringLiteral("Cancelando..."));
        }
        stop();
    }

    // The program as it was before the wait: input, pointer, no progress window.
    void endWait() {
        // No blocker means the wait never began or has already ended, so the pointer is restored
        // once only, whether await_resume, the destructor or both call this.
        if (!blocker)
            return;
        delete progress.data();
        blocker.reset();
        QApplication::restoreOverrideCursor();
    }
};

BackgroundWork::BackgroundWork(QWidget* window, QString doing, Work work,
                               std::function<void()> stop)
    : m_state(std::make_unique<State>()) {
    m_state->window = window;
    m_state->doing = std::move(doing);
    m_state->work = std::move(work);
    m_state->stop = std::move(stop);
}

BackgroundWork::~BackgroundWork() {
    // A thread still joinable here means the task was abandoned before await_resume. The work
    // holds references into this state, so it is told to stop and is joined first.
    if (m_state->worker.joinable()) {
        m_state->cancel();
        m_state->worker.join();
    }
    m_state->endWait();
}

void BackgroundWork::await_suspend(std::coroutine_handle<> task) {
    State& state = *m_state;
    state.blocker = std::make_unique<InputBlocker>();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    state.progress = new ProgressWindow(state.window, state.doing, true);
    QObject::connect(state.progress->cancelButton(), &QPushButton::clicked, state.progress,
                     [&state] { state.cancel(); });
    // With the progress window as context, the delayed show is dropped if endWait deletes the
    // window before the delay passes.
    QTimer::singleShot(ProgressWindow::ShowDelayMs, state.progress,
                       [progress = state.progress] { progress->show(); });

    state.words = std::make_unique<ProgressWords>(state.progress->doing());
    const ProgressText say = [words = state.words.get()](const QString& text) { words->say(text); };
    state.worker = std::thread([&state, say, task] {
        try {
            state.work(say);
        } catch (...) {
            state.failure = std::current_exception();
        }
        resumeLater(&state.resumer, task);
    });
}

void BackgroundWork::await_resume() {
    // The worker has already finished its work when the task resumes, so the join only reaps the
    // thread.
    m_state->worker.join();
    // Input and pointer come back before the task goes on to a silent abort or a rethrown failure.
    m_state->endWait();
    if (m_state->cancelled)
        abortSilently();
    if (m_state->failure)
        std::rethrow_exception(m_state->failure);
}

} // namespace forms
