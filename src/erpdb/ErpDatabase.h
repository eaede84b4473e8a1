#pragma once

#include <QString>

struct sqlite3;

namespace erpdb {

// An open ERP database file, closed when the handle goes out of scope. The handle is for
// tools that fill the file (the demo generator, tests); the module reaches the file only
// through embedded driver sessions.
class ErpDatabase {
public:
    ErpDatabase(ErpDatabase&& other) noexcept;
    ErpDatabase& operator=(ErpDatabase&& other) noexcept;
    ~ErpDatabase();

    sqlite3* handle() const { return m_db; }

    // Creates a new file holding the empty schema; fails when the file already exists.
    static ErpDatabase create(const QString& path);
    // Opens an existing file for writing.
    static ErpDatabase open(const QString& path);

private:
    explicit ErpDatabase(sqlite3* db) : m_db(db) {}
    static ErpDatabase openWithFlags(const QString& path, int flags);

    sqlite3* m_db = nullptr;
};

// Shorthand for ErpDatabase::create.
inline ErpDatabase createDatabase(const QString& path) {
    return ErpDatabase::create(path);
}

} // namespace erpdb
