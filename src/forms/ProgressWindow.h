#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace forms {

// The small window that says what the program waits for, over the window that waits: shown
// only once the wait has lasted a moment, so that a query of a few milliseconds shows nothing.
// With a "Cancelar" button when the wait can be stopped; Esc and its close box press it.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    // A wait shorter than this shows nothing.
    static constexpr int ShowDelayMs = 400;

    ProgressWindow(QWidget* owner, const QString& doing, bool cancellable);

    QLabel* doing() const { return m_doing; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_doing;
    QPushButton* m_cancel;
};

// While it lives, the user's input goes to no window but the progress windows: nothing the user
// does may start more work on the database being waited for. The windows still repaint.
class InputBlocker : public QObject {
public:
    InputBlocker();
    ~InputBlocker() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forms
