#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace dbaccess {
class Query;
}

// A command line that cannot be carried out; the message says why.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Binds "NAME=VALUE" assignments to the query's parameters. `types` holds "NAME=TYPE" with
// TYPE one of float, integer, text, date ("YYYY-MM-DD") or datetime ("YYYY-MM-DD HH:MM:SS");
// a parameter without a type is text. A typed name without a value is bound as a typed null.
// Throws UsageError for a malformed assignment, an unknown type or a value that does not
// fit its type, and dbaccess::DbError for a name the statement does not have.
void bindParams(dbaccess::Query& query, const QStringList& assignments, const QStringList& types);
