// The lookup windows' search and ordering: the caller's statement wrapped, then searched and
// sorted by columns as the user picks them, several times over, as the window does. Input:
// the operator's choice and the case mode, then NUL-separated texts: the typed value, the
// searched column, the sorted column and the caller's statement.

#include "FuzzInput.h"
#include "lookup/LookupQueryText.h"
#include "lookup/SearchPredicate.h"

#include <stdexcept>

using namespace lookup;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const QStringList texts = fuzz::texts(fuzz::bytes(data + 2, size - 2));
    const QString value = texts.value(0);
    const QString searched = texts.value(1);
    const QString sorted = texts.value(2);
    const QString statement = texts.mid(3).join(u'\n');
    // One past the offered operators: a name the search does not know.
    const QString operador =
        searchOperators().value(data[0] % (searchOperators().size() + 1), QStringLiteral("Entre"));
    const SearchCase mode = SearchCase(data[1] % 3);

    QStringList lines = wrappedStatement(QStringLiteral("SELECT * FROM ("), statement.split(u'\n'),
                                         QStringLiteral(")"));
    for (int round = 0; round < 2; ++round) {
        try {
            const SearchComparison comparison =
                searchComparison(operador, searchValue(value, mode));
            setSearchCondition(lines, QStringLiteral("WHERE ") + searchColumn(searched, mode) +
                                          u' ' + comparison.text);
        } catch (const std::invalid_argument&) {
        }
        setOrdering(lines, QStringLiteral("ORDER BY ") + quotedName(sorted));
    }
    return 0;
}
