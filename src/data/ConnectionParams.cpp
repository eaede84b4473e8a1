/*
 * Validates a connection text and copies its five keys into a connection. The size check and every
 * key's value check run before the first setter, so a refused text leaves the connection
 * untouched. Database, user and password are set even when empty, while the company and role
 * password are removed when empty.
 */
#include "ConnectionParams.h"

#include "ConnectionText.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"

#include <algorithm>

namespace data {
namespace {

// Every key applied below is listed here, so each value is checked before any is set.
const QLatin1StringView keys[] = {ServerNameKey, UserNameKey, PasswordKey, DefaultCompanyKey,
                                  RolePasswordKey};

// The value is never shown: it may be a password.
void checkValue(const QString& key, const QString& value) {
    // U+FFFD is what decoding leaves in place of bytes that were not valid text.
    if (value.contains(QChar::ReplacementCharacter))
        throw dbaccess::DbError(
            QStringLiteral("O parâmetro \"%1\" do texto de conexão tem bytes que não são texto "
                           "na codificação do sistema")
                .arg(key));
    // Other_Control covers NUL, tab, newline and the other C0 and C1 control characters.
    const bool control = std::any_of(value.begin(), value.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control)
        throw dbaccess::DbError(
            QStringLiteral("O parâmetro \"%1\" do texto de conexão contém caracteres de controle "
                           "(um byte nulo, uma tabulação ou outro)")
                .arg(key));
}

// An empty value removes the parameter instead of setting it empty, so a value left by an earlier
// text is cleared.
void setOrRemoveParam(dbaccess::Connection& connection, const QString& name, const QString& value) {
    if (value.isEmpty())
        connection.removeParam(name);
    else
        connection.setParam(name, value);
}

} // namespace

void applyConnectionText(dbaccess::Connection& connection, const QString& text) {
    if (text.size() > largestConnectionText)
        throw dbaccess::DbError(QStringLiteral("O texto de conexão tem mais de 64 KiB; um texto de "
                                               "conexão tem poucas linhas curtas"));
    const ConnectionText parameters(text);
    for (const QLatin1StringView key : keys)
        checkValue(key, parameters.value(key));
    connection.setDatabase(parameters.value(ServerNameKey));
    connection.setUserName(parameters.value(UserNameKey));
    connection.setPassword(parameters.value(PasswordKey));
    setOrRemoveParam(connection, DefaultCompanyKey, parameters.value(DefaultCompanyKey));
    setOrRemoveParam(connection, RolePasswordKey, parameters.value(RolePasswordKey));
}

} // namespace data
