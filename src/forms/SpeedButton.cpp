#include "SpeedButton.h"

#include "HandlerGuard.h"

namespace forms {

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QToolButton::clicked, this, &SpeedButton::runOnClick);
}

void SpeedButton::runOnClick() {
    // A copy: the handler may bind another one while it runs.
    const ClickHandler handler = m_onClick;
    if (handler)
        runGuarded(window(), [&] { handler(this); });
}

} // namespace forms
