#pragma once

#include <QToolButton>
#include <functional>

namespace forms {

// A click handler as a window binds it to a control: it gets the control as Sender.
using ClickHandler = std::function<void(QObject* Sender)>;

// A tool-bar button that never takes the focus from the field being edited, with one
// bindable click handler that a window may read and replace (to run it behind a guard,
// say). Every click runs the handler bound at that moment through the handler guard.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    const ClickHandler& onClick() const { return m_onClick; }
    void setOnClick(ClickHandler handler) { m_onClick = std::move(handler); }

private:
    void runOnClick();

    ClickHandler m_onClick;
};

} // namespace forms
