/*
 * Runs the mapping report's queries, openRelatorio and openLegenda, against the demo plant
 * database. The tests check the column names and types against R14Records, which groups and sides
 * appear, how each TFiltroMapeamento field narrows or reshapes the rows, and that the legend's
 * totals add up. One connection is opened in SetUpTestSuite and shared by every test. The first
 * production line that Q_LinhaProducao returns becomes the base filter that each test starts from
 * through filters(). TearDownTestSuite deletes the connection.
 */
#include "ReportRows.h"
#include "data/DemoPlantFile.h"
#include "dbaccess/Query.h"
#include "reports/R14LookupQueries.h"
#include "reports/R14Queries.h"
#include "reports/R14Records.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

class R14ReportQuery : public testing::Test {
protected:
    // Runs once before the suite's first test. release() hands the connection to the raw pointer,
    // which TearDownTestSuite deletes and resets.
    static void SetUpTestSuite() {
        s_connection = DemoPlantFile::shared().connect().release();
        dbaccess::Query lines(*s_connection);
        lines.setSql(R14Queries::Q_LinhaProducao());
        lines.open();
        ASSERT_FALSE(lines.isEmpty());
        s_linha = lines.fieldByName(u"ID_LINHA_PRODUCAO"_s).asFloat();
    }
    static void TearDownTestSuite() {
        delete s_connection;
        s_connection = nullptr;
    }

    // Only the line is set; every other field keeps TFiltroMapeamento's default, which these tests
    // treat as "filter off", for example the slaughter-date test that expects a null column.
    static TFiltroMapeamento filters() {
        TFiltroMapeamento f;
        f.IdLinhaProducao = s_linha;
        return f;
    }
    static std::unique_ptr<dbaccess::Query> report(const TFiltroMapeamento& f) {
        return openRelatorio(*s_connection, f);
    }
    static std::unique_ptr<dbaccess::Query> legend(const TFiltroMapeamento& f) {
        return openLegenda(*s_connection, f);
    }
    // Values of one column over every row, as text.
    static QStringList column(dbaccess::Query& query, const QString& name) {
        // Walks from first() to eof(), so the cursor is left at eof; a caller that reads the query
        // again must call first() itself.
        QStringList values;
        for (query.first(); !query.eof(); query.next())
            values << query.fieldByName(name).asString();
        return values;
    }
    static std::pair<QDate, QDate> plantDays() {
        // Inclusive range of slaughter days: with days() = 3 starting on 01/03 it is 01/03..03/03,
        // hence the minus one.
        return {DemoPlantFile::firstDay(),
                DemoPlantFile::firstDay().addDays(DemoPlantFile::days() - 1)};
    }
    // Every movement of the plant, from the first slaughter day to a month after the last.
    static std::pair<QDateTime, QDateTime> plantMovements() {
        // Starts at 00:00 on the day before the first slaughter day and ends at 23:59:59 on first
        // + days + 31. With 3 days from 01/03 that is 28/02 00:00 to 04/04 23:59:59.
        return {QDateTime(DemoPlantFile::firstDay().addDays(-1), QTime(0, 0)),
                QDateTime(DemoPlantFile::firstDay().addDays(DemoPlantFile::days() + 31),
                          QTime(23, 59, 59))};
    }

    // Inline statics can be defined in the class; every test in the suite shares them.
    static inline dbaccess::Connection* s_connection = nullptr;
    static inline double s_linha = 0;
};

// The slaughter-date column carries the bound date; with the filter off it is a null typed as
// text, as the run binds it.
TEST_F(R14ReportQuery, ReturnsRowsWithThe32RecordColumnsInOrder) {
    TFiltroMapeamento f = filters();
    f.DataAbate = plantDays();
    auto query = report(f);
    ASSERT_GT(query->recordCount(), 0);
    const auto record = R14Records::Relatorio();
    // Asserted first so the loop below never indexes record past its end.
    ASSERT_EQ(query->fieldCount(), int(record.size()));
    for (int i = 0; i < query->fieldCount(); ++i) {
        const dbaccess::Field field = query->field(i);
        EXPECT_EQ(field.fieldName(), QString(record[i].name)) << "position " << i;
        EXPECT_EQ(field.dataType(), record[i].type)
            << record[i].name.data() << " is " << dbaccess::dataTypeName(field.dataType());
    }
}

