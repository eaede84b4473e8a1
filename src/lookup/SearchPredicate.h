#pragma once

#include <QString>
#include <QStringList>

// The search of the lookup windows: one column compared with the typed value. The value
// always travels as a bound parameter, so nothing typed can change the statement.
namespace lookup {

// Operators in the order the search offers them: "Iniciado" is 1, "Contendo" 3, "<>" 9.
const QStringList& searchOperators();

// Name under which the search value is bound.
QString searchParameterName();

struct SearchComparison {
    QString text;  // what follows the column expression, naming the bound parameter
    QString value; // the value to bind: the typed value trimmed, with the operator's "%"
};

// Throws std::invalid_argument for a name that is not one of searchOperators().
SearchComparison searchComparison(const QString& operador, const QString& valor);

enum class SearchCase { Upper, Lower, Identical };

// The searched column as the statement names it, folded for the case mode.
QString searchColumn(const QString& fieldName, SearchCase mode);
// The typed text folded like the column.
QString searchValue(const QString& text, SearchCase mode);

// A column name between double quotes, a quote inside it doubled.
QString quotedName(const QString& name);

} // namespace lookup
