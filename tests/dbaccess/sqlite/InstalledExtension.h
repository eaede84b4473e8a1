/*
 * Holds an extension installed for its own lifetime. The constructor passes it to installExtension
 * and the destructor installs nullptr, so no extension outlives the test; copying is deleted.
 */
#pragma once

#include "dbaccess/sqlite/SqliteExtension.h"

#include <memory>

namespace dbaccess::sqlite::test {

// Installs an extension for one test only.
class InstalledExtension {
public:
    explicit InstalledExtension(std::shared_ptr<SqliteExtension> extension) {
        installExtension(std::move(extension));
    }
    ~InstalledExtension() { installExtension(nullptr); }
    InstalledExtension(const InstalledExtension&) = delete;
    InstalledExtension& operator=(const InstalledExtension&) = delete;
};

} // namespace dbaccess::sqlite::test
