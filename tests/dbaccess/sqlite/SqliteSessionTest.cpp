/*
 * Tests an SQLite-backed session that takes Oracle-dialect statements. Each test builds a scratch
 * database file from the familias script and opens a session on it through open. It then checks
 * the rows, column names, types and error texts that query and execute give. Parameters come from
 * paramsOf on the same SQL text, are set by name, and go in with either an uncancelled or a real
 * Cancellation. The later tests install a RecordingExtension before opening the session, so its
 * hooks see the login, role changes, the start and end of each statement and a fixed clock, and
 * its GUARDA routine keeps whatever values statements pass it.
 */
#include "dbaccess/sqlite/SqliteSession.h"
#include "DatabaseFile.h"
#include "InstalledExtension.h"
#include "ParamsOf.h"
#include "dbaccess/DbError.h"
#include "dbaccess/sqlite/SqliteExtension.h"
#include "support/ErrorOf.h"
#include "support/Uncancelled.h"

#include <QThread>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

namespace dbaccess::sqlite::test {

namespace {

using testsupport::errorOf;

// Creates the quoted table, whose name holds the schema dot, then inserts four rows with codes 1,
// 2, 3 and 12. Code 3 is inactive ('N') and has no weight, and code 12 has no date, so null
// handling shows up in the filters below.
const QStringList familias{
    QStringLiteral(R"(CREATE TABLE "ZELTA_PCP.FAMILIA"(CODIGO NUMBER(6), DESCRICAO VARCHAR2(60),
                      ATIVO CHAR(1), DATA_CADASTRO DATE, PESO NUMBER(12,3)))"),
    QStringLiteral(R"(INSERT INTO "ZELTA_PCP.FAMILIA" VALUES
                      (1, 'Dianteiro', 'S', '2024-03-01 00:00:00', 10.5),
                      (2, 'Traseiro', 'S', '2024-03-05 08:30:00', 20.25),
                      (3, 'Ponta de agulha', 'N', '2024-03-09 00:00:00', NULL),
                      (12, 'Acém', 'S', NULL, 1))"),
};

// Opens a session as the user operador. A test that installs an extension must do it before
// calling this, because the extension hears of the login when the session opens.
std::unique_ptr<DriverSession> open(const DatabaseFile& file) {
    ConnectSettings settings;
    settings.database = file.path();
    settings.userName = QStringLiteral("operador");
    return openSession(settings);
}

// Collects the column names in the order the session reported them.
QStringList columnNames(const Table& table) {
    QStringList names;
    for (const ColumnInfo& column : table.columns())
        names << column.name;
    return names;
}

// The column's values as text, so that a failure prints them.
std::vector<std::string> columnTexts(const Table& table, int column) {
    std::vector<std::string> values;
    for (int row = 0; row < table.rowCount(); ++row)
        values.push_back(table.value(row, column).toString().toStdString());
    return values;
}

} // namespace

TEST(SqliteSession, NamedParametersMatchWithoutCaseAndHoldOneValueForEveryUse) {
    const DatabaseFile file(familias);
    const auto session = open(file);
    const QString sql =
        QStringLiteral("select codigo, Descricao as \"Descrição\", f.peso Peso_Total\n"
                       "  from zelta_pcp.familia f\n"
                       " where f.codigo >= :Cod and f.codigo < :COD + 11 and ativo = :ativo\n"
                       " order by 1");
    // With :Cod set to 2 the filter reads codigo >= 2 and codigo < 13 and ativo = 'S', so rows 2
    // and 12 pass and row 3 is dropped as inactive. The one byName("cod") fills both :Cod and
    // :COD, and "ATIVO" fills :ativo.
    Params params = paramsOf(sql);
    params.byName(QStringLiteral("cod")).setAsInteger(2);
    params.byName(QStringLiteral("ATIVO")).setAsText(QStringLiteral("S"));
    const Table table = session->query(sql, params, testsupport::uncancelled());
    // Unquoted names come back upper-cased, so Peso_Total becomes PESO_TOTAL, while the quoted
    // alias keeps its accent and case.
    EXPECT_EQ(columnNames(table), (QStringList{"CODIGO", "Descrição", "PESO_TOTAL"}));
    EXPECT_EQ(table.column(0).type, DataType::Integer);
    EXPECT_EQ(columnTexts(table, 0), (std::vector<std::string>{"2", "12"}));
    EXPECT_EQ(columnTexts(table, 1), (std::vector<std::string>{"Traseiro", "Acém"}));
}

