/*
 * Checks that a company code exists by looking it up in ZELTA_FIS.EMPRESA through the module
 * connection. It throws UsageError when no row comes back. The code is bound as a parameter, and
 * the message shows it as a whole number.
 */
#include "KnownCompany.h"

#include "ReportArguments.h"

#include "data/U_Global_Library.h"
#include "dbaccess/Query.h"

void refuseUnknownCompany(double codigo_empresa) {
    dbaccess::Query query(data::moduleConnection());
    query.setText(QStringLiteral("SELECT CODIGO_EMPRESA FROM ZELTA_FIS.EMPRESA "
                                 "WHERE CODIGO_EMPRESA = :codigo_empresa"));
    query.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigo_empresa);
    query.open();
    if (query.isEmpty())
        throw UsageError(QStringLiteral("A empresa %1 não está cadastrada no banco de dados; "
                                        "informe em --empresa o código de uma empresa existente")
                             .arg(qlonglong(codigo_empresa)));
}
