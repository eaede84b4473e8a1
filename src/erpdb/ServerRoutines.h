#pragma once

#include <memory>

namespace erpdb {

class SessionState;

// Registers the ERP's server routines on the session's connection as SQL functions named by
// their full upper-case Oracle name, as the embedded driver calls them
// ("ZELTA.PKG_ZELTA.GET_EMPRESA"()):
//   ZELTA.PKG_ZELTA.SET_EMPRESA(company)   makes the company (NULL: 0) the session company
//   ZELTA.PKG_ZELTA.GET_EMPRESA()          the session company, 0 before any was set
//   ZELTA.SET_NLS_PARAMETERS()             sets the session's language parameters; NULL
//   ZELTA.PERMISSAO_EMPRESA(company)       1 when the session user may see it, else 0
//   ZELTA_PEC.PKG_DESTINO_ABATE.CONCATENA_DESTINO(slaughter record, 'A'|'B'|'AB', entry lot)
//                                          acronyms of the destinations the carcass side
//                                          conforms to, "UE / CHINA / MI"; NULL when none
//   ZELTA_VEN.NOTAS_PEDIDO(order)          the order's invoice numbers, "1234" or
//                                          "1234, 1240"; NULL when it has none
// Each function shares the session state, which is freed with the connection.
void registerServerRoutines(const std::shared_ptr<SessionState>& state);

} // namespace erpdb
