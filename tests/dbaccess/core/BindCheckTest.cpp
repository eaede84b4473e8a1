/*
 * Tests boundParam's refusal rules for a single parameter P through a table of setters, each
 * paired with the exact refusal message or with empty text meaning it binds. The cases trace the
 * edges: an untyped null, a typed null, numbers at and beyond ±9.99e125, infinity and NaN, the
 * qint64 maximum, years 1 to 9999, year 10000, a negative year, and an impossible date.
 */
#include "dbaccess/BindCheck.h"
#include "dbaccess/DbError.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace dbaccess;

namespace {

// Returns the DbError message, or empty text when the parameter is accepted, so each case compares
// one string.
QString refusal(const Params& params, const QString& name) {
    try {
        boundParam(params, name);
    } catch (const DbError& error) {
        return error.message();
    }
    return QString();
}

} // namespace

// Oracle refuses to run a statement with a marker left without a value, a number beyond its
// range or a date beyond its calendar; the drivers refuse them the same way, never binding
// a null, an infinity or a date text that sorts in the wrong place.
TEST(BoundParam, RefusesWhatOracleWouldNotBind) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        std::function<void(Param&)> set;
        const char* refusal; // empty: bound
    } cases[] = {
        {"never given a value", [](Param&) {},
         "ORA-01008: not all variables bound (no value for :P)"},
        {"null without a type", [](Param& p) { p.setValue(QVariant()); },
         "ORA-01008: not all variables bound (no value for :P)"},
        {"null typed as text",
         [](Param& p) {
             // Setting a text and then clearing it leaves a null that keeps the text type, and
             // that null binds.
             p.setAsText(QStringLiteral("x"));
             p.clear();
         },
         ""},
        {"null typed as a date", [](Param& p) { p.setDataType(DataType::Date); }, ""},
        {"largest number", [](Param& p) { p.setAsFloat(9.99e125); }, ""},
        {"smallest number", [](Param& p) { p.setAsFloat(-9.99e125); }, ""},
        {"number too large", [](Param& p) { p.setAsFloat(1e126); },
         "ORA-01426: numeric overflow (parâmetro :P)"},
        {"number too small", [](Param& p) { p.setAsFloat(-1e200); },
         "ORA-01426: numeric overflow (parâmetro :P)"},
        {"infinity", [=](Param& p) { p.setAsFloat(infinity); },
         "ORA-01426: numeric overflow (parâmetro :P)"},
        {"not a number", [](Param& p) { p.setAsFloat(std::nan("")); },
         "ORA-01426: numeric overflow (parâmetro :P)"},
        {"largest integer", [](Param& p) { p.setAsInteger(std::numeric_limits<qint64>::max()); },
         ""},
        {"first day of year 1", [](Param& p) { p.setAsDate(QDate(1, 1, 1)); }, ""},
        {"last second of year 9999",
         [](Param& p) { p.setAsDateTime(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))); }, ""},
        {"year 10000", [](Param& p) { p.setAsDate(QDate(10000, 1, 1)); },
         "ORA-01841: (full) year must be between -4713 and +9999, and not be 0 (parâmetro :P, "
         "ano 10000)"},
        {"a year before Christ", [](Param& p) { p.setAsDate(QDate(-44, 3, 15)); },
         "Datas antes do ano 1 não são aceitas (parâmetro :P, ano -44)"},
        {"an impossible date is a null date", [](Param& p) { p.setAsDate(QDate(2026, 2, 30)); },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Params params;
        // Each case gets fresh Params holding only P, so one case's setter cannot affect the next.
        params.rebuild({QStringLiteral("P")});
        c.set(params.byName(QStringLiteral("P")));
        EXPECT_EQ(refusal(params, QStringLiteral("P")).toStdString(), c.refusal);
    }
    // A name that is not among the parameters at all is refused with the same unbound message.
    EXPECT_EQ(refusal(Params(), QStringLiteral("P")).toStdString(),
              "ORA-01008: not all variables bound (no value for :P)");
}
