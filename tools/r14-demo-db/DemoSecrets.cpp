#include "DemoSecrets.h"

#include <QRandomGenerator>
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

QString demoSecret(const char* environmentVariable) {
    const QString given = qEnvironmentVariable(environmentVariable);
    if (given.isEmpty())
        return randomSecret();
    if (given.contains(QLatin1Char('\r')) || given.contains(QLatin1Char('\n')))
        throw std::runtime_error(std::string(environmentVariable) +
                                 " must not contain a line break");
    return given;
}
