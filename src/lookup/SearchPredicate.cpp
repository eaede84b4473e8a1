/*
 * Builds the pieces of a one-column search condition: the comparison text with a named bind
 * parameter, the value to bind, the column folded to one letter case, and a double-quoted column
 * name. A caller puts searchColumn's result before SearchComparison::text and binds
 * SearchComparison::value under searchParameterName.
 */
#include "SearchPredicate.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace lookup {

const QStringList& searchOperators() {
    static const QStringList operators{u"Iniciado"_s, u"Finalizado"_s, u"Contendo"_s,
                                       u"="_s,        u"<"_s,          u"<="_s,
                                       u">"_s,        u">="_s,         u"<>"_s};
    return operators;
}

QString searchParameterName() {
    return u"PESQUISA_VALOR"_s;
}

// For "Contendo" with "  abc " the result is {"LIKE :PESQUISA_VALOR", "%abc%"}; "Iniciado" gives
// "abc%" and "Finalizado" gives "%abc".
SearchComparison searchComparison(const QString& operador, const QString& valor) {
    const QString value = valor.trimmed();
    const QString parameter = u":"_s + searchParameterName();
    if (operador == u"Contendo")
        return {u"LIKE "_s + parameter, u"%"_s + value + u"%"_s};
    if (operador == u"Iniciado")
        return {u"LIKE "_s + parameter, value + u"%"_s};
    if (operador == u"Finalizado")
        return {u"LIKE "_s + parameter, u"%"_s + value};
    // From index 3 on ("=" to "<>") the operator itself goes before the parameter. A name not in
    // the list gives -1 and falls through to the throw.
    if (searchOperators().indexOf(operador) >= 3)
        return {operador + u" "_s + parameter, value};
    throw std::invalid_argument(
        QStringLiteral("Operador de pesquisa desconhecido: \"%1\".").arg(operador).toStdString());
}

QString searchColumn(const QString& fieldName, SearchCase mode) {
    switch (mode) {
    case SearchCase::Upper:
        return u"Upper("_s + quotedName(fieldName) + u")"_s;
    case SearchCase::Lower:
        return u"Lower("_s + quotedName(fieldName) + u")"_s;
    case SearchCase::Identical:
        break;
    }
    return quotedName(fieldName);
}

QString searchValue(const QString& text, SearchCase mode) {
    switch (mode) {
    case SearchCase::Upper:
        return text.toUpper();
    case SearchCase::Lower:
        return text.toLower();
    case SearchCase::Identical:
        break;
    }
    return text;
}

// Example: the name a"b becomes "a""b", with quotes around it.
QString quotedName(const QString& name) {
    QString quoted = name;
    quoted.replace(u'"', u"\"\""_s);
    return u"\""_s + quoted + u"\""_s;
}

} // namespace lookup
