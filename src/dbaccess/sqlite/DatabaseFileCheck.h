#pragma once

#include <QString>
#include <optional>

struct sqlite3;

namespace dbaccess::sqlite {

// The same file on disk for as long as these stay the same.
struct DatabaseFileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const DatabaseFileIdentity&) const = default;
};

// Why the path cannot serve as a database ("o arquivo não existe", "é uma pasta, não um
// arquivo", "sem permissão para ler o arquivo"), told from its directory entry alone; nothing
// when it can. Fills `identity` when the path names a file. The file is never opened here:
// closing a descriptor of our own would drop the locks SQLite holds on it in this process.
std::optional<QString> pathProblem(const QString& path, DatabaseFileIdentity* identity = nullptr);

// Why the main file that SQLite has open on `db` (at `path`) is not a whole database, told
// from its size and the 100 bytes of its header, read through SQLite's own descriptor before
// SQLite reads any page: a file cut short or with a damaged header; nothing when it is whole.
// The size is compared with the header's page count only while no journal or write-ahead log
// lies beside the file: while one does, a writer may be half-way through a commit, and SQLite
// itself puts the file right.
std::optional<QString> openFileProblem(sqlite3* db, const QString& path);

} // namespace dbaccess::sqlite
