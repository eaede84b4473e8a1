#pragma once

#include <QDateTimeEdit>

// A date edit as the plant's windows have it: typed in place over its mask, day, month and
// year (and hour, minute and second for a date and time), or picked in the calendar that
// drops down from its button. It always holds a valid value.
class TDateEdit : public QDateTimeEdit {
    Q_OBJECT
public:
    enum class Kind { Date, DateTime };

    explicit TDateEdit(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }

    // The background behind the text: white while the edit is in use, the button face
    // while it is switched off.
    void setBackground(const QColor& colour);

private:
    Kind m_kind;
};
