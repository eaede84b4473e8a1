#pragma once

#include "Params.h"

namespace dbaccess {

// The parameter that a statement's marker ":name" binds, refused as Oracle refuses it
// (DbError): a name the list lacks, or one that never got a value nor a type ("ORA-01008:
// not all variables bound"; a null given a type binds as null); a number out of Oracle's
// range ("ORA-01426: numeric overflow"); a date outside the years 1 to 9999, which the
// stored date text cannot hold.
const Param& boundParam(const Params& params, const QString& name);

} // namespace dbaccess