TEST(SqliteSession, ParametersBindAsTheirTypes) {
    const DatabaseFile file(familias);
    const auto session = open(file);
    // Each case gives a condition on :p, a setter that gives :p a type and a value, and the codes
    // expected in ascending order. The date 2024-03-05 with >= keeps code 2 (08:30 that day) and
    // code 3. The date-time 08:30 with > keeps only 3, so the time part is bound too. Weight >
    // 10.4 keeps 10.5 and 20.25 but not the null or 1. A null QString and a type set with no value
    // both bind null, so ':p is null' holds on every row.
    const struct {
        const char* name;
        const char* condition;
        std::function<void(Param&)> set;
        std::vector<std::string> codes;
    } cases[] = {
        {"date",
         "data_cadastro >= :p",
         [](Param& p) { p.setAsDate(QDate(2024, 3, 5)); },
         {"2", "3"}},
        {"date-time",
         "data_cadastro > :p",
         [](Param& p) { p.setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(8, 30))); },
         {"3"}},
        {"float", "peso > :p", [](Param& p) { p.setAsFloat(10.4); }, {"1", "2"}},
        {"integer", "codigo = :p", [](Param& p) { p.setAsInteger(12); }, {"12"}},
        {"accented text",
         "descricao = :p",
         [](Param& p) { p.setAsText(QStringLiteral("Acém")); },
         {"12"}},
        {"empty text is null",
         ":p is null",
         [](Param& p) { p.setAsText(QString()); },
         {"1", "2", "3", "12"}},
        {"null",
         "codigo = :p or :p is null",
         [](Param& p) { p.setDataType(DataType::Float); },
         {"1", "2", "3", "12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString sql =
            QStringLiteral("select codigo from zelta_pcp.familia where %1 order by codigo")
                .arg(QLatin1String(c.condition));
        // Params come from the same text, so they hold the name written as :p, and byName("P")
        // finds it whatever its case.
        Params params = paramsOf(sql);
        c.set(params.byName(QStringLiteral("P")));
        const Table table = session->query(sql, params, testsupport::uncancelled());
        EXPECT_EQ(columnTexts(table, 0), c.codes);
    }
}

TEST(SqliteSession, StatementsFailWithClearMessages) {
    const DatabaseFile file(familias);
    const auto session = open(file);
    // Each statement must fail with exactly this message. Params() is empty, so :empresa has no
    // value, and codigo - 1 is zero on row 1, which trips the divisor case.
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"select codigo from zelta_pcp.familia where codigo = :empresa",
         "ORA-01008: not all variables bound (no value for :EMPRESA)"},
        {"select to_number('12a') from dual", "ORA-01722: invalid number"},
        {"select 1 / (codigo - 1) from zelta_pcp.familia", "ORA-01476: divisor is equal to zero"},
        {"select to_date('31/02/2024', 'DD/MM/YYYY') from dual",
         "ORA-01847: day of month must be between 1 and last day of month"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(errorOf([&] {
                      session->query(QString::fromUtf8(c.sql), Params(),
                                     testsupport::uncancelled());
                  }).toStdString(),
                  c.message);
    }
    // A misspelt quoted name is an error, never a string that looks like the name.
    EXPECT_NE(errorOf([&] {
                  // Only that some error occurs is checked, not its text.
                  session->query(QStringLiteral("select \"DESCRICAOX\" from zelta_pcp.familia"),
                                 Params(), testsupport::uncancelled());
              }),
              QString());
}

