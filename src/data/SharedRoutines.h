#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

namespace dbaccess {
class Query;
}

// Small database chores that every window of the module shares. Each database routine runs
// its own temporary query on Global_Library->DBXConnection, so it sees the session's role and
// company; without an open session they raise dbaccess::DbError (LogotipoEmpresa gives null).

// The session company's logo (bitmap, PNG or JPEG); a null image when there is none or it
// cannot be read. Never throws.
QImage LogotipoEmpresa();

// The first column of the first row whose key column equals `valor`, as text (a null column
// gives empty text); a null QVariant when no row matches. `condicao`, when not empty, is added
// in brackets. Table, column and condition come from calling code, never from the user.
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QString& condicao, const QVariant& valor);

// A column of the ERP's configuration row with the column's own type; null when the
// configuration table has no row or the value is null.
QVariant ValorConfig(const QString& coluna);

// The database server's clock, in whole seconds.
QDateTime DataHoraServidor();

// Replaces every occurrence of `marcador` in each line of the query's text by `novoTexto`,
// line by line. The query's parameter list follows the new text and keeps the values of the
// names that remain, so parameters of the inserted text can be set right after.
void SubstituiNoSQL(dbaccess::Query& query, const QString& marcador, const QString& novoTexto);

// `texto` with every occurrence of `procura` (case-sensitive) replaced by `substitui`; the
// inserted text is never searched again. An empty `procura` leaves the text unchanged.
QString SubstituiTexto(const QString& texto, const QString& procura, const QString& substitui);
