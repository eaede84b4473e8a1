// The filter panel's own lookup statements, run through the lookups on the demo plant.

#include "LookupTestSupport.h"

#include "lookup/C_PesquisaGlobal7.h"
#include "lookup/C_PesquisaGlobal7Report.h"

#include "forms/SpeedButton.h"
#include "reports/R14LookupQueries.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;

namespace {

// Opens the plain lookup on the Romaneio statement, with result field 1, default field 2, operator
// 3 and word search. The handler searches first for the first five characters of the newest date
// and then for the whole date with "=". The two searches must list the same rows, and every one of
// them must show that date.
TEST(PanelStatementsTest, PackingListsAreFoundByTheDateTheGridShows) {
    TF_PesquisaGlobal7 dialog(plantConnection());
    QStringList dates;
    QString firstDate;
    forms::ModalHook hook([&](QDialog& shown) {
        standBefore(shown);
        auto& d = static_cast<TF_PesquisaGlobal7&>(shown);
        EXPECT_EQ(d.ComboBox1->currentText(), u"Data"_s);
        ASSERT_GT(d.DBGrid1->model()->rowCount(), 1);
        // Newest first, as the statement orders them.
        firstDate = gridColumn(*d.DBGrid1, 1).first();
        // The date column must show ten-character texts, so left(5) is a real prefix of every date
        // shown.
        ASSERT_EQ(firstDate.size(), 10) << firstDate.toStdString();
        runSearch(d, {u"Data"_s, u"Contendo"_s, 'M', firstDate.left(5)});
        dates = gridColumn(*d.DBGrid1, 1);
        runSearch(d, {u"Data"_s, u"="_s, 'I', firstDate});
        EXPECT_EQ(gridColumn(*d.DBGrid1, 1), dates);
        // Confirming the current row makes Open answer its result field, which must be a positive
        // code.
        d.B_OK->click();
    });
    const QVariant romaneio =
        dialog.Open(R14LookupQueries::Romaneio().join(u'\n'), 1, 2, 3, pgWordSearch, {});
    ASSERT_FALSE(dates.isEmpty());
    EXPECT_EQ(dates.count(firstDate), dates.size());
    EXPECT_GT(romaneio.toInt(), 0);
}

TEST(PanelStatementsTest, TheQualificationsHideTheirAllRowUnlessInactiveOnesAreAsked) {
    TF_PesquisaGlobal7Report dialog(plantConnection());
    dialog.parametrosPesquisa.Sql = R14LookupQueries::Habilitacao().join(u'\n');
    forms::ModalHook hook([&](QDialog& shown) {
        standBefore(shown);
        auto& d = static_cast<TF_PesquisaGlobal7Report&>(shown);
        EXPECT_FALSE(gridColumn(*d.cxGrid1, 2).contains(u"< Todos >"_s));
        d.chkInativos->click();
        testsupport::settle();
        EXPECT_TRUE(gridColumn(*d.cxGrid1, 2).contains(u"< Todos >"_s));
    });
    EXPECT_FALSE(dialog.Open().has_value());
}

// The Pedido statement has no active column shown: the active panel is hidden. It offers four
// search fields with Data Emissão as the default, and shows grid columns 1 to 4 while column 5
// stays hidden. OK answers a one-element list holding a positive code.
TEST(PanelStatementsTest, OrdersShowAllFourColumnsSizedToTheirContent) {
    TF_PesquisaGlobal7Report dialog(plantConnection());
    dialog.parametrosPesquisa.Sql = R14LookupQueries::Pedido(0).join(u'\n');
    forms::ModalHook hook([&](QDialog& shown) {
        standBefore(shown);
        auto& d = static_cast<TF_PesquisaGlobal7Report&>(shown);
        EXPECT_TRUE(d.pnlAtivo->isHidden());
        EXPECT_EQ(d.ComboBox1->count(), 4);
        EXPECT_EQ(d.ComboBox1->currentText(), u"Data Emissão"_s);
        for (int column = 1; column <= 4; ++column)
            EXPECT_FALSE(d.cxGrid1->isColumnHidden(column)) << column;
        EXPECT_TRUE(d.cxGrid1->isColumnHidden(5));
        EXPECT_GT(d.cxGrid1->model()->rowCount(), 1);
        d.B_OK->click();
    });
    const auto pedido = dialog.Open();
    ASSERT_TRUE(pedido.has_value());
    ASSERT_EQ(pedido->size(), 1);
    EXPECT_GT(pedido->first().toInt(), 0);
}

} // namespace
