// The module's load, session and exit, run in this process on the lifecycle the shared
// library wraps, so the session it opens can be read back.

#include "data/DemoPlantFile.h"
#include "data/ServerLink.h"
#include "data/ShortDateFormat.h"
#include "data/U_Global_Library.h"
#include "dbaccess/DbError.h"
#include "dbaccess/Query.h"
#include "forms/Messages.h"
#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"
#include "module/core/LoadedModule.h"
#include "reports/U_RMapeamentoExpedicaoQuartosV8.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

const DemoPlantFile& plant() {
    return DemoPlantFile::shared();
}

// DBSyncXE as the host calls it, with its 8-bit text.
void openSession(boundary::LoadedModule& module, const QString& connectionText) {
    // Converted to the local 8-bit encoding as the host's char* argument would be.
    module.syncDatabase(connectionText.toLocal8Bit().constData());
}

// Runs the select on the global session's connection and returns the first field of the first row.
// The session must already be open.
QVariant sessionValue(const QString& select) {
    dbaccess::Query query(Global_Library->DBXConnection);
    query.setText(select);
    query.open();
    return query.field(0).value();
}

// Asks the server package for the current company. A null result converts to 0, which the cases
// with no company expect.
double sessionCompany() {
    return sessionValue(QStringLiteral("SELECT ZELTA.PKG_ZELTA.GET_EMPRESA FROM DUAL")).toDouble();
}

// What a failure message may never show.
void expectNoPassword(const QString& message) {
    EXPECT_FALSE(message.contains(DemoPlantFile::password()));
    EXPECT_FALSE(message.contains(DemoPlantFile::rolePassword()));
    EXPECT_FALSE(message.contains(QStringLiteral("errada-123")));
}

// Building a LoadedModule alone creates the session module with a parent and a closed connection,
// creates both hidden lookups on that same connection, and sets the short date format.
TEST(ModuleLoad, CreatesTheSessionModuleAndTheLookupsAndSetsTheDateFormat) {
    const boundary::LoadedModule module;
    ASSERT_NE(Global_Library, nullptr);
    EXPECT_EQ(Global_Library->objectName(), QStringLiteral("Global_Library"));
    EXPECT_NE(Global_Library->parent(), nullptr);
    EXPECT_FALSE(Global_Library->DBXConnection.isOpen());
    ASSERT_NE(F_PesquisaGlobal7, nullptr);
    ASSERT_NE(F_PesquisaGlobal7Report, nullptr);
    EXPECT_FALSE(F_PesquisaGlobal7->isVisible());
    EXPECT_FALSE(F_PesquisaGlobal7Report->isVisible());
    // Their queries run on the session's connection.
    EXPECT_EQ(&F_PesquisaGlobal7->query.connection(), &Global_Library->DBXConnection);
    EXPECT_EQ(&F_PesquisaGlobal7Report->query.connection(), &Global_Library->DBXConnection);
    EXPECT_EQ(data::shortDateFormat(), QStringLiteral("dd/MM/yyyy"));
}

// The module is destroyed without an exit call, so its destructor must free the session module and
// leave Global_Library null.
TEST(ModuleLoad, UnloadFreesTheSessionModuleThatLibExitLeft) {
    {
        boundary::LoadedModule module;
        openSession(module, plant().connectionText());
        ASSERT_TRUE(Global_Library->DBXConnection.isOpen());
    }
    EXPECT_EQ(Global_Library, nullptr);
}

struct CompanyCase {
    const char* name;
    QString connectionText;
    std::optional<double> setEmpresa;
    double expected;
};

// The regex removes the whole DEFAULT COMPANY line up to its CRLF, and the ASSERT confirms it
// matched. With no company, or an empty one, GET_EMPRESA gives 0. A later setEmpresa overrides
// either, so 2 replaces the default 1.
TEST(ModuleSession, CompanyFromTheConnectionTextThenFromSetEmpresa) {
    const QString withoutCompany = plant().connectionText().remove(
        QRegularExpression(QStringLiteral("DEFAULT COMPANY=[^\r]*\r\n")));
    ASSERT_FALSE(withoutCompany.contains(QStringLiteral("DEFAULT COMPANY")));
    const CompanyCase cases[] = {
        {"default company", plant().connectionText(), std::nullopt, 1},
        {"no default company", withoutCompany, std::nullopt, 0},
        {"empty default company", plant().connectionText(DemoPlantFile::rolePassword(), {}),
         std::nullopt, 0},
        {"company switched", plant().connectionText(), 2, 2},
        {"company switched from none", withoutCompany, 1, 1},
    };
    for (const CompanyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh module for each case keeps one case's company from carrying into the next.
        boundary::LoadedModule module;
        openSession(module, c.connectionText);
        if (c.setEmpresa)
            module.setEmpresa(*c.setEmpresa);
        EXPECT_EQ(sessionCompany(), c.expected);
    }
}

