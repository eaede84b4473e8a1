#pragma once

#include <QPlainTextEdit>

// A multi-line text as the plant's desktop memos behave in a data-entry window: Enter and
// Tab belong to the window (they move to the next field), Ctrl+Enter starts a new line.
class TMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
