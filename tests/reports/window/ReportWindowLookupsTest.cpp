// Codes picked in the module's own lookups: F3 in a code field or the button beside it, the
// dialogs answered as a user answers them.

#include "ReportWindowFixture.h"

#include "lookup/LookupTestSupport.h"

#include "forms/SpeedButton.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {

using Answer = std::function<void(QDialog&)>;

// Runs `act` with every lookup it opens answered by `answer`; the names of the dialogs shown.
// The report window is active again afterwards, as the desktop makes it when a dialog closes.
std::vector<QString> withLookups(const Answer& answer, const std::function<void()>& act) {
    const forms::ModalHook hook([&](QDialog& shown) {
        standBefore(shown);
        answer(shown);
    });
    QWidget* window = QApplication::activeWindow();
    act();
    testsupport::settle();
    if (window)
        activateAgain(window);
    return hook.dialogs();
}

// The filter lookup's search, one match confirming it.
Answer searchFor(const QString& field, const QString& text) {
    return [field, text](QDialog& shown) {
        runSearch(static_cast<lookup::SearchDialog&>(shown), {field, u"Contendo"_s, 'I', text});
    };
}

// OK on a row of the whole list, counted from 0 as the grid shows it; the search kept from
// the dialog's last use is cleared first, and a list of one row confirms itself.
Answer confirmRow(int row) {
    return [row](QDialog& shown) {
        auto& dialog = static_cast<lookup::SearchDialog&>(shown);
        if (!dialog.Word_Search->text().isEmpty())
            runSearch(dialog, {dialog.ComboBox1->currentText(), dialog.ComboBox2->currentText(),
                               'M', QString()});
        if (!shown.isVisible())
            return;
        auto* grid = shown.findChild<controls::DataGrid*>();
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->model()->rowCount(), row);
        grid->setCurrentIndex(grid->model()->index(row, 1));
        dialog.B_OK->click();
    };
}

TEST_F(ReportWindowTest, F3InACodeFieldPicksTheCodeAndRunsItsCheck) {
    focus(w->edtFamilia);
    const auto family = withLookups(searchFor(u"Descrição"_s, u"Ponta"_s),
                                    [&] { QTest::keyClick(w->edtFamilia, Qt::Key_F3); });
    EXPECT_EQ(family.size(), 1u);
    EXPECT_EQ(w->edtFamilia->value(), 20);
    EXPECT_EQ(w->lblFamilia->text(), u"Ponta de Agulha Bovina"_s);

    focus(w->edtHabilitacao);
    withLookups(searchFor(u"Descrição"_s, u"China"_s),
                [&] { QTest::keyClick(w->edtHabilitacao, Qt::Key_F3); });
    EXPECT_EQ(w->edtHabilitacao->value(), 2);
    EXPECT_EQ(w->lblHabilitacao->text(), u"China"_s);

    // Packing lists newest first: the first row is 71, of 04/03.
    focus(w->edRomaneio);
    withLookups(confirmRow(0), [&] { QTest::keyClick(w->edRomaneio, Qt::Key_F3); });
    EXPECT_EQ(w->edRomaneio->value(), 71);
    EXPECT_EQ(w->lblRomaneio_ini->text(), u"04/03/2026"_s);

    // The orders offered are those of the packing list typed: 502 alone travels on 71, and a
    // list of one confirms itself.
    focus(w->edtPedido);
    withLookups(confirmRow(0), [&] { QTest::keyClick(w->edtPedido, Qt::Key_F3); });
    EXPECT_EQ(w->edtPedido->value(), 502);
    EXPECT_EQ(w->lblDescricaoPedido->text(), u"502"_s);
    EXPECT_TRUE(messages.requests().empty());
}

TEST_F(ReportWindowTest, F3WithAModifierOrAnotherKeyOpensNothing) {
    focus(w->edtFamilia);
    const auto shown = withLookups(confirmRow(0), [&] {
        QTest::keyClick(w->edtFamilia, Qt::Key_F3, Qt::ShiftModifier);
        QTest::keyClick(w->edtFamilia, Qt::Key_F3, Qt::ControlModifier);
        QTest::keyClick(w->edtFamilia, Qt::Key_F4);
    });
    EXPECT_TRUE(shown.empty());
}

TEST_F(ReportWindowTest, TheButtonsMoveTheFocusIntoTheirFieldFirst) {
    // Typing a packing list and pressing the order button: the packing list is checked as it
    // is left, and the order list offers its orders only.
    focus(w->edRomaneio);
    testsupport::typeText(w->edRomaneio, u"70"_s);
    QStringList orders;
    withLookups(
        [&](QDialog& shown) {
            auto* grid = shown.findChild<controls::DataGrid*>();
            orders = gridColumn(*grid, 1);
            confirmRow(1)(shown);
        },
        [&] { w->spbBuscaPedidos->click(); });
    EXPECT_EQ(w->lblRomaneio_ini->text(), u"03/03/2026"_s);
    EXPECT_EQ(orders, (QStringList{u"500"_s, u"501"_s}));
    EXPECT_EQ(focused(), "edtPedido");
    EXPECT_EQ(w->edtPedido->value(), 501);

    withLookups(confirmRow(0), [&] { w->SpeedButton1->click(); });
    EXPECT_EQ(focused(), "edRomaneio");
    EXPECT_EQ(w->edRomaneio->value(), 71);

    withLookups(searchFor(u"Descrição"_s, u"Traseiro"_s), [&] { w->btnFamília->click(); });
    EXPECT_EQ(focused(), "edtFamilia");
    EXPECT_EQ(w->lblFamilia->text(), u"Traseiro Bovino"_s);

    withLookups(searchFor(u"Descrição"_s, u"Europeia"_s), [&] { w->btnHabiitacao->click(); });
    EXPECT_EQ(focused(), "edtHabilitacao");
    EXPECT_EQ(w->lblHabilitacao->text(), u"União Europeia"_s);
}

TEST_F(ReportWindowTest, ACancelledLookupChangesNothing) {
    typeCode(w->edtFamilia, u"10"_s);
    const auto shown =
        withLookups([](QDialog& dialog) { dialog.reject(); }, [&] { w->btnFamília->click(); });
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(w->edtFamilia->value(), 10);
    EXPECT_EQ(w->lblFamilia->text(), u"Traseiro Bovino"_s);
    EXPECT_TRUE(messages.requests().empty());
}

// OK on a list that the search left empty picks nothing: the user is told so, and the
// qualification chosen before stays.
TEST_F(ReportWindowTest, OkOnAnEmptyListSaysSoAndKeepsTheCode) {
    typeCode(w->edtHabilitacao, u"1"_s);
    withLookups(
        [](QDialog& shown) {
            auto& dialog = static_cast<lookup::SearchDialog&>(shown);
            runSearch(dialog, {u"Descrição"_s, u"Contendo"_s, 'I', u"Nenhuma assim"_s});
            ASSERT_EQ(shown.findChild<controls::DataGrid*>()->model()->rowCount(), 0);
            dialog.B_OK->click();
        },
        [&] { w->btnHabiitacao->click(); });
    EXPECT_EQ(w->edtHabilitacao->value(), 1);
    EXPECT_EQ(w->lblHabilitacao->text(), u"União Europeia"_s);
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests().front().kind, forms::MessageKind::Information);
    EXPECT_EQ(messages.requests().front().text,
              u"Nenhum registro foi escolhido na pesquisa; o filtro não foi alterado."_s);
}

} // namespace
