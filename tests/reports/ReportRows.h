#pragma once

#include "reports/R14RunBinding.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace dbaccess {
class Connection;
class Query;
} // namespace dbaccess

// The report and legend queries as the run leaves them before opening: the saved text put
// back, the parameters cleared, then bound from the filters; opened.
std::unique_ptr<dbaccess::Query> openRelatorio(dbaccess::Connection& connection,
                                               const TFiltroMapeamento& filtro);
std::unique_ptr<dbaccess::Query> openLegenda(dbaccess::Connection& connection,
                                             const TFiltroMapeamento& filtro);
// Opens the statement as it is, without parameters.
std::unique_ptr<dbaccess::Query> openPlain(dbaccess::Connection& connection,
                                           const QStringList& sql);

// Every row, as the values of the columns joined by " | "; a null shows as "null".
std::vector<std::string> rowsOf(dbaccess::Query& query, std::initializer_list<const char*> columns);
// The current row, one "NAME=value" per column in record order.
std::vector<std::string> recordOf(dbaccess::Query& query);
