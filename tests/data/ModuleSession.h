#pragma once

#include "data/ConnectionParams.h"
#include "data/U_Global_Library.h"

#include <QString>
#include <memory>

// Global_Library for one test: created as the module's session, opened with a host's
// connection text, and gone (connection closed, global cleared) at the end of the test.
class ModuleSession {
public:
    explicit ModuleSession(const QString& connectionText)
        : m_library(std::make_unique<TGlobal_Library>()) {
        Global_Library = m_library.get();
        data::applyConnectionText(m_library->DBXConnection, connectionText);
        m_library->DBXConnection.open();
    }

    TGlobal_Library& library() { return *m_library; }
    dbaccess::Connection& connection() { return m_library->DBXConnection; }

private:
    std::unique_ptr<TGlobal_Library> m_library;
};
