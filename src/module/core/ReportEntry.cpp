#include "ReportEntry.h"

#include "ApplicationObject.h"
#include "reports/U_RMapeamentoExpedicaoQuartosV8.h"

#include <memory>

namespace boundary {

void openReportWindow(ApplicationObject& owner, bool Modal) {
    auto window = std::make_unique<TF_RMapeamentoExpedicaoQuartosV8>();
    F_RMapeamentoExpedicaoQuartosV8 = window.get();
    if (Modal) {
        // Freed when this returns, shown or refused; the reference clears with it.
        owner.trackWindow(window.get());
        window->Exibir(true);
        return;
    }
    // Closing it frees it, with the report data it holds: the plant's ERP stays open all
    // day and the report is asked for again and again.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Exibir(false);
    owner.adoptWindow(window.release());
}

} // namespace boundary
