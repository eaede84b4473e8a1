#include "SqliteBinding.h"

#include "SqliteStatement.h"
#include "dbaccess/DateText.h"
#include "dbaccess/DbError.h"

namespace dbaccess::sqlite {

namespace {

void bindParam(SqliteStatement& statement, int number, const Param& param) {
    const QVariant& value = param.value();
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
        if (!statement.usesParameter(number))
            continue;
        const QString name = paramNames.value(number - 1);
        const Param* param = params.find(name);
        if (!param)
            throw DbError(
                QStringLiteral("ORA-01008: not all variables bound (no value for :%1)").arg(name));
        bindParam(statement, number, *param);
    }
}

} // namespace dbaccess::sqlite
