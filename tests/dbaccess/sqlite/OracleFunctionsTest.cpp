/*
 * Checks the Oracle-like SQL functions of a FunctionDatabase. Each test lists expressions with the
 * value or the whole error message they must give. expectValues or expectErrors then evaluate each
 * list on one fresh database. Values are compared through describe, errors as text. Later tests
 * register a sleeping pause function through the raw handle to stretch a statement in time, and
 * build tables to check indexes and per-row formatting.
 */
#include "FunctionDatabase.h"
#include "dbaccess/DateText.h"
#include "dbaccess/DbError.h"

#include <QThread>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <vector>

namespace dbaccess::sqlite::test {

namespace {

// Wraps a literal as a QString value, so expected text compares as text; integer and real below
// give qint64 and double values for the same purpose.
QVariant text(const char* value) {
    return QString::fromUtf8(value);
}
QVariant integer(qint64 value) {
    return value;
}
QVariant real(double value) {
    return value;
}
// A default QVariant, standing for the SQL NULL an expression is expected to give.
const QVariant null;

// One expression and the value it must evaluate to.
struct ValueCase {
    const char* expression;
    QVariant expected;
};

// One expression and the exact error text it must fail with.
struct ErrorCase {
    const char* expression;
    const char* message; // the whole message the statement fails with
};

// A single FunctionDatabase serves every case of the list; SCOPED_TRACE puts the failing
// expression into the report, which the loop would otherwise hide.
void expectValues(const std::vector<ValueCase>& cases) {
    const FunctionDatabase db;
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(describe(db.value(QString::fromUtf8(c.expression))), describe(c.expected));
    }
}

// Compares the whole message, not a prefix, so a change in wording or in the code number fails the
// test.
void expectErrors(const std::vector<ErrorCase>& cases) {
    const FunctionDatabase db;
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(db.error(QString::fromUtf8(c.expression)).toStdString(), c.message);
    }
}

// Shared by several tests, which all expect exactly this text for an argument that does not parse
// as a number.
const char* const invalidNumber = "ORA-01722: invalid number";

} // namespace

TEST(OracleFunctions, ConcatTreatsNullAsEmptyAndPrintsNumbersAndDatesAsOracle) {
    // NULL and '' are skipped, and a result with nothing in it is NULL, as ora_concat(NULL, '')
    // shows. Numbers drop a leading zero (0.5 gives .5) and trailing zeros (10.0 gives 10), and
    // 0.1 + 0.2 prints .3, not the double's long tail. Stored date text at midnight prints as
    // DD/MM/YYYY, other times add HH24:MI:SS; '2024-03-05' or a malformed time stays as given.
    // Lengths count characters: 300 + 1 + 300 gives 601, with the ç counted once.
    expectValues({
        {"ora_concat('a', NULL, 'b')", text("ab")},
        {"ora_concat(NULL, NULL)", null},
        {"ora_concat(NULL, '')", null},
        {"ora_concat('n=', 5)", text("n=5")},
        {"ora_concat(5.5, '/', 10.0)", text("5.5/10")},
        {"ora_concat(0.5, ' ', -0.5)", text(".5 -.5")},
        {"ora_concat(0.1 + 0.2)", text(".3")},
        {"ora_concat(-12.25)", text("-12.25")},
        {"ora_concat(123456789012345)", text("123456789012345")},
        {"ora_concat('d=', '2024-03-05 00:00:00')", text("d=05/03/2024")},
        {"length(ora_concat(printf('%300s', 'x'), 'ç', printf('%-300s', 'y')))", integer(601)},
        {"substr(ora_concat(printf('%300s', 'x'), 'ção'), 300)", text("xção")},
        {"ora_concat('2024-03-05 14:07:09')", text("05/03/2024 14:07:09")},
        {"ora_concat('2024-03-05')", text("2024-03-05")},
        {"ora_concat(-7, ' - ', 'Câmara Fria')", text("-7 - Câmara Fria")},
        {"ora_concat('Ø', 9223372036854775807)", text("Ø9223372036854775807")},
        {"ora_concat('2024-03-05 14:07:0X')", text("2024-03-05 14:07:0X")},
        {"ora_concat('quarenta e dois anos')", text("quarenta e dois anos")},
    });
}

