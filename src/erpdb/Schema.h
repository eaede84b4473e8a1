#pragma once

struct sqlite3;

namespace erpdb {

// Creates the ERP objects that the report module reads, the tables that the server routines
// consult, and the login and role tables, in an empty database. Throws dbaccess::DbError.
void createSchema(sqlite3* db);

} // namespace erpdb
