/*
 * Tests data::ConnectionText, which reads KEY=value lines and looks values up by key, and
 * data::applyConnectionText, which copies those values into a dbaccess::Connection. The
 * parameterised suite runs each LookupCase through ConnectionText::value and uses the case name as
 * the test name. The other tests check the three line-end styles, and that a second applied text
 * replaces everything the first one set.
 */
#include "data/ConnectionText.h"
#include "data/ConnectionParams.h"
#include "dbaccess/Connection.h"

#include <gtest/gtest.h>

namespace {

// An empty expected string stands for no matching line.
struct LookupCase {
    const char* name;
    const char* text;
    const char* key;
    const char* expected;
};

class ConnectionTextLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(ConnectionTextLookup, FindsTheValueOfTheFirstMatchingLine) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(data::ConnectionText(QString::fromUtf8(c.text)).value(QString::fromUtf8(c.key)),
              QString::fromUtf8(c.expected));
}

// The rows pin the matching rules. Keys match without regard to case but otherwise exactly, so a
// blank before the equals sign, or a longer key, is another key. The value is all that follows the
// first equals sign, blanks included, and the first matching line wins.
INSTANTIATE_TEST_SUITE_P(
    Keys, ConnectionTextLookup,
    testing::Values(
        LookupCase{"UpperCase", "SERVER NAME=plant\r\nUSER NAME=r14", "USER NAME", "r14"},
        LookupCase{"LowerCaseKey", "server name=plant\r\nuser name=r14", "USER NAME", "r14"},
        LookupCase{"MixedCaseKey", "Default Company=2", "DEFAULT COMPANY", "2"},
        LookupCase{"BlankBeforeEqualsIsAnotherKey", "USER NAME =r14", "USER NAME", ""},
        LookupCase{"BlankAfterEqualsBelongsToTheValue", "USER NAME= r14", "USER NAME", " r14"},
        LookupCase{"EqualsInsideTheValue", "PASSWORD=a=b==c\r\n", "PASSWORD", "a=b==c"},
        LookupCase{"FirstMatchWins", "USER NAME=first\nuser name=second", "USER NAME", "first"},
        LookupCase{"MissingKeyIsEmpty", "SERVER NAME=plant", "ROLE PASSWORD", ""},
        LookupCase{"EmptyValue", "DEFAULT COMPANY=\r\nUSER NAME=r14", "DEFAULT COMPANY", ""},
        LookupCase{"LineWithoutEqualsIsIgnored", "USER NAME\nUSER NAME=r14", "USER NAME", "r14"},
        LookupCase{"KeyIsNotAPrefixMatch", "USER NAMES=x\nUSER NAME=r14", "USER NAME", "r14"},
        LookupCase{"AccentedValueKept", "SERVER NAME=Frigorífico", "SERVER NAME", "Frigorífico"},
        LookupCase{"EmptyText", "", "SERVER NAME", ""}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

TEST(ConnectionText, LineEndsCrLfCrAndLfReadAlike) {
    for (const char* end : {"\r\n", "\r", "\n"}) {
        const QString eol = QString::fromLatin1(end);
        const data::ConnectionText text(QStringLiteral("SERVER NAME=plant") + eol +
                                        QStringLiteral("USER NAME=r14") + eol +
                                        QStringLiteral("DEFAULT COMPANY=3") + eol);
        // The line end is traced in hex, so a failure names the terminator without printing
        // control characters.
        SCOPED_TRACE(QString(eol).toUtf8().toHex().constData());
        EXPECT_EQ(text.value(QStringLiteral("SERVER NAME")), QStringLiteral("plant"));
        EXPECT_EQ(text.value(QStringLiteral("USER NAME")), QStringLiteral("r14"));
        EXPECT_EQ(text.value(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("3"));
    }
}

TEST(ApplyConnectionText, SetsTheLoginAndTheExtraParameters) {
    dbaccess::Connection connection;
    data::applyConnectionText(connection,
                              QStringLiteral("server name=/tmp/plant.db\r\nUSER NAME=R14\r\n"
                                             "PASSWORD=login-secret\r\nDEFAULT COMPANY=2\r\n"
                                             "ROLE PASSWORD=role-secret\r\n"));
    // SERVER NAME, given in lower case, sets the database, and USER NAME and PASSWORD set the
    // login. The other two keys become named parameters.
    EXPECT_EQ(connection.database(), QStringLiteral("/tmp/plant.db"));
    EXPECT_EQ(connection.userName(), QStringLiteral("R14"));
    EXPECT_EQ(connection.settings().password, QStringLiteral("login-secret"));
    EXPECT_EQ(connection.param(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("2"));
    EXPECT_EQ(connection.param(QStringLiteral("ROLE PASSWORD")), QStringLiteral("role-secret"));
}

TEST(ApplyConnectionText, MissingOrEmptyKeysClearEveryEarlierValue) {
    dbaccess::Connection connection;
    data::applyConnectionText(connection, QStringLiteral("SERVER NAME=a\nUSER NAME=b\nPASSWORD=c\n"
                                                         "DEFAULT COMPANY=1\nROLE PASSWORD=d\n"));
    // The second text omits SERVER NAME and PASSWORD, leaves DEFAULT COMPANY empty and spells USER
    // NAME with a trailing blank. Every key therefore counts as absent, and each earlier value
    // must be cleared.
    data::applyConnectionText(connection, QStringLiteral("DEFAULT COMPANY=\nUSER NAME =x\n"));
    EXPECT_EQ(connection.database(), QString());
    EXPECT_EQ(connection.userName(), QString());
    EXPECT_EQ(connection.settings().password, QString());
    // Searching the joined list without regard to case catches a leftover entry under any
    // spelling.
    EXPECT_FALSE(connection.paramList().join(u'\n').contains(QStringLiteral("DEFAULT COMPANY"),
                                                             Qt::CaseInsensitive));
    EXPECT_FALSE(connection.paramList().join(u'\n').contains(QStringLiteral("ROLE PASSWORD"),
                                                             Qt::CaseInsensitive));
}

} // namespace