TEST(SqliteSession, SysdateIsTakenAgainForEachStatement) {
    const DatabaseFile file(familias);
    const auto session = open(file);
    const QString sql = QStringLiteral("select sysdate, user from dual");
    const Table first = session->query(sql, Params(), testsupport::uncancelled());
    // The pause is longer than one second, so even clock values kept to whole seconds must differ
    // if SYSDATE is read again for each statement.
    QThread::msleep(1100);
    const Table second = session->query(sql, Params(), testsupport::uncancelled());
    ASSERT_EQ(first.rowCount(), 1);
    EXPECT_EQ(first.column(0).type, DataType::DateTime);
    EXPECT_LT(first.value(0, 0).toDateTime(), second.value(0, 0).toDateTime());
    // The user name given as operador comes back upper-cased.
    EXPECT_EQ(first.value(0, 1).toString(), QStringLiteral("OPERADOR"));
}

namespace {

// Records what the session asks of its extension and offers one server routine,
// ZELTA.PKG_TESTE.GUARDA(x), that keeps its arguments.
class RecordingExtension : public SqliteExtension {
public:
    // Records the user name, then registers the one-argument routine under its full dotted name.
    // This object is passed as the user data, so keep can find the recorder.
    void openSession(sqlite3* db, const ConnectSettings& settings) override {
        logins << settings.userName;
        sqlite3_create_function_v2(db, "ZELTA.PKG_TESTE.GUARDA", 1, SQLITE_UTF8, this, keep,
                                   nullptr, nullptr, nullptr);
    }
    // Accepts only the password segredo. Any other password raises the Oracle-style error, which
    // must reach the caller of execute.
    void setRole(sqlite3*, const QString& role, const QString& password) override {
        if (password != QLatin1String("segredo"))
            throw DbError(QStringLiteral("ORA-01979: senha inválida para a função"));
        roles << role;
    }
    // Counts the starts and ends that the session reports, for the statement-hook test.
    void statementStarting(sqlite3*) override { ++statements; }
    void statementFinished(sqlite3*) override { ++finished; }
    QString fixedDate(sqlite3*) override { return fixed; }

    QString fixed;
    QStringList logins;
    QStringList roles;
    QVariantList kept;
    int statements = 0;
    int finished = 0;

private:
    // Reads the argument as a double whatever its SQL type, appends it to the recorder given as
    // user data, and returns NULL as the routine's result.
    static void keep(sqlite3_context* context, int, sqlite3_value** argv) {
        auto* self = static_cast<RecordingExtension*>(sqlite3_user_data(context));
        self->kept << sqlite3_value_double(argv[0]);
        sqlite3_result_null(context);
    }
};

} // namespace

TEST(SqliteSession, TheExtensionChecksLoginAndRolesAndBlocksRunEachCall) {
    const DatabaseFile file(familias);
    const auto extension = std::make_shared<RecordingExtension>();
    // The test keeps the shared_ptr so it can read the recorded lists afterwards. Installing
    // before open is what lets openSession see the login checked below.
    const InstalledExtension installed(extension);
    const auto session = open(file);
    EXPECT_EQ(extension->logins, QStringList{"operador"});

    session->execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY segredo"), Params(),
                     testsupport::uncancelled());
    EXPECT_EQ(extension->roles, QStringList{"ZELTA_USER"});
    const QString refused = errorOf([&] {
        session->execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY errada"), Params(),
                         testsupport::uncancelled());
    });
    EXPECT_TRUE(refused.startsWith(QLatin1String("ORA-01979"))) << refused.toStdString();

    // One bind name written in two cases carries one value. With Valor set to 7 the routine runs
    // with 7 and then with 7 + 1 = 8, and its dotted name matches in either case.
    const QString block = QStringLiteral(
        "BEGIN ZELTA.PKG_TESTE.GUARDA(:valor); zelta.pkg_teste.guarda(:VALOR + 1); END;");
    Params params = paramsOf(block);
    params.byName(QStringLiteral("Valor")).setAsFloat(7);
    session->execute(block, params, testsupport::uncancelled());
    EXPECT_EQ(extension->kept, (QVariantList{7.0, 8.0}));

    // The same block sent through query, which expects rows, must be refused.
    EXPECT_NE(errorOf([&] { session->query(block, params, testsupport::uncancelled()); }),
              QString());
}