TEST(ModuleSession, TheRoleIsEnabledSoTheErpTablesAreReadable) {
    boundary::LoadedModule module;
    openSession(module, plant().connectionText());
    EXPECT_GT(sessionValue(QStringLiteral("SELECT COUNT(*) FROM ZELTA_PCP.FAMILIA")).toInt(), 0);
}

struct FailedOpenCase {
    const char* name;
    QString connectionText;
    QString expectedMessagePart;
};

// The wrong login is made by swapping the password in the text. Each failure must throw DbError,
// keep the same session module with its connection closed, and still allow a good open straight
// after.
TEST(ModuleSession, AFailedOpenEscapesAndLeavesTheSessionModuleReadyForAnotherTry) {
    QString missingFile = plant().connectionText();
    missingFile.replace(plant().path(), plant().path() + QStringLiteral(".missing"));
    QString wrongLogin = plant().connectionText();
    wrongLogin.replace(QStringLiteral("PASSWORD=") + DemoPlantFile::password(),
                       QStringLiteral("PASSWORD=errada-123"));
    const FailedOpenCase cases[] = {
        {"wrong role password", plant().connectionText(QStringLiteral("errada-123")),
         QStringLiteral("ORA-01979")},
        {"no role password", plant().connectionText(QString()), QStringLiteral("ROLE PASSWORD")},
        {"wrong login", wrongLogin, QStringLiteral("ORA-01017")},
        {"missing database file", missingFile, QStringLiteral("não encontrado")},
    };
    for (const FailedOpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        boundary::LoadedModule module;
        // Captured before the open, to show that a failed open neither replaces nor frees the
        // session module.
        TGlobal_Library* const sessionModule = Global_Library;
        try {
            openSession(module, c.connectionText);
            ADD_FAILURE() << "the session opened";
        } catch (const dbaccess::DbError& error) {
            EXPECT_TRUE(error.message().contains(c.expectedMessagePart)) << error.what();
            expectNoPassword(error.message());
        }
        EXPECT_EQ(Global_Library, sessionModule);
        EXPECT_FALSE(Global_Library->DBXConnection.isOpen());

        openSession(module, plant().connectionText());
        EXPECT_EQ(sessionCompany(), 1);
    }
}

// No session was opened, so setting the company must throw instead of failing silently.
TEST(ModuleSession, AFailingSetEmpresaEscapes) {
    boundary::LoadedModule module;
    EXPECT_THROW(module.setEmpresa(1), dbaccess::DbError);
}

// Names are captured when the connections are made, so the order of frees can be recorded.
// F_PesquisaGlobal7 goes first, then the report lookup, then the session module. A second exit
// changes nothing, and later calls throw DbError.
TEST(ModuleExit, FreesTheLookupsThenTheSessionModuleOnceAndLaterCallsFailCleanly) {
    boundary::LoadedModule module;
    openSession(module, plant().connectionText());
    std::vector<QString> freed;
    for (QObject* object : std::initializer_list<QObject*>{Global_Library, F_PesquisaGlobal7Report,
                                                           F_PesquisaGlobal7})
        QObject::connect(object, &QObject::destroyed,
                         [&freed, name = object->objectName()] { freed.push_back(name); });
    module.exit();
    EXPECT_EQ(freed, (std::vector<QString>{QStringLiteral("F_PesquisaGlobal7"),
                                           QStringLiteral("F_PesquisaGlobal7Report"),
                                           QStringLiteral("Global_Library")}));
    EXPECT_EQ(F_PesquisaGlobal7, nullptr);
    EXPECT_EQ(F_PesquisaGlobal7Report, nullptr);
    EXPECT_EQ(Global_Library, nullptr);
    module.exit();
    EXPECT_EQ(Global_Library, nullptr);
    EXPECT_THROW(module.setEmpresa(1), dbaccess::DbError);
    EXPECT_THROW(openSession(module, plant().connectionText()), dbaccess::DbError);
}