TEST(OracleFunctions, UpperAndLowerFoldAccentedLetters) {
    // Folding covers accented letters such as ç and ã. Numbers come back as their text, and an
    // empty string gives NULL like NULL itself.
    expectValues({
        {"ora_upper('ção')", text("ÇÃO")},
        {"ora_lower('ÇÃO ÉÍÕÜ')", text("ção éíõü")},
        {"ora_upper('Câmara fria 3')", text("CÂMARA FRIA 3")},
        {"ora_upper(12.5)", text("12.5")},
        {"ora_lower(7)", text("7")},
        {"ora_upper(NULL)", null},
        {"ora_upper('')", null},
    });
}

TEST(OracleFunctions, LikeIsCaseSensitiveAndCountsCharacters) {
    // The _ matches one character, not one byte: 'A_ão' matches 'Ação' because ç counts once,
    // while 'A__ão' does not. Case matters, so 'ação' fails 'A%'. An empty text is NULL, so ''
    // LIKE '%' is NULL rather than true.
    expectValues({
        {"'Ação' LIKE 'A%'", integer(1)},
        {"'ação' LIKE 'A%'", integer(0)},
        {"'Ação' LIKE 'A_ão'", integer(1)},
        {"'Ação' LIKE 'A__ão'", integer(0)},
        {"'Ação' LIKE '%ç%'", integer(1)},
        {"'Ação' LIKE '%Ç%'", integer(0)},
        {"'Ação' LIKE '____'", integer(1)},
        {"'abcbd' LIKE '%b_'", integer(1)},
        {"'aaa' LIKE '%a%a%a%'", integer(1)},
        {"'aa' LIKE '%a%a%a%'", integer(0)},
        {"'abc' LIKE 'abc%'", integer(1)},
        {"'abc' LIKE 'ab'", integer(0)},
        {"'10%' LIKE '10\\%' ESCAPE '\\'", integer(1)},
        {"'105' LIKE '10\\%' ESCAPE '\\'", integer(0)},
        {"1234 LIKE '12%'", integer(1)},
        {"NULL LIKE 'a'", null},
        {"'a' LIKE NULL", null},
        {"'' LIKE '%'", null},
        {"'a' NOT LIKE 'A'", integer(1)},
    });
    // Two kinds of escape misuse each fail with their own Oracle code: an escape of two
    // characters, and an escape at the end of the pattern with nothing after it.
    expectErrors({
        {"'a' LIKE 'a' ESCAPE 'xy'",
         "ORA-01425: escape character must be character string of length 1"},
        {"'a' LIKE 'a\\' ESCAPE '\\'",
         "ORA-01424: missing or illegal character following the escape character"},
    });
}