TEST_F(R14ReportQuery, GroupsAreTheThreeQuarterFamiliesAndSidesAreAOrB) {
    auto query = report(filters());
    const QStringList groupColumn = column(*query, u"GRUPO"_s);
    QSet<QString> groups(groupColumn.begin(), groupColumn.end());
    // subtract leaves only the unexpected groups, so an empty set means nothing else appeared; it
    // does not require all three families to be present.
    EXPECT_TRUE(groups.subtract({u"Traseiro"_s, u"Ponta de Agulha"_s, u"Dianteiro"_s}).isEmpty())
        << groups.values().join(u", "_s).toStdString();
    for (const QString& side : column(*query, u"BANDA"_s))
        EXPECT_TRUE(side == u"A"_s || side == u"B"_s) << side.toStdString();
}

TEST_F(R14ReportQuery, RangesCoveringThePlantKeepEveryRowAndFillTheSlaughterDate) {
    // The unfiltered count is the baseline the covering ranges must match exactly.
    const int all = report(filters())->recordCount();
    TFiltroMapeamento f = filters();
    f.DataAbate = plantDays();
    f.DataCarregamento = plantMovements();
    auto query = report(f);
    EXPECT_EQ(query->recordCount(), all);
    for (query->first(); !query->eof(); query->next())
        EXPECT_EQ(query->fieldByName(u"P_DATA_ABATE"_s).asDateTime().date(), f.DataAbate->first);
}

TEST_F(R14ReportQuery, WithoutTheSlaughterDateFilterItsColumnIsNull) {
    auto query = report(filters());
    for (query->first(); !query->eof(); query->next())
        EXPECT_TRUE(query->fieldByName(u"P_DATA_ABATE"_s).isNull());
}

TEST_F(R14ReportQuery, RangesOutsideThePlantFindNothing) {
    TFiltroMapeamento slaughter = filters();
    // Ten to nine days before the first slaughter day, so no quarter can fall inside either range.
    slaughter.DataAbate = {DemoPlantFile::firstDay().addDays(-10),
                           DemoPlantFile::firstDay().addDays(-9)};
    EXPECT_EQ(report(slaughter)->recordCount(), 0);
    TFiltroMapeamento loading = filters();
    loading.DataCarregamento = {QDateTime(DemoPlantFile::firstDay().addDays(-10), QTime(0, 0)),
                                QDateTime(DemoPlantFile::firstDay().addDays(-9), QTime(0, 0))};
    EXPECT_EQ(report(loading)->recordCount(), 0);
}

TEST_F(R14ReportQuery, PackingListFilterKeepsTheRowsOfItsOrders) {
    auto all = report(filters());
    ASSERT_GT(all->recordCount(), 0);
    dbaccess::Query romaneioOf(*s_connection);
    romaneioOf.setText(u"SELECT SEQUENCIAL_ROMANEIO FROM ZELTA_VEN.PEDIDO WHERE "
                       "SEQUENCIAL_PEDIDO = :1"_s);
    // The order is read from the query's current row right after it opens. ":1" in the SQL is
    // bound through the parameter named "1".
    romaneioOf.paramByName(u"1"_s).setAsFloat(all->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat());
    romaneioOf.open();
    ASSERT_FALSE(romaneioOf.isEmpty());
    const double romaneio = romaneioOf.field(0).asFloat();

    dbaccess::Query orders(*s_connection);
    // Lists every order of that packing list; the comparison below is textual, so both queries
    // must format order numbers the same way.
    orders.setSql(R14LookupQueries::Pedido(romaneio));
    orders.open();
    const QStringList ordersOfRomaneio = column(orders, u"Pedido"_s);

    int expected = 0;
    // Counts the unfiltered rows whose order belongs to the packing list; the filtered query must
    // return exactly that many.
    for (const QString& order : column(*all, u"SEQUENCIAL_PEDIDO"_s))
        expected += ordersOfRomaneio.contains(order) ? 1 : 0;

    TFiltroMapeamento f = filters();
    f.SequencialRomaneio = romaneio;
    auto filtered = report(f);
    EXPECT_GT(filtered->recordCount(), 0);
    EXPECT_EQ(filtered->recordCount(), expected);
}

// Received quarters come from the third branch, whose SIF code is printed with the number
// format "0000" (a leading sign blank); hiding the conformity empties it for side A quarters
// cut in the plant only.
TEST_F(R14ReportQuery, HidingConformityEmptiesItForCutSideAQuartersOnly) {
    TFiltroMapeamento f = filters();
    f.ExibirCamara = false;
    auto query = report(f);
    int cutSideA = 0, received = 0, filled = 0;
    for (query->first(); !query->eof(); query->next()) {
        // The "0000" number format leaves a blank sign position, so a leading space marks a row
        // from the reception branch.
        const bool fromReception = query->fieldByName(u"CODIGO_SIF"_s).asString().startsWith(u' ');
        const bool sideA = query->fieldByName(u"BANDA"_s).asString() == u"A"_s;
        const bool hasStatus = !query->fieldByName(u"STATUS"_s).isNull();
        received += fromReception ? 1 : 0;
        if (sideA && !fromReception) {
            ++cutSideA;
            EXPECT_FALSE(hasStatus);
        } else {
            filled += hasStatus ? 1 : 0;
        }
    }
    // These three checks keep the test from passing on data that has no rows of a kind.
    EXPECT_GT(cutSideA, 0);
    EXPECT_GT(received, 0);
    EXPECT_GT(filled, 0);
}

