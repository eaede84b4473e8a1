#include "DateEdit.h"

#include <QLineEdit>

TDateEdit::TDateEdit(Kind kind, QWidget* parent) : QDateTimeEdit(parent), m_kind(kind) {
    setDisplayFormat(kind == Kind::Date ? QStringLiteral("dd/MM/yyyy")
                                        : QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    setCalendarPopup(true);
    // Typing a section's last digit moves on to the next one, as over a mask.
    setCurrentSection(QDateTimeEdit::DaySection);
}

void TDateEdit::setBackground(const QColor& colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, colour);
    setPalette(palette);
    lineEdit()->setPalette(palette);
}
