#pragma once

class TF_RMapeamentoExpedicaoQuartosV8;
struct ReportRequest;

namespace forms {
class MessageHook;
}

// Puts what was asked into the report window's filter panel as a user would: each code typed
// and checked as its field is left, the boxes ticked or not, the dates set. A code that the
// panel's check does not find (or a line the session does not offer) throws UsageError with
// the check's own message, so the report is never silently widened to every code.
void fillPanel(TF_RMapeamentoExpedicaoQuartosV8& window, const ReportRequest& request,
               const forms::MessageHook& messages);
