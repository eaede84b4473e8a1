#include "BackgroundWork.h"

#include "SilentAbort.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>
#include <thread>

namespace forms {

namespace {

// A query of a few milliseconds shows nothing; a longer one says what it does.
constexpr int progressDelayMs = 400;

bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// While it lives, the user's input to `window` goes nowhere: nothing the user does there
// may reach the database the work is using.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWidget* window) : m_window(window) { qApp->installEventFilter(this); }
    ~InputBlocker() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!isInput(event->type()) || !watched->isWidgetType())
            return false;
        const QWidget* target = static_cast<QWidget*>(watched)->window();
        return target == m_window;
    }

private:
    QPointer<QWidget> m_window;
};

// The small window that says what is being done, over the window that waits.
class ProgressWindow : public QDialog {
public:
    ProgressWindow(QWidget* owner, const QString& doing) : QDialog(owner) {
        setObjectName(QStringLiteral("Progresso"));
        setWindowTitle(QStringLiteral("Aguarde"));
        setWindowModality(Qt::WindowModal);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        auto* layout = new QVBoxLayout(this);
        m_doing = new QLabel(doing, this);
        m_doing->setObjectName(QStringLiteral("L_Status"));
        m_doing->setMinimumWidth(320);
        auto* bar = new QProgressBar(this);
        bar->setRange(0, 0);
        m_cancel = new QPushButton(QStringLiteral("Cancelar"), this);
        m_cancel->setObjectName(QStringLiteral("B_Cancela"));
        layout->addWidget(m_doing);
        layout->addWidget(bar);
        layout->addWidget(m_cancel, 0, Qt::AlignRight);
    }

    QLabel* doing() const { return m_doing; }
    QPushButton* cancelButton() const { return m_cancel; }

protected:
    // Closing it is the cancel button; Esc too.
    void reject() override { m_cancel->click(); }

private:
    QLabel* m_doing;
    QPushButton* m_cancel;
};

} // namespace

void runInBackground(QWidget* window, const QString& doing,
                     const std::function<void(const ProgressText& say)>& work,
                     const std::function<void()>& stop) {
    const InputBlocker blocker(window);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    ProgressWindow progress(window, doing);
    QEventLoop waiting;
    bool cancelled = false;
    QObject::connect(progress.cancelButton(), &QPushButton::clicked, &progress, [&] {
        if (cancelled)
            return;
        cancelled = true;
        progress.cancelButton()->setEnabled(false);
        progress.doing()->setText(QStringLiteral("Cancelando..."));
        stop();
    });
    QTimer::singleShot(progressDelayMs, &progress, [&progress] { progress.show(); });

    const QPointer<QLabel> label = progress.doing();
    const ProgressText say = [label](const QString& text) {
        QMetaObject::invokeMethod(label, [label, text] {
            if (label)
                label->setText(text);
        });
    };
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work(say);
        } catch (...) {
            failure = std::current_exception();
        }
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec();
    worker.join();
    progress.hide();
    QApplication::restoreOverrideCursor();
    if (cancelled)
        abortSilently();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace forms
