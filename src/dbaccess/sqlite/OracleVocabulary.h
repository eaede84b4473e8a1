#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace dbaccess::sqlite {

// Words that never name a column, table or alias, so that a clause after them is never
// mistaken for an alias. `word` in upper case.
bool isReservedWord(const QString& word);

// Constructs outside the subset, each as its words, named in the error when the parser meets
// them; a longer phrase comes before its prefix.
const QList<QStringList>& unsupportedPhrases();

struct Arity {
    int min;
    int max; // -1: no limit
};

// How many arguments a built-in function takes; nullopt for a name that is none.
std::optional<Arity> builtinArity(const QString& name);

bool isComparisonOperator(const QString& symbol);

} // namespace dbaccess::sqlite
