#pragma once

#include <QSet>
#include <QString>

namespace oracledouble {

// The driver's "Aggregate SQL Type" setting: the SQL type it describes a SUM or a COUNT as.
// Oracle's setup script writes FLOAT; unset, the stand-in describes them as DECIMAL, as every
// other computed number (precision 0, scale -127).
enum class AggregateSqlType { Float, Double, Decimal };

// The setting of that name (FLOAT, DOUBLE or DECIMAL; empty for unset). Throws DriverFailure
// for any other.
AggregateSqlType aggregateSqlTypeNamed(const QString& name);

// The names of a query's result columns that are a SUM or a COUNT of its select list, as the
// result names them ("PESO_TRASEIRO"); none for any other statement.
QSet<QString> aggregateColumns(const QString& statement);

} // namespace oracledouble