TEST(OracleFunctions, ToCharFormatsNumbersWithMasksAndDatesWithElements) {
    // A 0 mask is padded with zeros and gets one extra leading place for the sign, blank when
    // positive: 42 with '0000' gives ' 0042' and -42 gives '-0042'. A value too wide fills mask
    // width plus one with #, so 12345 gives '#####'. A 9 place prints a blank instead of a leading
    // zero, and 7.5 rounds away from zero to 08. The 17-digit case shows the value passes through
    // a double, where 9007199254740993 has no exact value and comes out as 9007199254740992. Date
    // elements match in any case.
    expectValues({
        {"ora_to_char(42, '0000')", text(" 0042")},
        {"ora_to_char(-42, '0000')", text("-0042")},
        {"ora_to_char(0, '0000')", text(" 0000")},
        {"ora_to_char(12345, '0000')", text("#####")},
        {"ora_to_char(-12345, '0000')", text("#####")},
        {"ora_to_char(9999, '0000')", text(" 9999")},
        {"ora_to_char(-9999, '0000')", text("-9999")},
        {"ora_to_char(7, '0')", text(" 7")},
        {"ora_to_char(70, '0')", text("##")},
        {"ora_to_char(4503599627370495, '0000000000000000')", text(" 4503599627370495")},
        {"ora_to_char(-9007199254740993, '00000000000000000')", text("-09007199254740992")},
        {"ora_to_char(42, '9999')", text("   42")},
        {"ora_to_char(-42, '9999')", text("  -42")},
        {"ora_to_char(0, '9999')", text("    0")},
        {"ora_to_char(42, '9900')", text("   42")},
        {"ora_to_char(7, '9900')", text("   07")},
        {"ora_to_char(7.5, '00')", text(" 08")},
        {"ora_to_char(-7.5, '00')", text("-08")},
        {"ora_to_char('42', '0000')", text(" 0042")},
        {"ora_to_char(NULL, '0000')", null},
        {"ora_to_char(42)", text("42")},
        {"ora_to_char(0.5)", text(".5")},
        {"ora_to_char('abc')", text("abc")},
        {"ora_to_char('2024-03-05 14:07:09', 'DD/MM/YYYY')", text("05/03/2024")},
        {"ora_to_char('2024-03-05 14:07:09', 'dd/mm/yyyy')", text("05/03/2024")},
        {"ora_to_char('2024-03-05 14:07:09', 'HH24:MI:SS')", text("14:07:09")},
        {"ora_to_char('2024-03-05 04:07:09', 'DDMMYYYYHH24MISS')", text("05032024040709")},
        {"ora_to_char('2024-03-05 14:07:09', 'YYYY-MM-DD')", text("2024-03-05")},
        {"ora_to_char('2024-03-05 00:00:00')", text("05/03/2024")},
        {"ora_to_char('2024-03-05 14:07:09')", text("05/03/2024 14:07:09")},
    });
    // Three kinds of bad input fail: an unknown number mask, an unknown date element such as MON,
    // and text that is no number under a number mask.
    expectErrors({
        {"ora_to_char(42, 'X99')", "ORA-01481: invalid number format model"},
        {"ora_to_char('2024-03-05 14:07:09', 'DD/MON/YYYY')",
         "ORA-01821: date format not recognized"},
        {"ora_to_char('abc', '0000')", invalidNumber},
    });
}

