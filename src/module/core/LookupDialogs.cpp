#include "LookupDialogs.h"

#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"

#include <memory>
#include <utility>

namespace boundary {

void createLookupDialogs(dbaccess::Connection& connection) {
    F_PesquisaGlobal7 = new TF_PesquisaGlobal7(connection);
    F_PesquisaGlobal7Report = new TF_PesquisaGlobal7Report(connection);
}

void releaseLookupDialogs() {
    // Nothing may reach a lookup through its reference while it is being freed.
    std::unique_ptr<TF_PesquisaGlobal7>(std::exchange(F_PesquisaGlobal7, nullptr)).reset();
    std::unique_ptr<TF_PesquisaGlobal7Report>(std::exchange(F_PesquisaGlobal7Report, nullptr))
        .reset();
}

} // namespace boundary
