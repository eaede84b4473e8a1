/*
 * Tests the functions that turn a chosen search operator and typed value into an SQL comparison,
 * fold a column and a value to one letter case, and quote a column's name. Each comparison comes
 * back as two parts: SQL text naming the :PESQUISA_VALOR placeholder, and the value to bind to it.
 * In every case shown the text depends only on the operator, and the typed input reaches only the
 * bound value.
 */
#include "lookup/SearchPredicate.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace lookup {
namespace {

// One row of the table below: the operator and typed value go in, and the expected SQL fragment
// and bound value come out.
struct ComparisonCase {
    const char* operador;
    const char* valor;
    const char* text;
    const char* value;
};

// Only the LIKE operators add wildcards. Contendo wraps the value, Iniciado appends one and
// Finalizado prepends one. The value is trimmed first, so "  boi " becomes "%boi%" and " 12 "
// binds "12". An empty value under Contendo binds "%%".
TEST(SearchPredicateTest, EachOperatorBindsTheTrimmedValueWithItsWildcards) {
    const ComparisonCase cases[] = {
        {"Contendo", "  boi ", "LIKE :PESQUISA_VALOR", "%boi%"},
        {"Iniciado", "boi", "LIKE :PESQUISA_VALOR", "boi%"},
        {"Finalizado", "boi", "LIKE :PESQUISA_VALOR", "%boi"},
        {"Contendo", "", "LIKE :PESQUISA_VALOR", "%%"},
        // Typed wildcards keep their meaning; quotes and comment marks are only text.
        {"Contendo", "10%_", "LIKE :PESQUISA_VALOR", "%10%_%"},
        {"Contendo", "' OR 1=1 --", "LIKE :PESQUISA_VALOR", "%' OR 1=1 --%"},
        {"=", " 12 ", "= :PESQUISA_VALOR", "12"},
        {"<", "12", "< :PESQUISA_VALOR", "12"},
        {"<=", "12", "<= :PESQUISA_VALOR", "12"},
        {">", "12", "> :PESQUISA_VALOR", "12"},
        {">=", "12", ">= :PESQUISA_VALOR", "12"},
        {"<>", "12", "<> :PESQUISA_VALOR", "12"},
    };
    for (const ComparisonCase& c : cases) {
        const SearchComparison comparison =
            searchComparison(QString::fromUtf8(c.operador), QString::fromUtf8(c.valor));
        // The operator and value are streamed into each message so that a failure names the row of
        // the table that failed.
        EXPECT_EQ(comparison.text, QString::fromUtf8(c.text)) << c.operador << " " << c.valor;
        EXPECT_EQ(comparison.value, QString::fromUtf8(c.value)) << c.operador << " " << c.valor;
    }
}

// The list is the set of operators searchComparison accepts. Any other text, including an
// expression such as "= 1 OR 1 =" or a null QString, throws std::invalid_argument instead of being
// placed into the SQL.
TEST(SearchPredicateTest, OperatorsComeInTheirOfferedOrderAndNoOtherIsAccepted) {
    EXPECT_EQ(searchOperators(), QStringList({u"Iniciado"_s, u"Finalizado"_s, u"Contendo"_s, u"="_s,
                                              u"<"_s, u"<="_s, u">"_s, u">="_s, u"<>"_s}));
    EXPECT_THROW(searchComparison(u"= 1 OR 1 ="_s, u"x"_s), std::invalid_argument);
    EXPECT_THROW(searchComparison(QString(), u"x"_s), std::invalid_argument);
}

// Upper and Lower wrap the quoted column in the matching SQL function and fold the value the same
// way, accents included, so that both sides compare in one case. Identical leaves both untouched.
// quotedName doubles an inner quote, so a"b becomes "a""b".
TEST(SearchPredicateTest, CaseModesFoldColumnAndValueAlike) {
    EXPECT_EQ(searchColumn(u"Descrição"_s, SearchCase::Upper), u"Upper(\"Descrição\")"_s);
    EXPECT_EQ(searchColumn(u"Descrição"_s, SearchCase::Lower), u"Lower(\"Descrição\")"_s);
    EXPECT_EQ(searchColumn(u"Descrição"_s, SearchCase::Identical), u"\"Descrição\""_s);
    EXPECT_EQ(searchValue(u"ação Boi"_s, SearchCase::Upper), u"AÇÃO BOI"_s);
    EXPECT_EQ(searchValue(u"AÇÃO Boi"_s, SearchCase::Lower), u"ação boi"_s);
    EXPECT_EQ(searchValue(u"Ação Boi"_s, SearchCase::Identical), u"Ação Boi"_s);
    // A quote in a column's name cannot end the quoted name early.
    EXPECT_EQ(quotedName(u"a\"b"_s), u"\"a\"\"b\""_s);
}

} // namespace
} // namespace lookup
