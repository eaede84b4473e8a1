#include "TranslatorDatabase.h"

#include <gtest/gtest.h>

namespace dbaccess::sqlite::test {
namespace {

// Products, the family link of some of them, and families: product 1 has a family, product
// 2 a link to a family that does not exist, product 3 no link at all.
class OuterJoinTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.execute({"CREATE TABLE \"Z.PRODUTO\" (CODIGO NUMBER(8), NOME VARCHAR2(20))",
                    "CREATE TABLE \"Z.FAMILIA_MATERIA\" (CODIGO NUMBER(8), ID_FAMILIA NUMBER(8))",
                    "CREATE TABLE \"Z.FAMILIA\" (ID_FAMILIA NUMBER(8), REFERENCIA NUMBER(8))",
                    "CREATE TABLE \"Z.CAMARA\" (ID_CAMARA NUMBER(8), NUMERO NUMBER(8))",
                    "INSERT INTO \"Z.PRODUTO\" VALUES (1, 'Traseiro'), (2, 'Dianteiro'), "
                    "(3, 'Ponta')",
                    "INSERT INTO \"Z.FAMILIA_MATERIA\" VALUES (1, 10), (2, 99)",
                    "INSERT INTO \"Z.FAMILIA\" VALUES (10, 1)",
                    "INSERT INTO \"Z.CAMARA\" VALUES (10, 5)"});
    }

    QStringList rows(const char* sql) { return db.rows(QString::fromUtf8(sql)); }

    TranslatorDatabase db;
};

TEST_F(OuterJoinTest, keepsRowsWithAndWithoutAMatch) {
    EXPECT_EQ(rows("SELECT PR.CODIGO, FM.ID_FAMILIA FROM Z.PRODUTO PR, Z.FAMILIA_MATERIA FM "
                   "WHERE PR.CODIGO = FM.CODIGO(+) ORDER BY PR.CODIGO"),
              QStringList({"1|10", "2|99", "3|NULL"}));
    // The mark may stand on either side, and the optional table may be written first.
    EXPECT_EQ(rows("SELECT PR.CODIGO, FM.ID_FAMILIA FROM Z.FAMILIA_MATERIA FM, Z.PRODUTO PR "
                   "WHERE FM.CODIGO(+) = PR.CODIGO ORDER BY PR.CODIGO"),
              QStringList({"1|10", "2|99", "3|NULL"}));
}

TEST_F(OuterJoinTest, ordersChainedOptionalTablesAfterTheTablesTheyNeed) {
    // Written with the last link of the chain first: F needs FM, which needs PR.
    EXPECT_EQ(rows("SELECT PR.CODIGO, FM.ID_FAMILIA, F.REFERENCIA "
                   "  FROM Z.FAMILIA F, Z.FAMILIA_MATERIA FM, Z.PRODUTO PR "
                   " WHERE FM.ID_FAMILIA = F.ID_FAMILIA(+) "
                   "   AND PR.CODIGO = FM.CODIGO(+) "
                   " ORDER BY PR.CODIGO"),
              QStringList({"1|10|1", "2|99|NULL", "3|NULL|NULL"}));
}

TEST_F(OuterJoinTest, keepsUnmarkedConditionsOnOptionalTablesInWhere) {
    // Unmarked, the condition filters the joined rows, so products without a family go.
    EXPECT_EQ(rows("SELECT PR.CODIGO FROM Z.PRODUTO PR, Z.FAMILIA_MATERIA FM, Z.FAMILIA F "
                   " WHERE PR.CODIGO = FM.CODIGO(+) AND FM.ID_FAMILIA = F.ID_FAMILIA(+) "
                   "   AND F.REFERENCIA IN (1, 2, 3)"),
              QStringList({"1"}));
    // Marked, it only limits which family joins.
    EXPECT_EQ(rows("SELECT PR.CODIGO, F.REFERENCIA "
                   "  FROM Z.PRODUTO PR, Z.FAMILIA_MATERIA FM, Z.FAMILIA F "
                   " WHERE PR.CODIGO = FM.CODIGO(+) AND FM.ID_FAMILIA = F.ID_FAMILIA(+) "
                   "   AND F.REFERENCIA(+) = 2 ORDER BY 1"),
              QStringList({"1|NULL", "2|NULL", "3|NULL"}));
}

TEST_F(OuterJoinTest, putsEveryMarkedConditionOfATableInItsJoin) {
    // A condition that marks a table and names no other joins with it, not after it.
    EXPECT_EQ(rows("SELECT PR.CODIGO, FM.ID_FAMILIA FROM Z.PRODUTO PR, Z.FAMILIA_MATERIA FM "
                   "WHERE PR.CODIGO = FM.CODIGO(+) AND FM.ID_FAMILIA(+) = 10 ORDER BY 1"),
              QStringList({"1|10", "2|NULL", "3|NULL"}));
    // A join on an expression of several preserved columns.
    EXPECT_EQ(rows("SELECT PR.CODIGO, C.NUMERO FROM Z.PRODUTO PR, Z.FAMILIA_MATERIA FM, "
                   "Z.CAMARA C WHERE PR.CODIGO = FM.CODIGO "
                   "AND C.ID_CAMARA(+) = NVL(FM.ID_FAMILIA, PR.CODIGO) ORDER BY 1"),
              QStringList({"1|5", "2|NULL"}));
}

TEST_F(OuterJoinTest, rewritesEachUnionBranchAndDerivedTableOnItsOwn) {
    EXPECT_EQ(rows("SELECT * FROM ("
                   "  SELECT PR.CODIGO, FM.ID_FAMILIA FAMILIA FROM Z.PRODUTO PR, "
                   "         Z.FAMILIA_MATERIA FM WHERE PR.CODIGO = FM.CODIGO(+) "
                   "  UNION ALL "
                   "  SELECT X.CODIGO, F.ID_FAMILIA FROM Z.FAMILIA F, ("
                   "      SELECT PR.CODIGO, FM.ID_FAMILIA FROM Z.PRODUTO PR, Z.FAMILIA_MATERIA FM"
                   "       WHERE FM.CODIGO(+) = PR.CODIGO) X "
                   "   WHERE F.ID_FAMILIA(+) = X.ID_FAMILIA"
                   ") ORDER BY CODIGO, FAMILIA"),
              QStringList({"1|10", "1|10", "2|99", "2|NULL", "3|NULL", "3|NULL"}));
}

TEST_F(OuterJoinTest, treatsAMarkedOnlyTableAsAFilter) {
    EXPECT_EQ(rows("SELECT CODIGO FROM Z.PRODUTO WHERE CODIGO(+) = 2"), QStringList({"2"}));
}

} // namespace
} // namespace dbaccess::sqlite::test
