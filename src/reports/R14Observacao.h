#pragma once

#include <QString>
#include <QStringList>

// The free observation typed in the filter panel, printed at the end of the report below the
// legend.
namespace R14Observacao {

// What the report prints at most: about one page of observation.
constexpr int LimiteCaracteres = 4000;
constexpr int LimiteLinhas = 50;

// Why the observation cannot be printed, saying what to change; empty when it can.
QString Recusa(const QString& observacao);

// Nothing but blanks, line breaks and other control characters: the observation's region is
// then not printed.
bool EmBranco(const QString& observacao);

// The lines printed, as typed (empty lines kept, a final line break adding no line), each
// control character that is no line break printed as a blank: it has no letter to show.
QStringList Linhas(const QString& observacao);

} // namespace R14Observacao
