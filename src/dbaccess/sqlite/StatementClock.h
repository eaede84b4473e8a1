#pragma once

#include <QString>

namespace dbaccess::sqlite {

// SYSDATE of a session: Oracle gives every row of a statement the same SYSDATE, so the
// session fixes the time once before each statement runs.
class StatementClock {
public:
    StatementClock() { start(); }
    // Takes the current local time, in whole seconds, for the statement about to run; a
    // fixed date, once set, instead.
    void start();
    // The server answers this date ("YYYY-MM-DD HH:MM:SS") for every statement from now on.
    void fix(const QString& text);
    // The fixed time as stored dates are written, "YYYY-MM-DD HH:MM:SS".
    const QString& text() const { return m_text; }

private:
    QString m_text;
    bool m_fixed = false;
};

} // namespace dbaccess::sqlite
