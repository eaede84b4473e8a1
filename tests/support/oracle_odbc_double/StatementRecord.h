#pragma once

#include <QJsonArray>
#include <QString>

namespace oracledouble {

// Appends what the stand-in receives to a file, one JSON object a line, so that a test reads
// the statements and bindings exactly as the client sent them:
//   {"connect":"R14DEMO"}
//   {"statement":"BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(?); END;","binds":[{"position":1,...}]}
// The login's password never reaches it, nor a role's (see withoutRolePassword). Without a
// file nothing is recorded.
class StatementRecord {
public:
    explicit StatementRecord(QString path = {}) : m_path(std::move(path)) {}

    void connected(const QString& userName) const;
    void received(const QString& statement, const QJsonArray& binds) const;

private:
    void append(const QJsonObject& entry) const;

    QString m_path;
};

} // namespace oracledouble
