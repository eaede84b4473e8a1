#include "StatementClock.h"

#include "dbaccess/DateText.h"

#include <QDateTime>

namespace dbaccess::sqlite {

void StatementClock::start() {
    m_text = toDbDateText(QDateTime::currentDateTime());
}

} // namespace dbaccess::sqlite
