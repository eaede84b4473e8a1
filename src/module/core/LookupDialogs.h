#pragma once

namespace dbaccess {
class Connection;
}

namespace boundary {

// Creates the single-pick lookup F_PesquisaGlobal7, then the filter lookup
// F_PesquisaGlobal7Report, hidden, their queries on the session's connection. They belong
// to the module until releaseLookupDialogs.
void createLookupDialogs(dbaccess::Connection& connection);

// Frees the single-pick lookup, then the filter lookup, each reference cleared before its
// window goes. Once freed, a further call does nothing.
void releaseLookupDialogs();

} // namespace boundary
