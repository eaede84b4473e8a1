/*
 * Turns the command line's NAME=VALUE and NAME=TYPE strings into bound parameters of a query.
 * bindParams first reads every type into a map from name to DataType, then binds each value after
 * converting it by its type, taking that name out of the map. Any names still in the map at the
 * end get a typed null. Names are upper-cased on both sides, so the case of a name on the command
 * line does not matter.
 */
#include "StatementParams.h"

#include "dbaccess/DataType.h"
#include "dbaccess/Query.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <utility>

using dbaccess::DataType;

namespace {

std::pair<QString, QString> splitAssignment(const QString& assignment, const char* option) {
    // The split is at the first '=', so "A=b=c" gives name A and value "b=c". A result of -1 (no
    // '=') or 0 (empty name) is rejected, but an empty value such as "A=" is allowed.
    const qsizetype equals = assignment.indexOf(u'=');
    if (equals <= 0)
        throw UsageError(QStringLiteral("--%1 espera NOME=VALOR, recebeu \"%2\"")
                             .arg(QLatin1StringView(option), assignment));
    return {assignment.left(equals).toUpper(), assignment.mid(equals + 1)};
}

DataType typeNamed(const QString& name) {
    static const QHash<QString, DataType> types{{QStringLiteral("float"), DataType::Float},
                                                {QStringLiteral("integer"), DataType::Integer},
                                                {QStringLiteral("text"), DataType::Text},
                                                {QStringLiteral("date"), DataType::Date},
                                                {QStringLiteral("datetime"), DataType::DateTime}};
    // The type name is lower-cased first, so "DATE" and "Date" also match.
    const auto found = types.constFind(name.toLower());
    if (found == types.cend())
        throw UsageError(
            QStringLiteral("tipo desconhecido \"%1\" (float, integer, text, date, datetime)")
                .arg(name));
    return *found;
}

// Returns the error instead of throwing it, so each caller's throw stays visible.
UsageError misfit(const QString& name, const QString& value, const char* expected) {
    return UsageError(QStringLiteral("o valor \"%1\" do parâmetro %2 não é %3")
                          .arg(value, name, QString::fromUtf8(expected)));
}

void bindValue(dbaccess::Param& param, DataType type, const QString& value) {
    // The C locale makes numbers read the same on every system, with '.' as the decimal point and
    // no group separators.
    const QLocale c = QLocale::c();
    bool ok = true;
    switch (type) {
    case DataType::Float: {
        const double number = c.toDouble(value, &ok);
        if (!ok)
            throw misfit(param.name(), value, "um número");
        param.setAsFloat(number);
        break;
    }
    case DataType::Integer: {
        const qint64 number = c.toLongLong(value, &ok);
        if (!ok)
            throw misfit(param.name(), value, "um inteiro");
        param.setAsInteger(number);
        break;
    }
    case DataType::Date: {
        const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
        if (!date.isValid())
            throw misfit(param.name(), value, "uma data AAAA-MM-DD");
        param.setAsDate(date);
        break;
    }
    case DataType::DateTime: {
        const QDateTime dateTime =
            QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dateTime.isValid())
            throw misfit(param.name(), value, "uma data e hora AAAA-MM-DD HH:MM:SS");
        param.setAsDateTime(dateTime);
        break;
    }
    default:
        param.setAsText(value);
    }
}

} // namespace

void bindParams(dbaccess::Query& query, const QStringList& assignments, const QStringList& types) {
    QHash<QString, DataType> typeOf;
    for (const QString& typing : types) {
        // All types are checked before any value is bound. A repeated name keeps its last type.
        const auto [name, typeName] = splitAssignment(typing, "type");
        typeOf.insert(name, typeNamed(typeName));
    }
    for (const QString& assignment : assignments) {
        const auto [name, value] = splitAssignment(assignment, "param");
        // take also removes the name, so a repeated --param A=1 --param A=2 binds the second value
        // without A's type.
        bindValue(query.paramByName(name), typeOf.take(name), value);
    }
    for (auto typed = typeOf.cbegin(); typed != typeOf.cend(); ++typed) {
        dbaccess::Param& param = query.paramByName(typed.key());
        // Clearing before setting the type leaves a null value that still carries the declared
        // type.
        param.clear();
        param.setDataType(typed.value());
    }
}
