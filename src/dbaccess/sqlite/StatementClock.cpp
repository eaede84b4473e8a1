/*
 * Holds the session's SYSDATE text: start refreshes it to the current time unless fix has pinned a
 * date.
 */
#include "StatementClock.h"

#include "dbaccess/DateText.h"

#include <QDateTime>

namespace dbaccess::sqlite {

void StatementClock::start() {
    if (!m_fixed)
        m_text = toDbDateText(QDateTime::currentDateTime());
}

void StatementClock::fix(const QString& text) {
    m_text = text;
    m_fixed = true;
}

} // namespace dbaccess::sqlite
