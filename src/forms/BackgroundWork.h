#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace forms {

// Tells the user what the work is doing now; callable from the worker thread.
using ProgressText = std::function<void(const QString& doing)>;

// Runs `work` on a worker thread and waits for it without freezing the window: the window
// repaints but takes no input meanwhile, and if the work lasts more than a moment a small
// window over it says what is being done, with a "Cancelar" button. Cancelling calls `stop`
// on this thread while the work still runs (it must make the work end soon) and ends the
// action in a silent abort once the work has ended. What the work throws is thrown here.
void runInBackground(QWidget* window, const QString& doing,
                     const std::function<void(const ProgressText& say)>& work,
                     const std::function<void()>& stop);

} // namespace forms
