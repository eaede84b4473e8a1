#pragma once

#include <QStringList>

namespace data {

// The lines BuscaValor sends: "SELECT <coluna> FROM <tabela> WHERE <colunaChave> = :1", and
// "AND (<condicao>)" as a second line when there is a condition.
QStringList valueLookupStatement(const QString& tabela, const QString& coluna,
                                 const QString& colunaChave, const QString& condicao);

} // namespace data
