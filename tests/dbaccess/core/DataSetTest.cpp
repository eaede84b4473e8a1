/*
 * Tests DataSet over a Table built in memory: row walking, field lookup that ignores case,
 * bookmarks, how nulls read, formatting under the default locale, and edits held in the dataset.
 * The file also tests the round trip of the database date text, which accepts only the full form.
 */
#include "dbaccess/DataSet.h"
#include "dbaccess/DateText.h"
#include "dbaccess/DbError.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace dbaccess;

namespace {

// A dataset over a table built in the test, as a query would hand it over.
class TableDataSet : public DataSet {
public:
    // activate installs the table as the dataset's rows, as a query would after opening.
    explicit TableDataSet(Table table) { activate(std::move(table)); }
};

Table sampleTable() {
    Table table({{"GRUPO", DataType::Text, 60},
                 {"PESO", DataType::Float, 0},
                 {"LOTE", DataType::Integer, 0},
                 {"DATA_SAIDA", DataType::DateTime, 0}});
    // Nulls are spread around: LOTE in row 1, and PESO and DATA_SAIDA in row 2.
    const QVariant rows[][4] = {
        {"Traseiro", 101.5, 3, QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
        {"Dianteiro", 88.0, QVariant(), QDateTime(QDate(2026, 12, 2), QTime(7, 30, 15))},
        {"Traseiro", QVariant(), 4, QVariant()},
    };
    for (const auto& values : rows) {
        const int row = table.appendRow();
        for (int c = 0; c < 4; ++c)
            table.setValue(row, c, values[c]);
    }
    return table;
}

} // namespace

TEST(DataSet, WalksRowsAndFindsFieldsWithoutRegardToCase) {
    TableDataSet data(sampleTable());
    ASSERT_EQ(data.recordCount(), 3);
    QStringList groups;
    for (data.first(); !data.eof(); data.next())
        groups << data.fieldByName("grupo").asString();
    EXPECT_EQ(groups, QStringList({"Traseiro", "Dianteiro", "Traseiro"}));
    EXPECT_THROW(data.fieldByName("NAO_EXISTE"), DbError);
    EXPECT_FALSE(data.findField("nao_existe").has_value());

    // Record numbers start at 0, so row 1 is Dianteiro with weight 88.0; the bookmark returns
    // there after last().
    data.setRecNo(1);
    const DataSet::Bookmark mark = data.bookmark();
    data.last();
    data.gotoBookmark(mark);
    EXPECT_EQ(data.fieldByName("PESO").asFloat(), 88.0);
}

TEST(DataSet, NullsReadAsEmptyOrZeroAndLocalEditsStay) {
    // Under pt_BR the decimal separator is a comma, dates read dd/MM/yyyy, and a time of midnight
    // is dropped, so row 0 shows only its date.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    TableDataSet data(sampleTable());
    data.setRecNo(1);
    EXPECT_TRUE(data.fieldByName("LOTE").isNull());
    EXPECT_EQ(data.fieldByName("LOTE").asInteger(), 0);
    EXPECT_EQ(data.fieldByName("LOTE").asString(), "");
    EXPECT_EQ(data.fieldByName("DATA_SAIDA").asString(), "02/12/2026 07:30:15");
    data.setRecNo(0);
    EXPECT_EQ(data.fieldByName("PESO").asString(), "101,5");
    EXPECT_EQ(data.fieldByName("DATA_SAIDA").asString(), "01/12/2026");

    // The edit stays on row 0 through next and prior, and row 2, also Traseiro, is not touched.
    data.fieldByName("GRUPO").setValue("Ponta de Agulha");
    data.next();
    data.prior();
    EXPECT_EQ(data.fieldByName("GRUPO").asString(), "Ponta de Agulha");
    data.setRecNo(2);
    EXPECT_EQ(data.fieldByName("GRUPO").asString(), "Traseiro");
    // Restores the C locale so later tests do not inherit Brazilian formatting; the EXPECTs above
    // are non-fatal, so this line always runs.
    QLocale::setDefault(QLocale::c());
}

TEST(DataSet, EmptyResultIsAtEndAtOnce) {
    TableDataSet data(Table({{"X", DataType::Text, 1}}));
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(data.eof());
    // An empty dataset reports record number -1, and its fields read as null.
    EXPECT_EQ(data.recNo(), -1);
    EXPECT_TRUE(data.fieldByName("X").isNull());
}

TEST(DateText, RoundTripsAndRejectsAnythingButTheFullForm) {
    const QDateTime moment(QDate(2026, 2, 28), QTime(23, 59, 59));
    EXPECT_EQ(toDbDateText(moment), "2026-02-28 23:59:59");
    EXPECT_EQ(fromDbDateText("2026-02-28 23:59:59"), moment);
    // Rejected: an impossible day, a month without its leading zero, another date layout, and
    // empty text.
    for (const char* bad : {"2026-02-30 00:00:00", "2026-2-28 23:59:59", "28/02/2026", ""})
        EXPECT_FALSE(fromDbDateText(bad).has_value()) << bad;
}
