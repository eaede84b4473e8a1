/*
 * Looks up the parameter behind a statement marker and refuses what Oracle would refuse before it
 * is sent. Nulls with a type are passed as they are; floats and dates are range-checked.
 */
#include "BindCheck.h"

#include "DbError.h"
#include "NumberRange.h"

namespace dbaccess {

namespace {

void checkDate(const Param& param, const QString& name) {
    // Both Date and DateTime values are checked through their date part.
    const int year = param.value().toDateTime().date().year();
    // A year such as 10000 is reported with Oracle's own error text.
    if (year > 9999)
        throw DbError(QStringLiteral("ORA-01841: (full) year must be between -4713 and +9999, "
                                     "and not be 0 (parâmetro :%1, ano %2)")
                          .arg(name)
                          .arg(year));
    // Year 0 and negative years are refused.
    if (year < 1)
        throw DbError(QStringLiteral("Datas antes do ano 1 não são aceitas (parâmetro :%1, ano %2)")
                          .arg(name)
                          .arg(year));
}

} // namespace

const Param& boundParam(const Params& params, const QString& name) {
    const Param* param = params.find(name);
    // A null passes when its type is known, so an untyped null counts as never set.
    if (!param || (param->isNull() && param->dataType() == DataType::Unknown))
        throw DbError(
            QStringLiteral("ORA-01008: not all variables bound (no value for :%1)").arg(name));
    // A typed null returns here and skips the range checks.
    if (param->isNull())
        return *param;
    switch (param->dataType()) {
    case DataType::Float:
        // Only values that asOracleNumber refuses raise the overflow message.
        if (!asOracleNumber(param->value().toDouble()))
            throw DbError(numericOverflowMessage(QStringLiteral("parâmetro :%1").arg(name)));
        break;
    case DataType::Date:
    case DataType::DateTime:
        checkDate(*param, name);
        break;
    default:
        break;
    }
    return *param;
}

} // namespace dbaccess