TEST_F(R14ReportQuery, WithoutOrderBreakTheOrderColumnsAreZero) {
    TFiltroMapeamento f = filters();
    f.QuebrarPorPedido = false;
    auto query = report(f);
    ASSERT_GT(query->recordCount(), 0);
    // With the break off, each order column reads back as the text "0".
    for (const char* name : {"NUMERO_PEDIDO", "SEQUENCIAL_PEDIDO", "NOTA_SAIDA"})
        for (const QString& value : column(*query, QString::fromLatin1(name)))
            EXPECT_EQ(value, u"0"_s) << name;
}

TEST_F(R14ReportQuery, EveryBindingOfTheRunOpens) {
    const struct {
        const char* name;
        // Captureless lambdas convert to this plain function pointer. They may still call static
        // members such as plantDays().
        void (*change)(TFiltroMapeamento&);
    } cases[] = {
        {"ordered by shipping time", [](TFiltroMapeamento& f) { f.Ordenacao = 1; }},
        {"weight of the shipped lot", [](TFiltroMapeamento& f) { f.PesoFinalExpedicao = 1; }},
        {"conformity hidden", [](TFiltroMapeamento& f) { f.ExibirCamara = false; }},
        {"one reference", [](TFiltroMapeamento& f) { f.ReferenciaRastreabilidade = 1; }},
        {"one qualification", [](TFiltroMapeamento& f) { f.IdDestinoAbate = 1; }},
        {"one order", [](TFiltroMapeamento& f) { f.SequencialPedido = 1; }},
        {"one SIF", [](TFiltroMapeamento& f) { f.CodigoSif = u"1234"_s; }},
        {"every marker", [](TFiltroMapeamento& f) {
             f.DataAbate = plantDays();
             f.DataCarregamento = plantMovements();
             f.SequencialRomaneio = 1;
         }}};
    // Each case changes one binding of the base filter, and only checks that both queries open
    // without throwing; row contents are left to the other tests.
    for (const auto& c : cases) {
        TFiltroMapeamento f = filters();
        c.change(f);
        EXPECT_NO_THROW(report(f)) << c.name;
        EXPECT_NO_THROW(legend(f)) << c.name;
    }
}

TEST_F(R14ReportQuery, LegendCountsEachClassificationOnceBySide) {
    // The legend runs twice, without and with the date ranges.
    for (bool markers : {false, true}) {
        TFiltroMapeamento f = filters();
        if (markers) {
            f.DataAbate = plantDays();
            f.DataCarregamento = plantMovements();
        }
        auto query = legend(f);
        ASSERT_GT(query->recordCount(), 0);
        const auto record = R14Records::Legenda();
        ASSERT_EQ(query->fieldCount(), int(record.size()));
        for (int i = 0; i < query->fieldCount(); ++i)
            EXPECT_EQ(query->field(i).fieldName(), QString(record[i].name));
        for (query->first(); !query->eof(); query->next()) {
            // Per row, the three family counts must sum to the classification's count. Weights are
            // compared with a 1e-6 tolerance, since summing fractional kilograms can round.
            const double pieces = query->fieldByName(u"QUANTIDADE_TRASEIRO"_s).asFloat() +
                                  query->fieldByName(u"QUANTIDADE_DIANTEIRO"_s).asFloat() +
                                  query->fieldByName(u"QUANTIDADE_PA"_s).asFloat();
            EXPECT_DOUBLE_EQ(pieces, query->fieldByName(u"QUANTIDADE_CLASSIFICACAO"_s).asFloat());
            const double kilograms = query->fieldByName(u"PESO_TRASEIRO"_s).asFloat() +
                                     query->fieldByName(u"PESO_DIANTEIRO"_s).asFloat() +
                                     query->fieldByName(u"PESO_PA"_s).asFloat();
            EXPECT_NEAR(kilograms, query->fieldByName(u"PESO_CLASSIFICACAO"_s).asFloat(), 1e-6);
        }
    }
}

} // namespace
