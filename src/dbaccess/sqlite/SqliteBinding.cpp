/*
 * Binds each parameter that a prepared SQLite statement uses to the caller's value for the name at
 * that position. Each value is converted according to the Param's declared data type.
 */
#include "SqliteBinding.h"

#include "SqliteStatement.h"
#include "dbaccess/BindCheck.h"
#include "dbaccess/DateText.h"

namespace dbaccess::sqlite {

namespace {

void bindParam(SqliteStatement& statement, int number, const Param& param) {
    const QVariant& value = param.value();
    // Null is checked before the type, so a null of any type binds NULL.
    if (param.isNull()) {
        statement.bindNull(number);
        return;
    }
    switch (param.dataType()) {
    case DataType::Integer:
        statement.bindInteger(number, value.toLongLong());
        break;
    case DataType::Float:
        statement.bindDouble(number, value.toDouble());
        break;
    case DataType::Date:
    case DataType::DateTime:
        statement.bindText(number, toDbDateText(value.toDateTime()));
        break;
    case DataType::Blob:
        statement.bindBlob(number, value.toByteArray());
        break;
    case DataType::Text:
    // A Param of unknown type binds as text, and the empty-text rule applies to it too.
    case DataType::Unknown:
        // Oracle keeps no empty text: binding '' binds NULL.
        if (const QString text = value.toString(); text.isEmpty())
            statement.bindNull(number);
        else
            statement.bindText(number, text);
        break;
    }
}

} // namespace

void bindParams(SqliteStatement& statement, const QStringList& paramNames, const Params& params) {
    for (int number = 1; number <= statement.parameterCount(); ++number) {
        // A position the statement declares but does not use is never looked up, so its name needs
        // no value.
        if (!statement.usesParameter(number))
            continue;
        bindParam(statement, number, boundParam(params, paramNames.value(number - 1)));
    }
}

} // namespace dbaccess::sqlite
