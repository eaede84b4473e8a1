#include "LoadedModule.h"

#include "LookupDialogs.h"
#include "ReportEntry.h"
#include "SessionEntries.h"
#include "SessionModule.h"
#include "data/ShortDateFormat.h"
#include "erpdb/EmbeddedErpDatabase.h"
#include "forms/ModuleCode.h"
#include "forms/StatementWait.h"

#include <QString>

namespace boundary {

LoadedModule::LoadedModule() {
    // Without the plant's Oracle server, a database file stands in for it: sessions opened
    // on one check the login and role and answer the server routines.
    erpdb::installEmbeddedErpDatabase();
    // The lookup windows are made at start-up, and no window exists without a Qt application.
    m_hostApplication.ensure();
    // The print dialog, the message boxes and the edits' menus speak the plant's language,
    // not Qt's English, in a host whose own translations (if any) stay as they are.
    m_qtTexts = std::make_unique<forms::QtTextsInPortuguese>();
    m_applicationObject = std::make_unique<ApplicationObject>();
    data::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    // A statement of the window that finds the session busy with a run's query waits painting.
    forms::installStatementWait();
}

LoadedModule::~LoadedModule() = default;

void LoadedModule::syncDatabase(const char* parametros) {
    const forms::ModuleCodeScope running;
    // The host writes the text in the system's 8-bit encoding (its ANSI code page on the
    // plant's machines, the locale's encoding here), so passwords with accents arrive whole.
    connectSession(QString::fromLocal8Bit(parametros));
}

void LoadedModule::setEmpresa(double codigo_empresa) {
    const forms::ModuleCodeScope running;
    setSessionCompany(codigo_empresa);
}

void LoadedModule::openReport(bool Modal) {
    const forms::ModuleCodeScope running;
    openReportWindow(*m_applicationObject, Modal);
}

// Every run is stopped and its work waited for as its window goes, and only then go the lookups
// and the session they all read. A host that ends the module from inside one of its modal
// loops (a timer firing under a message of the module) has every window and dialog closed now
// and the rest done as soon as the module's code has returned from them.
void LoadedModule::exit() {
    if (forms::moduleCodeRunning())
        m_applicationObject->closeWindows();
    forms::afterModuleCode([application = m_applicationObject.get()] {
        application->releaseWindows();
        releaseLookupDialogs();
        releaseSessionModule();
    });
}

} // namespace boundary