/*
 * Reads and writes the logins, role passwords and company permissions of an ERP database, each
 * through a single-use statement. Names are trimmed and upper-cased before binding, so lookups
 * ignore case and surrounding blanks. Writes reject names that are empty after trimming. Passwords
 * are stored as a fresh salted hash from PasswordHash::of and checked by reading the stored salt,
 * hash and iteration count back for PasswordHash::matches.
 */
#include "Credentials.h"

#include "PasswordHash.h"
#include "Statement.h"

#include "dbaccess/DbError.h"

#include <optional>

namespace erpdb {

namespace {

QString oracleName(const QString& name) {
    return name.trimmed().toUpper();
}

QString checkedName(const QString& name, const char* what) {
    const QString upper = oracleName(name);
    // A name of only blanks, such as "  ", becomes empty here and is refused with a message naming
    // what kind of name it was.
    if (upper.isEmpty())
        throw dbaccess::DbError(QStringLiteral("Nome de %1 vazio").arg(QLatin1StringView(what)));
    return upper;
}

void storeHash(Statement& statement, const QString& name, const QString& password) {
    const PasswordHash stored = PasswordHash::of(password);
    statement.bind(1, name);
    statement.bind(2, stored.salt);
    statement.bind(3, stored.hash);
    statement.bind(4, qint64(stored.iterations));
    statement.step();
}

std::optional<PasswordHash> storedHash(Statement& statement, const QString& name) {
    // Lookups normalize the name without checking it, so an empty name is not rejected here.
    statement.bind(1, oracleName(name));
    // No row means the user or role does not exist; callers decide what that means.
    if (!statement.step())
        return std::nullopt;
    // Columns follow the SELECT order SALT, HASH, ITERACOES.
    return PasswordHash{statement.blob(0), statement.blob(1), int(statement.integer(2))};
}

} // namespace

void setLogin(sqlite3* db, const QString& user, const QString& password) {
    // OR REPLACE deletes any row the new one conflicts with on a unique constraint, which is how
    // an existing login gets its new password.
    Statement statement(db, R"sql(INSERT OR REPLACE INTO "SEGURANCA.USUARIO"
                                  (USUARIO, SALT, HASH, ITERACOES) VALUES (?1, ?2, ?3, ?4))sql");
    storeHash(statement, checkedName(user, "usuário"), password);
}

void setRolePassword(sqlite3* db, const QString& role, const QString& password) {
    Statement statement(db, R"sql(INSERT OR REPLACE INTO "SEGURANCA.PAPEL"
                                  (PAPEL, SALT, HASH, ITERACOES) VALUES (?1, ?2, ?3, ?4))sql");
    storeHash(statement, checkedName(role, "função"), password);
}

void grantCompany(sqlite3* db, const QString& user, double company) {
    // OR IGNORE skips a row that conflicts on a unique constraint, so granting an already granted
    // company does not fail.
    Statement statement(db, R"sql(INSERT OR IGNORE INTO "ZELTA.USUARIO_EMPRESA"
                                  (USUARIO, CODIGO_EMPRESA) VALUES (?1, ?2))sql");
    statement.bind(1, checkedName(user, "usuário"));
    statement.bind(2, company);
    statement.step();
}

bool loginMatches(sqlite3* db, const QString& user, const QString& password) {
    Statement statement(db, R"sql(SELECT SALT, HASH, ITERACOES FROM "SEGURANCA.USUARIO"
                                  WHERE USUARIO = ?1)sql");
    const std::optional<PasswordHash> stored = storedHash(statement, user);
    // An unknown user and a wrong password both give false.
    return stored && stored->matches(password);
}

RoleCheck checkRolePassword(sqlite3* db, const QString& role, const QString& password) {
    Statement statement(db, R"sql(SELECT SALT, HASH, ITERACOES FROM "SEGURANCA.PAPEL"
                                  WHERE PAPEL = ?1)sql");
    const std::optional<PasswordHash> stored = storedHash(statement, role);
    if (!stored)
        return RoleCheck::Unknown;
    return stored->matches(password) ? RoleCheck::Granted : RoleCheck::WrongPassword;
}

} // namespace erpdb
