#include "DemoSecrets.h"

#include <QRandomGenerator>
#include <algorithm>
#include <stdexcept>

namespace {

// Letters and digits only, so the password travels unchanged in the connection text and in
// the statement that enables the role.
QString randomSecret() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    QString secret;
    for (int i = 0; i < 20; ++i)
        secret +=
            QLatin1Char(alphabet[QRandomGenerator::system()->bounded(int(sizeof alphabet) - 1)]);
    return secret;
}

} // namespace

QString demoSecret(const char* environmentVariable, SecretUse use) {
    const QString given = qEnvironmentVariable(environmentVariable);
    if (given.isEmpty())
        return randomSecret();
    const bool breaksTheLine =
        given.contains(QLatin1Char('\r')) || given.contains(QLatin1Char('\n'));
    if (breaksTheLine)
        throw std::runtime_error(std::string(environmentVariable) +
                                 " must not contain a line break");
    // The role password becomes a quoted name in the statement that enables the role.
    const bool breaksTheRoleStatement = std::any_of(given.begin(), given.end(), [](QChar c) {
        return c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char(';');
    });
    if (use == SecretUse::Role && breaksTheRoleStatement)
        throw std::runtime_error(std::string(environmentVariable) +
                                 " must not contain blanks, double quotes or semicolons");
    return given;
}
