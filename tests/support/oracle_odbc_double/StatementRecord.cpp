/*
 * Records connections and received statements by appending one compact JSON object per line to the
 * file at m_path. The file is opened again for each entry. A statement's role password is masked
 * before it is recorded. An empty path makes each call do nothing, and a file that cannot be
 * opened throws a DriverFailure.
 */
#include "StatementRecord.h"

#include "Diagnostics.h"
#include "StatementText.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace oracledouble {

void StatementRecord::connected(const QString& userName) const {
    append({{QStringLiteral("connect"), userName}});
}

void StatementRecord::received(const QString& statement, const QJsonArray& binds) const {
    append({{QStringLiteral("statement"), withoutRolePassword(statement)},
            {QStringLiteral("binds"), binds}});
}

void StatementRecord::append(const QJsonObject& entry) const {
    if (m_path.isEmpty())
        return;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw DriverFailure(driverError(
            "HY000", QStringLiteral("Não foi possível gravar o registro %1").arg(m_path)));
    file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace oracledouble
