#include "LoadedModule.h"

#include "LookupDialogs.h"
#include "ReportEntry.h"
#include "SessionEntries.h"
#include "SessionModule.h"
#include "data/ShortDateFormat.h"
#include "erpdb/EmbeddedErpDatabase.h"

#include <QString>

namespace boundary {

LoadedModule::LoadedModule() {
    // Without the plant's Oracle server, a database file stands in for it: sessions opened
    // on one check the login and role and answer the server routines.
    erpdb::installEmbeddedErpDatabase();
    // The lookup windows are made at start-up, and no window exists without a Qt application.
    m_hostApplication.ensure();
    m_applicationObject = std::make_unique<ApplicationObject>();
    data::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
}

LoadedModule::~LoadedModule() = default;

void LoadedModule::syncDatabase(const char* parametros) {
    // The host writes the text in the system's 8-bit encoding (its ANSI code page on the
    // plant's machines, the locale's encoding here), so passwords with accents arrive whole.
    connectSession(QString::fromLocal8Bit(parametros));
}

void LoadedModule::setEmpresa(double codigo_empresa) {
    setSessionCompany(codigo_empresa);
}

void LoadedModule::openReport(bool Modal) {
    openReportWindow(*m_applicationObject, Modal);
}

void LoadedModule::exit() {
    releaseLookupDialogs();
    releaseSessionModule();
}

} // namespace boundary