TEST(OracleFunctions, ToDateGivesStoredDateTextOrOracleErrors) {
    // Results are stored date text, YYYY-MM-DD HH24:MI:SS, with missing time parts set to zero. A
    // single-digit day or month is accepted, and 29/02 only in a leap year. Input already in
    // stored form is returned as given even when the format differs. Without a format, DD/MM/YYYY
    // with an optional time is read. NULL, '' or a NULL format give NULL.
    expectValues({
        {"ora_to_date('05/03/2024', 'DD/MM/YYYY')", text("2024-03-05 00:00:00")},
        {"ora_to_date('5/3/2024', 'DD/MM/YYYY')", text("2024-03-05 00:00:00")},
        {"ora_to_date('05/03/2024 14:07:09', 'DD/MM/YYYY HH24:MI:SS')",
         text("2024-03-05 14:07:09")},
        {"ora_to_date('05032024140709', 'DDMMYYYYHH24MISS')", text("2024-03-05 14:07:09")},
        {"ora_to_date('05/03/2024 14:07', 'DD/MM/YYYY HH24:MI:SS')", text("2024-03-05 14:07:00")},
        {"ora_to_date('29/02/2024', 'dd/mm/yyyy')", text("2024-02-29 00:00:00")},
        {"ora_to_date('05/03/2024')", text("2024-03-05 00:00:00")},
        {"ora_to_date('05/03/2024 14:07:09')", text("2024-03-05 14:07:09")},
        {"ora_to_date('2024-03-05 14:07:09')", text("2024-03-05 14:07:09")},
        {"ora_to_date('2024-03-05 14:07:09', 'DD/MM/YYYY')", text("2024-03-05 14:07:09")},
        {"ora_to_date(NULL)", null},
        {"ora_to_date('')", null},
        {"ora_to_date('05/03/2024', NULL)", null},
    });
    // Each kind of mismatch has its own code: a letter where a digit belongs, a wrong separator,
    // text left over, a day past the month's end (31/02, or 29/02 in 2023), month 13, hour 24 and
    // minute 60. Stored-form text is checked too, so 2024-02-30 fails.
    expectErrors({
        {"ora_to_date('xx/03/2024', 'DD/MM/YYYY')",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"ora_to_date('05-03-2024', 'DD/MM/YYYY')",
         "ORA-01861: literal does not match format string"},
        {"ora_to_date('05/03/2024x', 'DD/MM/YYYY')",
         "ORA-01830: date format picture ends before converting entire input string"},
        {"ora_to_date('31/02/2024', 'DD/MM/YYYY')",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"ora_to_date('29/02/2023', 'DD/MM/YYYY')",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"ora_to_date('05/13/2024', 'DD/MM/YYYY')", "ORA-01843: not a valid month"},
        {"ora_to_date('05/03/2024 24:00:00')", "ORA-01850: hour must be between 0 and 23"},
        {"ora_to_date('05/03/2024 10:60:00')", "ORA-01851: minutes must be between 0 and 59"},
        {"ora_to_date('2024-02-30 00:00:00')",
         "ORA-01847: day of month must be between 1 and last day of month"},
        {"ora_to_date('ontem')",
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
    });
}

TEST(OracleFunctions, ToNumberParsesWholeTextStrictly) {
    // Blanks around the number and a leading + are allowed. A result with no fraction becomes an
    // integer, so '5.', '1.0' and '1e3' give 5, 1 and 1000, while '1.5' stays real. Eighteen
    // digits and the largest qint64 come back exact. An empty string is NULL, and numbers pass
    // through unchanged.
    expectValues({
        {"ora_to_number('12')", integer(12)},
        {"ora_to_number('0012')", integer(12)},
        {"ora_to_number('123456789012345678')", integer(123456789012345678LL)},
        {"ora_to_number(' 12 ')", integer(12)},
        {"ora_to_number('+3')", integer(3)},
        {"ora_to_number('1.5')", real(1.5)},
        {"ora_to_number('-.5')", real(-0.5)},
        {"ora_to_number('5.')", integer(5)},
        {"ora_to_number('1.0')", integer(1)},
        {"ora_to_number('1e3')", integer(1000)},
        {"ora_to_number('9223372036854775807')", integer(9223372036854775807LL)},
        {"ora_to_number('')", null},
        {"ora_to_number(NULL)", null},
        {"ora_to_number(7)", integer(7)},
        {"ora_to_number(2.5)", real(2.5)},
    });
    // The whole text must be one number. Text left over fails, and so do missing digits, a comma
    // decimal, hex, an exponent with no digits, a lone sign or point, and stored date text.
    expectErrors({
        {"ora_to_number('12a')", invalidNumber},
        {"ora_to_number('abc')", invalidNumber},
        {"ora_to_number('1.2.3')", invalidNumber},
        {"ora_to_number('1 2')", invalidNumber},
        {"ora_to_number('-')", invalidNumber},
        {"ora_to_number('.')", invalidNumber},
        {"ora_to_number('1e')", invalidNumber},
        {"ora_to_number('1,5')", invalidNumber},
        {"ora_to_number('0x1A')", invalidNumber},
        {"ora_to_number('2024-03-05 00:00:00')", invalidNumber},
    });
}

TEST(OracleFunctions, TrimRemovesBlanksAndGivesNullForNothingLeft) {
    // Only blanks at the ends go; when nothing is left the result is NULL, as for ''. Numbers are
    // trimmed as their printed text, so 0.25 gives .25.
    expectValues({
        {"ora_trim('  a b  ')", text("a b")},
        {"ora_trim('   ')", null},
        {"ora_trim('')", null},
        {"ora_trim(NULL)", null},
        {"ora_trim(5)", text("5")},
        {"ora_trim(0.25)", text(".25")},
        {"ora_trim(' Ø-Ø ')", text("Ø-Ø")},
        {"ora_trim(-3)", text("-3")},
        {"ora_trim(' 2024-03-05 14:07:09')", text("2024-03-05 14:07:09")},
    });
}

TEST(OracleFunctions, SubstrCountsCharactersFromOneOrFromTheEnd) {
    // Start 0 counts as 1, and a negative start counts back from the end: -2 on 'abcdef' gives
    // 'ef'. A start before the first or past the last character, or a length under 1, gives NULL.
    // A length past the end stops at the end. Fractional start and length are truncated, so 2.9,
    // 2.9 acts as 2, 2. Positions count characters, so 'ação' from 2 for 2 is 'çã'. Numbers are
    // cut as their text, and numeric text is accepted as a position.
    expectValues({
        {"ora_substr('abcdef', 0, 2)", text("ab")},
        {"ora_substr('abcdef', 1, 2)", text("ab")},
        {"ora_substr('abcdef', 3)", text("cdef")},
        {"ora_substr('abcdef', -2)", text("ef")},
        {"ora_substr('abcdef', -2, 1)", text("e")},
        {"ora_substr('abcdef', -6, 2)", text("ab")},
        {"ora_substr('abcdef', -7)", null},
        {"ora_substr('abcdef', 7)", null},
        {"ora_substr('abcdef', 2, 0)", null},
        {"ora_substr('abcdef', 2, -1)", null},
        {"ora_substr('abcdef', 5, 10)", text("ef")},
        {"ora_substr('abcdef', 2.9, 2.9)", text("bc")},
        {"ora_substr('ação', 2, 2)", text("çã")},
        {"ora_substr('ação', -1)", text("o")},
        {"ora_substr('UE / MI', 1, 100)", text("UE / MI")},
        {"ora_substr('2024-03-05 10:00:00', 1, 10)", text("2024-03-05")},
        {"ora_substr(12345, 2, 2)", text("23")},
        {"ora_substr('abc', '2')", text("bc")},
        {"ora_substr(NULL, 1)", null},
        {"ora_substr('abc', NULL)", null},
        {"ora_substr('abc', 1, NULL)", null},
        {"ora_substr('', 1)", null},
    });
    // A position given as text that is no number fails as an invalid number instead of being read
    // as 0.
    expectErrors({{"ora_substr('abc', 'x')", invalidNumber}});
}

TEST(OracleFunctions, DivisionNeverTruncatesAndRefusesZero) {
    // The result is always real, even when the division is exact: 6 / 3 gives 2.0 and 7 / 2 gives
    // 3.5, where SQLite's own / would give the integer 3. Numeric text is converted, and a NULL on
    // either side gives NULL before zero is checked.
    expectValues({
        {"ora_div(7, 2)", real(3.5)},
        {"ora_div(6, 3)", real(2)},
        {"ora_div(-1, 4)", real(-0.25)},
        {"ora_div('9', '3')", real(3)},
        {"ora_div(NULL, 0)", null},
        {"ora_div(1, NULL)", null},
    });
    // Zero fails whether integer or real, and text that is no number fails before any division.
    expectErrors({
        {"ora_div(1, 0)", "ORA-01476: divisor is equal to zero"},
        {"ora_div(1, 0.0)", "ORA-01476: divisor is equal to zero"},
        {"ora_div('a', 1)", invalidNumber},
    });
}

TEST(OracleFunctions, UserIsTheLoginInUpperCase) {
    // The login is given to the database and upper-cased with its accent, so João becomes JOÃO.
    const FunctionDatabase db(QStringLiteral("João.Silva"));
    EXPECT_EQ(describe(db.value(QStringLiteral("ora_user()"))), describe(text("JOÃO.SILVA")));
}

TEST(OracleFunctions, ValueFunctionsAreUsableInIndexes) {
    // Only deterministic functions may appear in an index expression.
    const FunctionDatabase db;
    db.execute(QStringLiteral("CREATE TABLE t(code TEXT)"));
    // The functions are accepted in an index both alone and nested, which SQLite allows only for
    // functions registered as deterministic.
    db.execute(QStringLiteral("CREATE INDEX t_code ON t(ora_to_number(code))"));
    db.execute(QStringLiteral("CREATE INDEX t_name ON t(ora_upper(ora_trim(code)))"));
    // ora_sysdate is refused, and the refusal surfaces as a DbError from execute.
    EXPECT_THROW(db.execute(QStringLiteral("CREATE INDEX t_now ON t(code, ora_sysdate())")),
                 DbError);
}

namespace {

// pause(ms): sleeps, then returns 1; stretches a statement across a change of second.
void pause(sqlite3_context* context, int, sqlite3_value** argv) {
    // argv[0] is the pause in milliseconds. Returning 1 lets the WHERE clause call pause on every
    // row without filtering any out.
    QThread::msleep(unsigned(sqlite3_value_int(argv[0])));
    sqlite3_result_int(context, 1);
}

} // namespace

// A statement formats the date of every row with the format it read for the first.
TEST(OracleFunctions, ToCharFormatsEachRowsDate) {
    // Table t mixes two dates with different formats and a row that is no date. The WHERE d < 'n'
    // below keeps only the two dates, since stored date text starts with a digit and sorts before
    // 'n'.
    const FunctionDatabase db;
    db.execute(QStringLiteral("CREATE TABLE t(d, f)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES ('2024-03-05 14:07:09', 'DD/MM/YYYY'), "
                              "('2025-12-31 23:59:58', 'HH24:MI:SS'), ('não é data', 'DD')"));
    // The · after the date elements is copied as a literal, so each date comes out with it.
    EXPECT_EQ(db.value(QStringLiteral("group_concat(ora_to_char(d, 'DD/MM/YYYY·'), '|') FROM "
                                      "(SELECT d FROM t WHERE d < 'n' ORDER BY d)"))
                  .toString(),
              QStringLiteral("05/03/2024·|31/12/2025·"));
    // Each row uses its own format from column f: the first row gives a date, the second only a
    // time, 23:59:58.
    EXPECT_EQ(db.value(QStringLiteral("group_concat(ora_to_char(d, f), '|') FROM "
                                      "(SELECT d, f FROM t WHERE d < 'n' ORDER BY d)"))
                  .toString(),
              QStringLiteral("05/03/2024|23:59:58"));
}

TEST(OracleFunctions, SysdateKeepsOneValueForTheWholeStatement) {
    // Not const, since pause is registered on its handle and its clock is started below.
    FunctionDatabase db;
    // pause is added through the raw SQLite handle, beside the functions FunctionDatabase already
    // has.
    sqlite3_create_function_v2(db.handle(), "pause", 1, SQLITE_UTF8, nullptr, pause, nullptr,
                               nullptr, nullptr);
    db.execute(QStringLiteral("CREATE TABLE t(n)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (1), (2), (3), (4)"));
    db.clock().start();
    // Four rows each wait 350 ms, about 1.4 s in all, so the statement spans at least one change
    // of second. A single distinct value shows that ora_sysdate gives one value for the whole
    // statement.
    const QVariant distinct =
        db.value(QStringLiteral("count(DISTINCT ora_sysdate()) FROM t WHERE pause(350) = 1"));
    EXPECT_EQ(describe(distinct), describe(integer(1)));
    // A statement of its own still gives a value that parses as stored date text.
    const QString now = db.value(QStringLiteral("ora_sysdate()")).toString();
    EXPECT_TRUE(fromDbDateText(now)) << now.toStdString();
}

} // namespace dbaccess::sqlite::test
