/*
 * Builds the lookup statement as a list of lines, with the names spliced in as given and the key
 * bound as ":1". For example, ("T", "C", "K", "") gives the single line "SELECT C FROM T WHERE K =
 * :1".
 */
#include "ValueLookupStatement.h"

namespace data {

QStringList valueLookupStatement(const QString& tabela, const QString& coluna,
                                 const QString& colunaChave, const QString& condicao) {
    QStringList lines{
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1").arg(coluna, tabela, colunaChave)};
    if (!condicao.isEmpty())
        lines.append(QStringLiteral("AND (%1)").arg(condicao));
    return lines;
}

} // namespace data
