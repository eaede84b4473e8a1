/*
 * Checks the parameter layer without any database. scanParamNames pulls the distinct :name markers
 * out of SQL text. Params keeps a list of Param objects by name across rebuilds, and each Param
 * holds a value whose DataType follows the setter or variant used last.
 */
#include "dbaccess/Params.h"
#include "dbaccess/DbError.h"

#include <gtest/gtest.h>

using namespace dbaccess;

// Names compare without regard to case and keep their first spelling, so :A and :a give only A.
// Markers inside quoted texts, double-quoted names and line or block comments are skipped, a
// doubled quote stays inside its text, and a name may be all digits.
TEST(ScanParamNames, FindsEachNameOnceOutsideStringsCommentsAndQuotedNames) {
    struct Case {
        const char* sql;
        QStringList names;
    };
    const Case cases[] = {
        {"select * from t where a = :A and b = :b and c = :a", {"A", "b"}},
        {"where x = ':NOT' and \"y:z\" = 1 -- :comment\n and k = :1", {"1"}},
        {"/*FILTRODATAABATE*/ /* :hidden */ and d between :DATA_INI and :DATA_FIM",
         {"DATA_INI", "DATA_FIM"}},
        {"select to_char(d, 'HH24:MI:SS') from dual where q = :Q", {"Q"}},
        {"BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;", {"empresa"}},
        {"select 'it''s :x' from dual where v = :valor", {"valor"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scanParamNames(QString::fromUtf8(c.sql)), c.names) << c.sql;
}

// A rebuild keeps the value and type of each name still listed, matched without regard to case,
// and new names start null. A dropped name is gone: find gives null and byName throws.
TEST(Params, RebuildKeepsValuesOfRemainingNamesWithoutRegardToCase) {
    Params params;
    params.rebuild({"ID_LINHA_PRODUCAO", "codigo_sif"});
    params.byName("id_linha_producao").setAsFloat(7);
    params.byName("CODIGO_SIF").setAsText("0");

    params.rebuild({"ID_LINHA_PRODUCAO", "codigo_sif", "DATA_ABATE_INICIAL"});

    ASSERT_EQ(params.count(), 3);
    EXPECT_EQ(params.byName("ID_LINHA_PRODUCAO").value().toDouble(), 7.0);
    EXPECT_EQ(params.byName("ID_LINHA_PRODUCAO").dataType(), DataType::Float);
    EXPECT_EQ(params.byName("codigo_sif").value().toString(), "0");
    EXPECT_TRUE(params.byName("DATA_ABATE_INICIAL").isNull());

    params.rebuild({"DATA_ABATE_INICIAL"});
    EXPECT_EQ(params.find("codigo_sif"), nullptr);
    EXPECT_THROW(params.byName("codigo_sif"), DbError);
}

// clear empties the value but keeps the type. setValue takes its type from the variant: a double
// gives Float, a qint64 Integer and a string Text.
TEST(Param, NullKeepsItsTypeAndVariantsChooseTheType) {
    Param p("DATA_ABATE");
    p.setAsDate(QDate(2026, 12, 1));
    EXPECT_EQ(p.dataType(), DataType::Date);
    p.clear();
    p.setDataType(DataType::Text);
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(p.dataType(), DataType::Text);

    p.setValue(QVariant(3.5));
    EXPECT_EQ(p.dataType(), DataType::Float);
    p.setValue(QVariant(qint64(3)));
    EXPECT_EQ(p.dataType(), DataType::Integer);
    p.setValue(QVariant(QStringLiteral("12")));
    EXPECT_EQ(p.dataType(), DataType::Text);
}
