/*
 * Tests TGlobal_Library, the holder of the main connection DBXConnection and the second one
 * SQLconectionThreads, against the shared demo plant. Most tests open a session through
 * ModuleSession, or through applyConnectionText plus open. Small SQL helpers then read back what
 * the set-up did: the enabled role, the language parameters, and the company reported by the
 * package function. The tests cover a wrong role password, the locale-dependent DEFAULT COMPANY,
 * SetEmpresa, the second connection's copied parameters, and the clearing of Global_Library.
 */
#include "DemoPlantFile.h"
#include "ModuleSession.h"
#include "data/U_Global_Library.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Returns the first column of the first row, or a null QVariant when there is no row. A null value
// converts to 0 in the helpers below.
QVariant firstValue(dbaccess::Connection& connection, const QString& sql) {
    dbaccess::Query query(connection);
    query.setText(sql);
    query.open();
    return query.isEmpty() ? QVariant() : query.field(0).value();
}

// Reads the company the session's package holds. A session that was never set up reports 0.
double sessionCompany(dbaccess::Connection& connection) {
    return firstValue(connection, QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL"))
        .toDouble();
}

int count(dbaccess::Connection& connection, const char* table) {
    return firstValue(connection,
                      QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
        .toInt();
}

// Drops the DEFAULT COMPANY line, so the key is missing rather than empty.
QString withoutCompany(const QString& text) {
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeIf(
        [](const QString& line) { return line.startsWith(QStringLiteral("DEFAULT COMPANY=")); });
    return lines.join(QStringLiteral("\r\n"));
}

// The locale of the user for one test; the default comes back afterwards.
class UserLocale {
public:
    // m_previous is built before the body runs, so it captures the default in force before this
    // one replaces it.
    explicit UserLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~UserLocale() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

TEST(GlobalLibrary, BothConnectionsAreNamedAndStartClosed) {
    TGlobal_Library library;
    EXPECT_EQ(library.objectName(), QStringLiteral("Global_Library"));
    EXPECT_EQ(library.DBXConnection.connectionName(), QStringLiteral("OracleConnection"));
    EXPECT_EQ(library.SQLconectionThreads.connectionName(), QStringLiteral("OracleConnection"));
    EXPECT_FALSE(library.DBXConnection.isOpen());
    EXPECT_FALSE(library.SQLconectionThreads.isOpen());
}

TEST(GlobalLibrary, OpeningSetsUpTheSession) {
    ModuleSession session(
        DemoPlantFile::shared().connectionText(DemoPlantFile::rolePassword(), QStringLiteral("2")));
    EXPECT_EQ(firstValue(session.connection(), QStringLiteral("SELECT ROLE FROM SESSION_ROLES")),
              QVariant(QStringLiteral("ZELTA_USER")));
    EXPECT_GT(count(session.connection(), "NLS_SESSION_PARAMETERS"), 0);
    EXPECT_DOUBLE_EQ(sessionCompany(session.connection()), 2);
}

TEST(GlobalLibrary, AWrongRolePasswordStopsBeforeTheLanguageParameters) {
    TGlobal_Library library;
    dbaccess::Connection bare;
    // This bare Connection gets no after-connect step. The test therefore calls
    // DBXConnectionAfterConnect itself and can inspect the still-open session after the call
    // throws.
    data::applyConnectionText(bare, DemoPlantFile::shared().connectionText(
                                        QStringLiteral("senha-errada-1"), QStringLiteral("2")));
    bare.open();
    EXPECT_THROW(library.DBXConnectionAfterConnect(bare), dbaccess::DbError);
    // No role, no language parameters and company 0 show that the set-up stops at the role step.
    EXPECT_EQ(count(bare, "SESSION_ROLES"), 0);
    EXPECT_EQ(count(bare, "NLS_SESSION_PARAMETERS"), 0);
    EXPECT_DOUBLE_EQ(sessionCompany(bare), 0);
}

TEST(GlobalLibrary, AFailedSetUpLeavesTheMainConnectionClosed) {
    TGlobal_Library library;
    data::applyConnectionText(library.DBXConnection, DemoPlantFile::shared().connectionText(
                                                         QStringLiteral("senha-errada-2")));
    // Through DBXConnection, the same failure escapes from open, and the connection must not stay
    // open half set up.
    EXPECT_THROW(library.DBXConnection.open(), dbaccess::DbError);
    EXPECT_FALSE(library.DBXConnection.isOpen());
}

TEST(GlobalLibrary, WithoutDefaultCompanyTheSessionCompanyIsZero) {
    ModuleSession session(withoutCompany(DemoPlantFile::shared().connectionText()));
    EXPECT_TRUE(session.connection().param(QStringLiteral("DEFAULT COMPANY")).isEmpty());
    EXPECT_DOUBLE_EQ(sessionCompany(session.connection()), 0);
}

// The same string gives 1.5 or 0 depending on the default locale. DEFAULT COMPANY is parsed with
// the user's decimal separator, and an unparsable value falls back to 0.
TEST(GlobalLibrary, DefaultCompanyDecimalsFollowTheUserLocale) {
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* value;
        double company;
    } cases[] = {
        {QLocale::Portuguese, QLocale::Brazil, "1,5", 1.5},
        {QLocale::Portuguese, QLocale::Brazil, "1.5", 0},
        {QLocale::English, QLocale::UnitedStates, "1.5", 1.5},
        {QLocale::English, QLocale::UnitedStates, "1,5", 0},
    };
    for (const auto& c : cases) {
        const UserLocale locale(QLocale(c.language, c.territory));
        ModuleSession session(DemoPlantFile::shared().connectionText(DemoPlantFile::rolePassword(),
                                                                     QString::fromUtf8(c.value)));
        EXPECT_DOUBLE_EQ(sessionCompany(session.connection()), c.company)
            << c.value << " in " << QLocale().name().toStdString();
    }
}

TEST(GlobalLibrary, SetEmpresaChangesTheSessionCompanyUntilTheSessionReopens) {
    ModuleSession session(DemoPlantFile::shared().connectionText());
    ASSERT_DOUBLE_EQ(sessionCompany(session.connection()), 1);
    session.library().SetEmpresa(2);
    EXPECT_DOUBLE_EQ(sessionCompany(session.connection()), 2);
    // SetEmpresa changes only the server session. The stored parameter stays 1, so reopening,
    // which reruns the set-up, restores company 1.
    EXPECT_EQ(session.connection().param(QStringLiteral("DEFAULT COMPANY")), QStringLiteral("1"));

    session.connection().close();
    session.connection().open();
    EXPECT_DOUBLE_EQ(sessionCompany(session.connection()), 1);
}

TEST(GlobalLibrary, SetEmpresaOnAClosedSessionRaises) {
    TGlobal_Library library;
    EXPECT_THROW(library.SetEmpresa(1), dbaccess::DbError);
}

TEST(GlobalLibrary, TheSecondConnectionCopiesTheMainParametersWhenItConnects) {
    ModuleSession session(DemoPlantFile::shared().connectionText());
    TGlobal_Library& library = session.library();
    // The preset DriverID must be gone after open. The second connection's list is replaced by the
    // main one's, plus EnableBCD=False, which the main connection never gets.
    library.SQLconectionThreads.setParamList({QStringLiteral("DriverID=Ora")});
    library.SQLconectionThreads.open();
    EXPECT_TRUE(library.SQLconectionThreads.isOpen());
    EXPECT_EQ(library.SQLconectionThreads.database(), library.DBXConnection.database());
    EXPECT_EQ(library.SQLconectionThreads.userName(), library.DBXConnection.userName());
    EXPECT_EQ(library.SQLconectionThreads.param(QStringLiteral("DriverID")), QString());
    EXPECT_EQ(library.SQLconectionThreads.param(QStringLiteral("EnableBCD")),
              QStringLiteral("False"));
    EXPECT_EQ(library.SQLconectionThreads.param(QStringLiteral("DEFAULT COMPANY")),
              QStringLiteral("1"));
    EXPECT_EQ(library.DBXConnection.param(QStringLiteral("EnableBCD")), QString());
    // It has no set-up of its own: no role, no company.
    EXPECT_EQ(count(library.SQLconectionThreads, "SESSION_ROLES"), 0);
}

TEST(GlobalLibrary, FreeingTheLibraryClosesItsConnectionsAndClearsTheModuleSession) {
    auto library = std::make_unique<TGlobal_Library>();
    // Pointing the module global at this library lets the test see the destructor clear it.
    Global_Library = library.get();
    data::applyConnectionText(library->DBXConnection, DemoPlantFile::shared().connectionText());
    library->DBXConnection.open();
    library.reset();
    EXPECT_EQ(Global_Library, nullptr);
}

} // namespace
