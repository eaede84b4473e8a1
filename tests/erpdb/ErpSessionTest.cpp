// Logging on, enabling the application role and what a session may read, checked on the
// embedded connection the way the driver opens it.
#include "ErpFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace erpdb::test {
namespace {

// One logon attempt: a label for failure messages, the credentials to use, and whether the session
// must open.
struct LogonCase {
    const char* name;
    QString user;
    QString password;
    bool accepted;
};

// The user name is compared without regard to case or surrounding blanks, and the password
// exactly. Every refused attempt, including another user's password, must give the ORA-01017
// prefix.
TEST(ErpSession, LogonChecksUserWithoutCaseAndPasswordExactly) {
    const ErpFixture fixture;
    const LogonCase cases[] = {
        {"right login", erpUser, erpPassword, true},
        {"user in lower case", erpUser.toLower(), erpPassword, true},
        {"user with blanks around", QStringLiteral("  zelta "), erpPassword, true},
        {"wrong password", erpUser, QStringLiteral("Frigorifico#2"), false},
        {"password in other case", erpUser, erpPassword.toUpper(), false},
        {"empty password", erpUser, QString(), false},
        {"unknown user", QStringLiteral("INTRUSO"), erpPassword, false},
        {"another user's password", visitorUser, erpPassword, false},
    };
    for (const LogonCase& c : cases) {
        // Constructing the RawSession is the logon itself, so an accepted attempt throws nothing
        // and leaves the message empty.
        const QString error =
            errorOf([&] { RawSession session(fixture.path(), c.user, c.password); });
        if (c.accepted) {
            EXPECT_TRUE(error.isEmpty()) << c.name << ": " << error.toStdString();
        } else {
            EXPECT_TRUE(error.startsWith(u"ORA-01017"_s)) << c.name;
            // The echo check is skipped for the empty password, because every message contains the
            // empty string.
            EXPECT_FALSE(!c.password.isEmpty() && error.contains(c.password))
                << c.name << ": the message echoes the password";
        }
    }
}

TEST(ErpSession, FileWithoutLoginsIsNotAnErpDatabase) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.db"));
    sqlite3* db = nullptr;
    // sqlite3_open creates the file, unlike the open in RawSession, so this yields an ordinary
    // SQLite database that holds none of the ERP's logins.
    sqlite3_open(path.toUtf8().constData(), &db);
    sqlite3_exec(db, "CREATE TABLE T (X)", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    const QString error = errorOf([&] { RawSession session(path, erpUser, erpPassword); });
    EXPECT_TRUE(error.contains(u"não é um banco de dados do ERP"_s)) << error.toStdString();
}

TEST(ErpSession, RoleNeedsItsPassword) {
    const ErpFixture fixture;
    RawSession session(fixture.path(), erpUser, erpPassword);

    // The role is given the login's password instead of its own. It must fail with ORA-01979, and
    // the message must not contain that password.
    const QString wrong = errorOf([&] { session.setRole(roleName, erpPassword); });
    EXPECT_TRUE(wrong.startsWith(u"ORA-01979"_s)) << wrong.toStdString();
    EXPECT_FALSE(wrong.contains(erpPassword)) << "the message echoes the password";

    // A role that does not exist fails with ORA-01919, even when the role password given is the
    // right one.
    const QString unknown = errorOf([&] { session.setRole(QStringLiteral("DBA"), rolePassword); });
    EXPECT_TRUE(unknown.startsWith(u"ORA-01919"_s)) << unknown.toStdString();
    EXPECT_FALSE(unknown.contains(rolePassword)) << "the message echoes the password";

    // Neither failed attempt enabled a role. The role name is then accepted in lower case, and
    // SESSION_ROLES reports it as the stored name.
    EXPECT_TRUE(session.column("SELECT ROLE FROM SESSION_ROLES").isEmpty());
    session.setRole(roleName.toLower(), rolePassword);
    EXPECT_EQ(session.column("SELECT ROLE FROM SESSION_ROLES"), QStringList{roleName});
}

// Statements that read the ERP's tables, with and without columns.
const char* const erpReads[] = {
    R"(SELECT DESCRICAO FROM "ZELTA_PCP.FAMILIA")",
    R"(SELECT count(*) FROM "ZELTA_PCP.FAMILIA")",
    R"(SELECT 1 FROM "ZELTA.USUARIO_EMPRESA")",
    R"(SELECT E.SIF FROM "ZELTA_FIS.EMPRESA" E JOIN "ZELTA_PEC.DESTINO_ABATE" D ON 1 = 1)",
};

// Without the role, every read in erpReads fails, including count(*) and a select of a constant.
// After setRole, every one of them succeeds.
TEST(ErpSession, ErpTablesAreReadableOnlyWithTheRole) {
    const ErpFixture fixture;
    RawSession session(fixture.path(), erpUser, erpPassword);
    for (const char* sql : erpReads)
        EXPECT_FALSE(errorOf([&] { session.value(sql); }).isEmpty()) << sql;

    session.setRole(roleName, rolePassword);
    for (const char* sql : erpReads)
        EXPECT_TRUE(errorOf([&] { session.value(sql); }).isEmpty()) << sql;
    EXPECT_EQ(session.value(R"(SELECT DESCRICAO FROM "ZELTA_PCP.FAMILIA")"), u"Traseiro"_s);
}

TEST(ErpSession, LoginsAndRolesAreNeverReachable) {
    const ErpFixture fixture;
    RawSession session(fixture.path(), erpUser, erpPassword);
    session.setRole(roleName, rolePassword);
    // None of these may run, even with the role enabled. The last check shows that the INSERT into
    // SESSION_ROLES added no row.
    const char* const statements[] = {
        R"(SELECT HASH FROM "SEGURANCA.USUARIO")",
        R"(SELECT count(*) FROM "SEGURANCA.PAPEL")",
        R"(UPDATE "SEGURANCA.USUARIO" SET ITERACOES = 1)",
        R"(DELETE FROM "SEGURANCA.PAPEL")",
        R"(DROP TABLE "SEGURANCA.USUARIO")",
        R"(INSERT INTO SESSION_ROLES VALUES ('DBA'))",
        R"(DELETE FROM NLS_SESSION_PARAMETERS)",
    };
    for (const char* sql : statements)
        EXPECT_FALSE(errorOf([&] { session.value(sql); }).isEmpty()) << sql;
    EXPECT_EQ(session.column("SELECT ROLE FROM SESSION_ROLES"), QStringList{roleName});
}

TEST(ErpSession, LanguageParametersShowOnceSet) {
    const ErpFixture fixture;
    RawSession session(fixture.path(), erpUser, erpPassword);
    const char* dateFormat =
        "SELECT VALUE FROM NLS_SESSION_PARAMETERS WHERE PARAMETER = 'NLS_DATE_FORMAT'";
    EXPECT_TRUE(session.value(dateFormat).isNull());
    // The routine returns NULL, and the date format is readable only after it has run.
    EXPECT_TRUE(session.value(R"(SELECT "ZELTA.SET_NLS_PARAMETERS"())").isNull());
    EXPECT_EQ(session.value(dateFormat), u"DD/MM/YYYY"_s);
    // Setting them again leaves one row per parameter.
    session.value(R"(SELECT "ZELTA.SET_NLS_PARAMETERS"())");
    // After two calls the view holds four rows, so the second call did not add duplicates.
    EXPECT_EQ(session.value("SELECT count(*) FROM NLS_SESSION_PARAMETERS"), QVariant(qint64(4)));
}

} // namespace
} // namespace erpdb::test
