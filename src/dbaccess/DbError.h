#pragma once

#include <QString>
#include <stdexcept>

namespace dbaccess {

// The one exception type of the data-access layer; carries the server's message.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace dbaccess
