/*
 * Checks that dotted routine names in Oracle statements reach SQLite functions registered under
 * those full names. Each routine is a RecordingRoutine passed as user data to callRoutine, which
 * records the text of the arguments of every call and answers the routine's result text. The tests
 * run translated queries and a BEGIN/END block, then compare both the rows and the recorded calls.
 */
#include "TranslatorDatabase.h"

#include "dbaccess/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {
namespace {

// A server routine standing in for the ERP's: it records each call with its arguments and
// returns a fixed text.
struct RecordingRoutine {
    // Text that every call returns; a test may change it between statements.
    QString result;
    // One entry per call, holding the arguments' text joined by commas, so a call without
    // arguments records an empty string.
    QStringList calls;
};

void callRoutine(sqlite3_context* context, int argc, sqlite3_value** argv) {
    // The user data is the RecordingRoutine given to sqlite3_create_function, so it must stay
    // alive as long as the connection may call the function.
    auto* routine = static_cast<RecordingRoutine*>(sqlite3_user_data(context));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[i]))));
    // Each argument is read through sqlite3_value_text, so numbers arrive in SQLite's text form; a
    // double 12 is recorded as "12.0".
    routine->calls.append(arguments.join(u','));
    const QByteArray result = routine->result.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because result is a local that
    // ends when callRoutine returns.
    sqlite3_result_text(context, result.constData(), int(result.size()), SQLITE_TRANSIENT);
}

void registerRoutine(const TranslatorDatabase& db, const char* name, int argc,
                     RecordingRoutine& routine) {
    // The function is registered for exactly argc arguments, so calling the name with another
    // count does not reach it.
    sqlite3_create_function(db.handle(), name, argc, SQLITE_UTF8, &routine, callRoutine, nullptr,
                            nullptr);
}

class RoutineCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.execute({"CREATE TABLE \"Z.PEDIDO\" (SEQUENCIAL NUMBER(8), CODIGO_EMPRESA NUMBER(8))",
                    "INSERT INTO \"Z.PEDIDO\" VALUES (1, 7), (2, 8)"});
        registerRoutine(db, "ZELTA.PKG_ZELTA.GET_EMPRESA", 0, empresa);
        registerRoutine(db, "ZELTA_VEN.NOTAS_PEDIDO", 1, notas);
        registerRoutine(db, "ZELTA.SET_NLS_PARAMETERS", 0, nls);
        registerRoutine(db, "ZELTA.PKG_ZELTA.SET_EMPRESA", 1, setEmpresa);
    }

    TranslatorDatabase db;
    // "7" matches the CODIGO_EMPRESA of order 1 only, and the spaces around " 123 " let the tests
    // see TRIM at work.
    RecordingRoutine empresa{"7", {}};
    RecordingRoutine notas{" 123 ", {}};
    RecordingRoutine nls{"", {}};
    RecordingRoutine setEmpresa{"", {}};
};

TEST_F(RoutineCallTest, callsDottedRoutinesWithAndWithoutParentheses) {
    // The bare name without parentheses, the mixed-case call and the call with an argument all
    // reach the registered functions. The WHERE keeps only order 1, so notas is called exactly
    // once, with "1".
    EXPECT_EQ(db.rows(QStringLiteral(
                  "SELECT SEQUENCIAL, ZELTA.PKG_ZELTA.GET_EMPRESA, zelta.pkg_zelta.Get_Empresa(), "
                  "ZELTA_VEN.NOTAS_PEDIDO(p.sequencial) FROM Z.PEDIDO P "
                  "WHERE P.CODIGO_EMPRESA = ZELTA.PKG_ZELTA.GET_EMPRESA")),
              QStringList({"1|7|7| 123 "}));
    EXPECT_EQ(notas.calls, QStringList({"1"}));
}

TEST_F(RoutineCallTest, convertsARoutineResultForDecode) {
    const QString sql = QStringLiteral(
        "SELECT DECODE(:QUEBRA_PEDIDO,0,0,TRIM(ZELTA_VEN.NOTAS_PEDIDO(p.sequencial_pedido))) + 1 "
        "FROM (SELECT SEQUENCIAL SEQUENCIAL_PEDIDO FROM Z.PEDIDO WHERE SEQUENCIAL = 1) P");
    // With 1, DECODE takes the trimmed "123", and the addition gives 123 + 1 = 124; with 0 it
    // takes 0, giving 1.
    EXPECT_EQ(db.rows(sql, {{"QUEBRA_PEDIDO", 1}}), QStringList({"124"}));
    EXPECT_EQ(db.rows(sql, {{"QUEBRA_PEDIDO", 0}}), QStringList({"1"}));
    // An invoice text that is no number fails the report, as on the plant's server.
    notas.result = QStringLiteral("123/124");
    // The message carries Oracle's invalid-number code, so callers see the same error text as on
    // the server.
    EXPECT_TRUE(db.error(sql, {{"QUEBRA_PEDIDO", 1}}).contains(QStringLiteral("ORA-01722")));
}

TEST_F(RoutineCallTest, runsEachProcedureOfABlockInOrder) {
    const Translation translation = db.translate(QStringLiteral(
        "BEGIN ZELTA.SET_NLS_PARAMETERS; ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"));
    // The block becomes one SQLite statement per procedure, in written order, and its bind names
    // are collected upper-cased.
    ASSERT_EQ(translation.kind, Translation::Kind::Block);
    ASSERT_EQ(translation.statements.size(), 2);
    EXPECT_EQ(translation.paramNames, QStringList({"EMPRESA"}));
    SqliteStatement first(db.handle(), translation.statements.at(0));
    first.run();
    SqliteStatement second(db.handle(), translation.statements.at(1));
    // The block's only parameter belongs to the second statement, so it binds there at position 1.
    second.bindDouble(1, 12);
    second.run();
    EXPECT_EQ(nls.calls, QStringList({""}));
    EXPECT_EQ(setEmpresa.calls, QStringList({"12.0"}));
}

} // namespace
} // namespace dbaccess::sqlite::test
