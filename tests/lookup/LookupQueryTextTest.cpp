/*
 * Checks the helpers that wrap a caller's lookup statement and edit its search and ordering lines.
 * wrappedStatement puts the prefix, the statement lines and the suffix in order, then appends the
 * WHERE marker line and the ORDER BY marker line. setSearchCondition and setOrdering each put
 * their text on the line right after their own appended marker. A second call replaces that line
 * instead of adding another. Marker text found elsewhere is never taken for an appended marker,
 * and a list with no markers is refused with std::logic_error.
 */
#include "lookup/LookupQueryText.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace lookup {
namespace {

// Six lines shared by the tests: indices 0 to 3 hold the statement, and 4 and 5 hold the two
// appended markers.
QStringList wrapped() {
    return wrappedStatement(u"SELECT * FROM ("_s, {u"SELECT A,"_s, u"  B FROM X"_s}, u")"_s);
}

TEST(LookupQueryTextTest, WrapsTheStatementAboveTheTwoMarkers) {
    EXPECT_EQ(wrapped(), QStringList({u"SELECT * FROM ("_s, u"SELECT A,"_s, u"  B FROM X"_s, u")"_s,
                                      u"/* Clausula WHERE */"_s, u"/* Clausula ORDER BY */"_s}));
}

// The list grows from six to seven lines, then to eight. The second search condition replaces
// index 5 in place, so the count stays at eight and the ORDER BY marker keeps its place after it.
TEST(LookupQueryTextTest, SearchAndOrderingReplaceTheirOwnLinesAndKeepEachOther) {
    QStringList lines = wrapped();
    setSearchCondition(lines, u"WHERE \"A\" = :V"_s);
    setOrdering(lines, u"ORDER BY \"B\""_s);
    setSearchCondition(lines, u"WHERE \"B\" LIKE :V"_s);
    EXPECT_EQ(lines.mid(4), QStringList({u"/* Clausula WHERE */"_s, u"WHERE \"B\" LIKE :V"_s,
                                         u"/* Clausula ORDER BY */"_s, u"ORDER BY \"B\""_s}));
    // A new ordering likewise replaces the last line and leaves the search line untouched.
    setOrdering(lines, u"ORDER BY \"A\""_s);
    EXPECT_EQ(lines.mid(4), QStringList({u"/* Clausula WHERE */"_s, u"WHERE \"B\" LIKE :V"_s,
                                         u"/* Clausula ORDER BY */"_s, u"ORDER BY \"A\""_s}));
    // No edit reaches the wrapped statement itself.
    EXPECT_EQ(lines.mid(0, 4), wrapped().mid(0, 4));
}

TEST(LookupQueryTextTest, MarkersInsideTheCallersStatementAreNotTheOnesEdited) {
    QStringList lines =
        wrappedStatement(u"SELECT * FROM ("_s, {u"SELECT A FROM X /* Clausula WHERE */"_s}, u")"_s);
    // The condition goes after the appended marker at index 3, not after the marker text embedded
    // in the caller's statement line, and that line is kept unchanged.
    setSearchCondition(lines, u"WHERE \"A\" = :V"_s);
    EXPECT_EQ(lines, QStringList({u"SELECT * FROM ("_s, u"SELECT A FROM X /* Clausula WHERE */"_s,
                                  u")"_s, u"/* Clausula WHERE */"_s, u"WHERE \"A\" = :V"_s,
                                  u"/* Clausula ORDER BY */"_s}));
}

// A column's name is the caller's: ordering by one whose name holds a line break and the
// WHERE marker once made the next search cut the lines with a negative count.
TEST(LookupQueryTextTest, AnOrderingHoldingTheWhereMarkerIsNotTakenForIt) {
    QStringList lines = wrapped();
    // The ordering is one list element that carries an embedded newline and the marker text. It
    // stays one element, so the search must still find the appended marker at index 4.
    const QString ordering = u"ORDER BY \"NOME\n/* Clausula WHERE */\""_s;
    setOrdering(lines, ordering);
    setSearchCondition(lines, u"WHERE \"A\" = :V"_s);
    EXPECT_EQ(lines.mid(4), QStringList({u"/* Clausula WHERE */"_s, u"WHERE \"A\" = :V"_s,
                                         u"/* Clausula ORDER BY */"_s, ordering}));
}

TEST(LookupQueryTextTest, ATextWithoutMarkersIsRefused) {
    QStringList lines{u"SELECT 1 FROM DUAL"_s};
    // With no marker anywhere, the call throws rather than inserting a condition.
    EXPECT_THROW(setSearchCondition(lines, u"WHERE 1 = 1"_s), std::logic_error);
}

} // namespace
} // namespace lookup
