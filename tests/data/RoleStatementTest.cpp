/*
 * Tests two helpers of the session set-up. setRoleStatement builds the statement that enables the
 * module's role, and defaultCompany reads the DEFAULT COMPANY value as a number. An ordinary
 * password is put in double quotes. A password with blanks, control characters, quotes, semicolons
 * or a NUL, or no password at all, is refused with a DbError.
 */
#include "data/SessionSetUp.h"
#include "dbaccess/DbError.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(SetRoleStatement, QuotesAnOrdinaryPasswordAsAnIdentifier) {
    EXPECT_EQ(data::setRoleStatement(QStringLiteral("Zelta#2026$ç")),
              QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY \"Zelta#2026$ç\""));
}

TEST(SetRoleStatement, RefusesPasswordsThatCouldChangeTheStatementWithoutShowingThem) {
    const QStringList dangerous{
        QStringLiteral("abc\"; DROP TABLE X; --"),
        QStringLiteral("two words"),
        QStringLiteral("semi;colon"),
        QStringLiteral("line\nend"),
        QStringLiteral("carriage\rreturn"),
        QStringLiteral("tab\tbed"),
        QStringLiteral("quote\"inside"),
        QStringLiteral("nul") + QChar(0) + u'x',
    };
    for (const QString& password : dangerous) {
        // The hex trace identifies the failing password without printing it or its control
        // characters.
        SCOPED_TRACE(password.toUtf8().toHex().constData());
        try {
            data::setRoleStatement(password);
            ADD_FAILURE() << "accepted";
        } catch (const dbaccess::DbError& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("ROLE PASSWORD")));
            // Both the message and what() are checked, so neither path repeats the refused
            // password.
            EXPECT_FALSE(error.message().contains(password));
            EXPECT_FALSE(QString::fromUtf8(error.what()).contains(password));
        }
    }
}

TEST(SetRoleStatement, RefusesAMissingPasswordClearly) {
    try {
        data::setRoleStatement(QString());
        ADD_FAILURE() << "accepted";
    } catch (const dbaccess::DbError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("não foi informada")));
    }
}

struct CompanyCase {
    const char* value;
    double expected;
};

TEST(DefaultCompany, ReadsTheNumberWithTheLocaleDecimalSeparator) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // With this locale the comma is the decimal separator, and surrounding blanks are accepted. A
    // dot or trailing letters make the whole value 0, and a sign is kept.
    const CompanyCase cases[] = {
        {"", 0}, {"1", 1}, {" 2 ", 2}, {"1,5", 1.5}, {"1.5", 0}, {"12a", 0}, {"abc", 0}, {"-3", -3},
    };
    for (const CompanyCase& c : cases)
        EXPECT_DOUBLE_EQ(data::defaultCompany(QString::fromUtf8(c.value)), c.expected) << c.value;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_DOUBLE_EQ(data::defaultCompany(QStringLiteral("1.5")), 1.5);
    EXPECT_DOUBLE_EQ(data::defaultCompany(QStringLiteral("1,5")), 0);
    // Restores the default captured at the start, so later tests see the locale they began with.
    QLocale::setDefault(saved);
}

} // namespace
