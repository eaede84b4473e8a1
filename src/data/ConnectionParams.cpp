#include "ConnectionParams.h"

#include "ConnectionText.h"
#include "dbaccess/Connection.h"

namespace data {
namespace {

void setOrRemoveParam(dbaccess::Connection& connection, const QString& name, const QString& value) {
    if (value.isEmpty())
        connection.removeParam(name);
    else
        connection.setParam(name, value);
}

} // namespace

void applyConnectionText(dbaccess::Connection& connection, const QString& text) {
    const ConnectionText parameters(text);
    connection.setDatabase(parameters.value(ServerNameKey));
    connection.setUserName(parameters.value(UserNameKey));
    connection.setPassword(parameters.value(PasswordKey));
    setOrRemoveParam(connection, DefaultCompanyKey, parameters.value(DefaultCompanyKey));
    setOrRemoveParam(connection, RolePasswordKey, parameters.value(RolePasswordKey));
}

} // namespace data
