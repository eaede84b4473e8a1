// The checks that run as a filter is left: each code against the database, with its message,
// its reset and its name label; the SIF label; the order-break toggle; the date boxes.

#include "ReportWindowFixture.h"

#include "controls/DateEdit.h"
#include "forms/SpeedButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <optional>

using namespace Qt::StringLiterals;
using forms::MessageKind;

namespace {

using Window = TF_RMapeamentoExpedicaoQuartosV8;

// One row per code field. Pointers to members let one loop drive all four edits and their name
// labels.
struct CodeCase {
    const char* name;
    TNumEdit* Window::*field;
    QLabel* Window::*label;
    QString typed;
    QString shown;                      // the name label afterwards
    // When empty, the row expects no box at all; when set, it expects exactly one box of this
    // kind, with text.
    std::optional<MessageKind> message; // the box shown, if any
    QString text;
    // After a failed check the field is reset to 0, except for the packing list, which keeps the
    // code that was typed.
    long double value; // the field's value afterwards
    // The object name of the widget that holds the focus after Enter leaves the field. Each field
    // hands the focus to a fixed next control unless its check stops the Enter.
    const char* focusAfter;
};

TEST_F(ReportWindowTest, EachCodeIsCheckedAsItsFieldIsLeft) {
    // The family's not-found text is shared by its two not-found rows.
    const QString familia = u"Família de Rendimento não encontrada no Sistema!"_s;
    const CodeCase cases[] = {
        {"family found",
         &Window::edtFamilia,
         &Window::lblFamilia,
         u"10"_s,
         u"Traseiro Bovino"_s,
         {},
         {},
         10,
         "cxDateEditDataAbate"},
        {"family 0",
         &Window::edtFamilia,
         &Window::lblFamilia,
         u"0"_s,
         u"<Todas>"_s,
         {},
         {},
         0,
         "cxDateEditDataAbate"},
        {"family cleared",
         &Window::edtFamilia,
         &Window::lblFamilia,
         QString(),
         u"<Todas>"_s,
         {},
         {},
         0,
         "cxDateEditDataAbate"},
        // An unknown family stops what left the field: here Enter, so the focus stays.
        {"family not found", &Window::edtFamilia, &Window::lblFamilia, u"99"_s, u"<Todas>"_s,
         MessageKind::Warning, familia, 0, "edtFamilia"},
        {"qualification found",
         &Window::edtHabilitacao,
         &Window::lblHabilitacao,
         u"2"_s,
         u"China"_s,
         {},
         {},
         2,
         "edRomaneio"},
        {"qualification 0",
         &Window::edtHabilitacao,
         &Window::lblHabilitacao,
         u"0"_s,
         u"<Todas>"_s,
         {},
         {},
         0,
         "edRomaneio"},
        {"qualification not found", &Window::edtHabilitacao, &Window::lblHabilitacao, u"9"_s,
         u"<Todas>"_s, MessageKind::Error, u"Habilitação não encontrada!"_s, 0, "edRomaneio"},
        {"order found",
         &Window::edtPedido,
         &Window::lblDescricaoPedido,
         u"501"_s,
         u"501"_s,
         {},
         {},
         501,
         "EdtSIF"},
        {"order 0",
         &Window::edtPedido,
         &Window::lblDescricaoPedido,
         u"0"_s,
         u"<Todos>"_s,
         {},
         {},
         0,
         "EdtSIF"},
        {"order not found", &Window::edtPedido, &Window::lblDescricaoPedido, u"999"_s, u"<Todos>"_s,
         MessageKind::Error, u"Pedido não encontrado!"_s, 0, "EdtSIF"},
        {"packing list found",
         &Window::edRomaneio,
         &Window::lblRomaneio_ini,
         u"70"_s,
         u"03/03/2026"_s,
         {},
         {},
         70,
         "edtPedido"},
        // An unknown packing list says nothing and shows no date.
        {"packing list not found",
         &Window::edRomaneio,
         &Window::lblRomaneio_ini,
         u"99"_s,
         QString(),
         {},
         {},
         99,
         "edtPedido"},
        // The edit takes any number of digits: the largest and smallest it takes are looked up
        // as any other number and not found.
        {"family of thirty digits", &Window::edtFamilia, &Window::lblFamilia, QString(30, u'9'),
         u"<Todas>"_s, MessageKind::Warning, familia, 0, "edtFamilia"},
        {"qualification of minus thirty digits", &Window::edtHabilitacao, &Window::lblHabilitacao,
         u"-"_s + QString(30, u'9'), u"<Todas>"_s, MessageKind::Error,
         u"Habilitação não encontrada!"_s, 0, "edRomaneio"},
        {"order of thirty digits", &Window::edtPedido, &Window::lblDescricaoPedido,
         QString(30, u'9'), u"<Todos>"_s, MessageKind::Error, u"Pedido não encontrado!"_s, 0,
         "EdtSIF"},
        {"packing list cleared",
         &Window::edRomaneio,
         &Window::lblRomaneio_ini,
         QString(),
         u"<Nenhum>"_s,
         {},
         {},
         0,
         "edtPedido"},
    };
    // The rows run in order on one window without reopening it, and each row's typing replaces the
    // last value. A fresh hook per row counts only that row's boxes.
    for (const CodeCase& c : cases) {
        const forms::MessageHook hook;
        // The code is typed and the field is then left with Enter.
        typeCode(w->*c.field, c.typed);
        EXPECT_EQ((w->*c.label)->text(), c.shown) << c.name;
        EXPECT_EQ((w->*c.field)->value(), c.value) << c.name;
        EXPECT_EQ(focused(), c.focusAfter) << c.name;
        if (c.message) {
            // Exactly one box must appear, so a check that shows its message twice fails here.
            ASSERT_EQ(hook.requests().size(), 1u) << c.name;
            EXPECT_EQ(hook.requests().front().kind, *c.message) << c.name;
            EXPECT_EQ(hook.requests().front().text, c.text) << c.name;
        } else {
            EXPECT_TRUE(hook.requests().empty()) << c.name;
        }
    }
}

// The family check is the only one that stops the action that left its field; the others
// reset their code and let it go on.
TEST_F(ReportWindowTest, OnlyTheFamilyCheckStopsTheLookupThatLeftItsField) {
    // Records the object name of every modal dialog shown. A lookup button that goes on to open
    // its dialog adds one entry.
    std::vector<QString> lookups;
    const forms::ModalHook dialogs([&](QDialog& shown) { lookups.push_back(shown.objectName()); });

    // The unknown family 99 is left by clicking the qualification lookup. The family check shows
    // its warning and cancels the click, so no dialog opens, the focus stays on the family field,
    // and the code is reset to 0.
    focus(w->edtFamilia);
    testsupport::typeText(w->edtFamilia, u"99"_s);
    w->btnHabiitacao->click();
    testsupport::settle();
    EXPECT_TRUE(lookups.empty());
    EXPECT_EQ(focused(), "edtFamilia");
    EXPECT_EQ(w->edtFamilia->value(), 0);

    // An unknown qualification is left by clicking the family lookup. Its error is shown and its
    // label is reset, but the family lookup still opens.
    focus(w->edtHabilitacao);
    testsupport::typeText(w->edtHabilitacao, u"9"_s);
    w->btnFamília->click();
    testsupport::settle();
    EXPECT_EQ(lookups.size(), 1u);
    EXPECT_EQ(w->lblHabilitacao->text(), u"<Todas>"_s);
    // The fixture's hook has collected boxes across the whole test: the family warning first, then
    // this error.
    ASSERT_EQ(messages.requests().size(), 2u);
    EXPECT_EQ(messages.requests().back().text, u"Habilitação não encontrada!"_s);
}

TEST_F(ReportWindowTest, OnlyTheExactSifZeroMeansEverySif) {
    const std::pair<QString, QString> cases[] = {{u"0"_s, u"<Todos>"_s}, {u"00"_s, QString()},
                                                 {QString(), QString()}, {u" "_s, QString()},
                                                 {u"1234"_s, QString()}, {u"0"_s, u"<Todos>"_s}};
    for (const auto& [typed, shown] : cases) {
        focus(w->EdtSIF);
        w->EdtSIF->setText(typed);
        // Enter leaves the SIF field, which runs its check.
        pressEnter();
        EXPECT_EQ(w->lblSifFiltrado->text(), shown) << typed.toStdString();
    }
}

TEST_F(ReportWindowTest, UntickingTheOrderBreakClearsAndLocksTheOrder) {
    typeCode(w->edtPedido, u"500"_s);
    ASSERT_EQ(w->lblDescricaoPedido->text(), u"500"_s);

    // The box opens ticked, so this click unticks it.
    w->ckbQuebrarPorPedido->click();
    EXPECT_EQ(w->edtPedido->value(), 0);
    EXPECT_EQ(w->lblDescricaoPedido->text(), QString());
    EXPECT_FALSE(w->edtPedido->isEnabled());
    EXPECT_FALSE(w->spbBuscaPedidos->isEnabled());

    // Ticked again: the order may be typed once more, its label empty until it is left.
    w->ckbQuebrarPorPedido->click();
    EXPECT_TRUE(w->edtPedido->isEnabled());
    EXPECT_TRUE(w->spbBuscaPedidos->isEnabled());
    EXPECT_EQ(w->edtPedido->value(), 0);
    EXPECT_EQ(w->lblDescricaoPedido->text(), QString());
    typeCode(w->edtPedido, QString());
    EXPECT_EQ(w->lblDescricaoPedido->text(), u"<Todos>"_s);
}

TEST_F(ReportWindowTest, EachDateBoxSwitchesItsRangeWithItsBackground) {
    // A disabled date edit takes the window's button colour as its background; an enabled one is
    // white.
    const QColor buttonFace = w->palette().color(QPalette::Button);
    struct Range {
        QCheckBox* box;
        TDateEdit* first;
        TDateEdit* last;
    };
    for (const Range& range :
         {Range{w->cbFiltrarDataAbate, w->cxDateEditDataAbate, w->cxDateEditDataAbateFinal},
          Range{w->cbFiltrarDataCarregamento, w->cxDtCarregamentoInicial,
                w->cxDtCarregamentoFinal}}) {
        // Each box opens ticked. The first click disables both of its edits and the second enables
        // them again, each time checking the background with the state.
        range.box->click();
        for (TDateEdit* edit : {range.first, range.last}) {
            EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
            EXPECT_EQ(edit->palette().color(QPalette::Base), buttonFace);
        }
        range.box->click();
        for (TDateEdit* edit : {range.first, range.last}) {
            EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
            EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
        }
    }
}

} // namespace