// With no application present, the module makes a full QApplication, not just a QCoreApplication,
// and removes it at unload.
TEST(ModuleApplication, MadeAtLoadForAHostWithoutOneAndDestroyedAtUnload) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    {
        boundary::LoadedModule module;
        EXPECT_NE(qobject_cast<QApplication*>(QCoreApplication::instance()), nullptr);
        openSession(module, plant().connectionText());
    }
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// The host's QApplication is used as is and is still the instance after the module is gone.
TEST(ModuleApplication, TheHostsOwnIsUsedAndOutlivesTheModule) {
    int argc = 1;
    char name[] = "host";
    char* argv[] = {name, nullptr};
    QApplication host(argc, argv);
    {
        boundary::LoadedModule module;
        openSession(module, plant().connectionText());
        EXPECT_EQ(QCoreApplication::instance(), &host);
    }
    EXPECT_EQ(QCoreApplication::instance(), &host);
}

// Each call makes a new window and remembers it; a modal one is shown modal and freed once it
// closes, a modeless one when the user closes it or, at the latest, when the module ends.
TEST(ModuleReportEntry, EachCallMakesANewWindowAndModalOnesAreFreed) {
    using Window = TF_RMapeamentoExpedicaoQuartosV8;
    // Declared outside the module's scope so it can be read after exit has freed the window.
    QPointer<Window> second;
    {
        boundary::LoadedModule module;
        openSession(module, plant().connectionText());
        // F_RMapeamentoExpedicaoQuartosV8 always points at the newest window, so each copy taken
        // after a call identifies that call's window.
        module.openReport(false);
        const QPointer<Window> first = F_RMapeamentoExpedicaoQuartosV8.data();
        module.openReport(false);
        second = F_RMapeamentoExpedicaoQuartosV8.data();
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        EXPECT_TRUE(first->isVisible() && second->isVisible());

        QPointer<QDialog> modal;
        {
            // The hook receives the dialog in place of a blocking exec. It checks that the window
            // is the current one and that the family label shows "<Todas>".
            const forms::ModalHook hook([&](QDialog& shown) {
                modal = &shown;
                EXPECT_EQ(&shown, F_RMapeamentoExpedicaoQuartosV8.data());
                EXPECT_EQ(static_cast<Window&>(shown).lblFamilia->text(),
                          QStringLiteral("<Todas>"));
            });
            module.openReport(true);
            EXPECT_EQ(hook.dialogs(),
                      std::vector<QString>{QStringLiteral("F_RMapeamentoExpedicaoQuartosV8")});
        }
        // Once the modal call returns, its window has been freed and the global pointer is null.
        EXPECT_TRUE(modal.isNull());
        EXPECT_TRUE(F_RMapeamentoExpedicaoQuartosV8.isNull());

        // Closing the window queues its deletion, so deferred deletes must be processed before the
        // pointer clears.
        first->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        // Left open, it goes at LibExit, before the session it reads from.
        module.exit();
        EXPECT_TRUE(second.isNull());
    }
}

// The connection drops before the report opens: the report entry ends with the server's
// message, as the export hands it to the host, the window it made is freed, and LibExit still
// frees everything.
TEST(ModuleReportEntry, AConnectionLostBeforeTheReportOpensEndsWithTheServersMessage) {
    // Both calls must fail with DbError and leave no window behind, visible or not.
    boundary::LoadedModule module;
    // The plant first: building it puts the server in place, which the link then fronts.
    const QString connectionText = plant().connectionText();
    // The link is installed only after the plant has been built, because building the plant puts
    // in place the server the link fronts. After the session opens, cut drops the connection.
    const std::shared_ptr<ServerLink> link = ServerLink::install();
    openSession(module, connectionText);
    link->cut();
    // Order matters here. The first call after the cut gets the lost-channel error, and the next
    // gets the not-connected error.
    const struct {
        bool modal;
        QString message;
    } calls[] = {{true, QStringLiteral("ORA-03113: fim de arquivo no canal de comunicação")},
                 {false, QStringLiteral("ORA-03114: não conectado ao ORACLE")}};
    for (const auto& call : calls) {
        SCOPED_TRACE(call.modal ? "modal" : "modeless");
        try {
            module.openReport(call.modal);
            ADD_FAILURE() << "the report opened";
        } catch (const dbaccess::DbError& error) {
            EXPECT_EQ(error.message(), call.message);
        }
        // The window the failed call made is freed, and no top-level window is left showing.
        EXPECT_TRUE(F_RMapeamentoExpedicaoQuartosV8.isNull());
        for (const QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
    }
    // Even after the lost connection, exit still frees the session module.
    module.exit();
    EXPECT_EQ(Global_Library, nullptr);
}

} // namespace