// The routines may keep answers and a read of the file for one statement only: the extension
// hears of every statement before it runs and after it ends, failed ones included, and of a
// role change not at all.
TEST(SqliteSession, TheExtensionHearsOfEveryStatementBeforeItRuns) {
    const DatabaseFile file(familias);
    const auto extension = std::make_shared<RecordingExtension>();
    const InstalledExtension installed(extension);
    const auto session = open(file);
    session->execute(QStringLiteral("SET ROLE ZELTA_USER IDENTIFIED BY segredo"), Params(),
                     testsupport::uncancelled());
    // The role change goes through execute, yet neither hook counts it.
    EXPECT_EQ(extension->statements, 0);

    const QString select = QStringLiteral("SELECT ZELTA.PKG_TESTE.GUARDA(1) FROM DUAL");
    session->query(select, Params(), testsupport::uncancelled());
    session->query(select, Params(), testsupport::uncancelled());
    session->execute(QStringLiteral("BEGIN ZELTA.PKG_TESTE.GUARDA(2); END;"), Params(),
                     testsupport::uncancelled());
    // Two selects and one block give three starts and three ends. Each select calls GUARDA(1) on
    // the single DUAL row, so 1.0 is kept twice before the block's 2.0.
    EXPECT_EQ(extension->statements, 3);
    EXPECT_EQ(extension->finished, 3);
    EXPECT_EQ(extension->kept, (QVariantList{1.0, 1.0, 2.0}));

    EXPECT_NE(errorOf([&] {
                  session->query(QStringLiteral("SELECT TO_NUMBER('x') FROM DUAL"), Params(),
                                 testsupport::uncancelled());
              }),
              QString());
    // The failing TO_NUMBER is still counted as both started and finished.
    EXPECT_EQ(extension->statements, 4);
    EXPECT_EQ(extension->finished, 4);
}

// A server told a fixed date answers it for SYSDATE in every statement, as Oracle's FIXED_DATE.
TEST(SqliteSession, AFixedDateIsTheServersClock) {
    const DatabaseFile file(familias);
    const auto extension = std::make_shared<RecordingExtension>();
    // The fixed date is given as text, and the session must read it and format it back through
    // TO_CHAR the same way in both loop passes.
    extension->fixed = QStringLiteral("2031-02-28 23:59:59");
    const InstalledExtension installed(extension);
    const auto session = open(file);
    const QString sysdate =
        QStringLiteral("SELECT TO_CHAR(SYSDATE, 'DD/MM/YYYY HH24:MI:SS') FROM DUAL");
    for (int statement = 0; statement < 2; ++statement)
        EXPECT_EQ(
            session->query(sysdate, Params(), testsupport::uncancelled()).value(0, 0).toString(),
            QStringLiteral("28/02/2031 23:59:59"));
}

// A statement cancelled from another thread stops with a clear message, as does any statement
// started under that cancellation later; a statement under another cancellation runs, so one
// window's cancel never stops another's statements.
TEST(SqliteSession, ACancelStopsOnlyTheStatementsItWasGivenTo) {
    const DatabaseFile file(familias);
    const auto session = open(file);
    QStringList copies;
    for (int copy = 0; copy < 25; ++copy)
        copies << QStringLiteral("ZELTA_PCP.FAMILIA F%1").arg(copy);
    // Four rows to the 25th power: it ends only when it is stopped.
    const QString endless = QStringLiteral("SELECT COUNT(*) FROM ") + copies.join(u", ");
    Cancellation cancellation;
    // The stopper cancels after 100 ms, while the count is still running. It is joined after
    // errorOf returns, so the thread ends before cancellation goes out of scope.
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        cancellation.cancel();
    });
    const QString stopped = errorOf([&] { session->query(endless, Params(), cancellation); });
    stopper.join();
    EXPECT_EQ(stopped, interruptedMessage());
    const QString one = QStringLiteral("SELECT 1 N FROM DUAL");
    // A Cancellation that has been cancelled fails even a one-row statement started later.
    EXPECT_EQ(errorOf([&] { session->query(one, Params(), cancellation); }), interruptedMessage());
    Cancellation another;
    // A fresh Cancellation runs the same statement and gets 1.
    EXPECT_EQ(session->query(one, Params(), another).value(0, 0).toInt(), 1);
}

} // namespace dbaccess::sqlite::test
