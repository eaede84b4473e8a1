#pragma once

namespace erpdb {

// Makes every embedded driver session opened from now on a session of the ERP database:
// the login is checked against the file's logins, the server routines are registered, and
// "SET ROLE ZELTA_USER IDENTIFIED BY ..." enables the role that grants the ERP's tables.
// Calling it again changes nothing.
void installEmbeddedErpDatabase();

} // namespace erpdb
