/*
 * Drives TF_PesquisaGlobal7Report, the lookup whose statement and options come from
 * parametrosPesquisa and whose Open answers an optional list of codes. Every test sets the
 * parameters, then calls openActing. That installs a ModalHook, so the handler acts on the dialog
 * while Open is blocked in it. The tests pin how the active and inactive boxes filter and colour
 * rows, and when a single remaining row confirms by itself. They also cover multiple selection
 * with a tick column, and how columns share the grid's width. Finally, they check that after every
 * call, including those that throw, the parameters are back at their defaults.
 */
#include "LookupTestSupport.h"

#include "lookup/C_PesquisaGlobal7Report.h"

#include "reports/R14Queries.h"

#include "controls/DataSetModel.h"
#include "dbaccess/DbError.h"
#include "forms/SpeedButton.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QToolButton>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Handler = std::function<void(TF_PesquisaGlobal7Report&)>;

// The hook lives exactly as long as this call, so the handler runs once for the dialog this Open
// shows. The result is Open's own optional.
std::optional<QStringList> openActing(TF_PesquisaGlobal7Report& dialog, const Handler& act) {
    forms::ModalHook hook([&](QDialog& shown) {
        standBefore(shown);
        act(static_cast<TF_PesquisaGlobal7Report&>(shown));
    });
    return dialog.Open();
}

// Family rows used below: codes 1, 2 and 3 are listed as active, and codes 0 and 6 appear only
// with the inactive box ticked.
QString familyStatement() {
    return R14Queries::Q_Familia().join(u'\n');
}

// Four rows to tick; the second comes ticked from the statement.
QString tickableRows() {
    // The first column, SEL, gives each row's initial tick state. Only code 20 starts ticked, so
    // the answers below always include 20 unless something unticks it.
    return u"SELECT 0 SEL, 10 \"Código\", 'Boi' \"Descrição\" FROM DUAL\n"
           "UNION ALL SELECT 1, 20, 'Vaca' FROM DUAL\n"
           "UNION ALL SELECT 0, 30, 'Novilha' FROM DUAL\n"
           "UNION ALL SELECT 0, 40, 'Bezerro' FROM DUAL"_s;
}

// What parametrosPesquisa holds after any Open: no statement, result field 1, default field 2,
// operator 3, no active column name, word search and single selection.
void expectDefaults(const TParametrosPesquisa& p) {
    EXPECT_TRUE(p.Sql.isEmpty());
    EXPECT_EQ(p.ResultField, QVariant(1));
    EXPECT_EQ(p.DefaultField, QVariant(2));
    EXPECT_EQ(p.DefaultOperator, QVariant(3));
    EXPECT_TRUE(p.nomeCampoAtivo.isEmpty());
    EXPECT_EQ(p.Style, pgWordSearch);
    EXPECT_FALSE(p.utilizaMultiplasSelecao);
}

// Titles come from the model's header data, for columns not hidden, left to right.
QStringList visibleColumns(const controls::DataGrid& grid) {
    QStringList titles;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        if (!grid.isColumnHidden(column))
            titles << grid.model()->headerData(column, Qt::Horizontal).toString();
    return titles;
}

// The sum of the widths of the shown columns, compared with the viewport width to see whether they
// fill it.
int visibleWidth(const controls::DataGrid& grid) {
    int width = 0;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        if (!grid.isColumnHidden(column))
            width += grid.columnWidth(column);
    return width;
}

// Whether any pixel of a grid row is drawn in the colour the test looks for.
bool rowHasPixel(controls::DataGrid& grid, int row, const std::function<bool(QColor)>& wanted) {
    // Grabs the drawn viewport and scans the union of the row's cells in columns 1 and 2 pixel by
    // pixel, returning at the first pixel that matches.
    const QImage image = grid.viewport()->grab().toImage();
    const QRect rect = grid.visualRect(grid.model()->index(row, 1))
                           .united(grid.visualRect(grid.model()->index(row, 2)));
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (wanted(image.pixelColor(x, y)))
                return true;
    return false;
}

// A loose threshold, so any strongly red shade counts, not one exact colour.
bool isRed(QColor c) {
    return c.red() > 150 && c.green() < 80 && c.blue() < 80;
}

// An exact match on one colour for the selected row's background.
bool isSelectionBlue(QColor c) {
    return c == QColor(10, 36, 106);
}

// Each test gets its own dialog on the shared plant connection, so no window state carries over
// between tests.
class PesquisaGlobal7ReportTest : public ::testing::Test {
protected:
    TF_PesquisaGlobal7Report dialog{plantConnection()};
};

// The default boxes list only active families. Ticking the inactive box as well adds codes 0 and
// 6.
TEST_F(PesquisaGlobal7ReportTest, ActiveFlagBoxesFilterTheFamiliesAndInactiveOnesAreRed) {
    dialog.parametrosPesquisa.Sql = familyStatement();
    forms::MessageHook messages;
    const auto picked = openActing(dialog, [&](TF_PesquisaGlobal7Report& d) {
        EXPECT_TRUE(d.chkAtivos->isChecked());
        EXPECT_FALSE(d.chkInativos->isChecked());
        EXPECT_FALSE(d.pnlAtivo->isHidden());
        EXPECT_EQ(d.ComboBox1->currentText(), u"Descrição"_s);
        EXPECT_EQ(d.ComboBox1->count(), 2);
        EXPECT_EQ(visibleColumns(*d.cxGrid1), QStringList({u"Código"_s, u"Descrição"_s}));
        // "<Todas>" is not an active family.
        EXPECT_EQ(gridColumn(*d.cxGrid1, 1), QStringList({u"1"_s, u"2"_s, u"3"_s}));

        d.chkInativos->click();
        testsupport::settle();
        EXPECT_EQ(gridColumn(*d.cxGrid1, 1), QStringList({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"6"_s}));
        // Down moves the current row from row 0 to row 1 (code 1). That row is then drawn in the
        // selection colour, while rows 0 and 4 (codes 0 and 6) are drawn red and row 2 is not.
        QTest::keyClick(d.cxGrid1, Qt::Key_Down);
        testsupport::settle();
        EXPECT_TRUE(rowHasPixel(*d.cxGrid1, 0, isRed));
        EXPECT_TRUE(rowHasPixel(*d.cxGrid1, 1, isSelectionBlue));
        EXPECT_FALSE(rowHasPixel(*d.cxGrid1, 2, isRed));
        EXPECT_TRUE(rowHasPixel(*d.cxGrid1, 4, isRed));

        // With only the inactive box ticked, just the inactive families remain.
        d.chkAtivos->click();
        testsupport::settle();
        EXPECT_EQ(gridColumn(*d.cxGrid1, 1), QStringList({u"0"_s, u"6"_s}));
        EXPECT_TRUE(d.isVisible());

        // Neither box: the user is told, and the list stays as it was.
        d.chkInativos->click();
        testsupport::settle();
        EXPECT_EQ(gridColumn(*d.cxGrid1, 1), QStringList({u"0"_s, u"6"_s}));
        EXPECT_TRUE(d.isVisible());
    });
    // The handler never confirms. Exactly one message is expected: the one raised when both boxes
    // were unticked.
    EXPECT_FALSE(picked.has_value());
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].kind, forms::MessageKind::Information);
    EXPECT_EQ(messages.requests()[0].text,
              u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"_s);
}

// A box change that leaves one row keeps the window open, and OK picks that row.
TEST_F(PesquisaGlobal7ReportTest, OneRowLeftByABoxStaysButOneLeftByTheSearchTextConfirms) {
    dialog.parametrosPesquisa.Sql = familyStatement();
    auto picked = openActing(dialog, [&](TF_PesquisaGlobal7Report& d) {
        runSearch(d, {u"Descrição"_s, u"Contendo"_s, 'M', u"descontinuado"_s});
        EXPECT_EQ(d.cxGrid1->model()->rowCount(), 0);
        d.chkInativos->click();
        testsupport::settle();
        EXPECT_EQ(gridColumn(*d.cxGrid1, 1), QStringList({u"6"_s}));
        EXPECT_TRUE(d.isVisible());
        d.B_OK->click();
    });
    EXPECT_EQ(picked, QStringList({u"6"_s}));

    dialog.parametrosPesquisa.Sql = familyStatement();
    // A search that leaves one row closes the window at once, so it is already hidden when
    // runSearch returns. Open then answers code 2.
    picked = openActing(dialog, [&](TF_PesquisaGlobal7Report& d) {
        runSearch(d, {u"Descrição"_s, u"Contendo"_s, 'M', u"agulha"_s});
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(picked, QStringList({u"2"_s}));
}

// Two clicks on the code title sort it downwards. The search keeps that order, makes the first
// shown row current, and OK answers that row's code (3).
TEST_F(PesquisaGlobal7ReportTest, SeveralRowsFoundLeaveTheFirstOneShownCurrent) {
    dialog.parametrosPesquisa.Sql = familyStatement();
    const auto picked = openActing(dialog, [](TF_PesquisaGlobal7Report& d) {
        clickTitle(*d.cxGrid1, 1);
        clickTitle(*d.cxGrid1, 1);
        runSearch(d, {u"Descrição"_s, u"Contendo"_s, 'M', u"bovin"_s});
        EXPECT_EQ(gridColumn(*d.cxGrid1, 1), QStringList({u"3"_s, u"2"_s, u"1"_s}));
        EXPECT_EQ(d.cxGrid1->currentIndex().row(), 0);
        d.B_OK->click();
    });
    EXPECT_EQ(picked, QStringList({u"3"_s}));
}

// OK with no rows answers a list holding one null text, not an empty optional or an empty list.
TEST_F(PesquisaGlobal7ReportTest, OkOnAnEmptyListAnswersOneEmptyText) {
    dialog.parametrosPesquisa.Sql = familyStatement();
    const auto picked = openActing(dialog, [](TF_PesquisaGlobal7Report& d) {
        runSearch(d, {u"Descrição"_s, u"="_s, 'I', u"nada"_s});
        d.B_OK->click();
    });
    EXPECT_EQ(picked, QStringList({QString()}));
}

// The first call only types the text and cancels. The window keeps the text, so the second call
// runs that search on show. It finds one row, and the window closes before the handler sees it
// open.
TEST_F(PesquisaGlobal7ReportTest, TheRememberedSearchThatLeavesOneRowConfirmsOnShow) {
    dialog.parametrosPesquisa.Sql = familyStatement();
    openActing(dialog, [&](TF_PesquisaGlobal7Report& d) {
        testsupport::typeText(d.Word_Search, u"dianteiro"_s);
        d.B_Cancela->click();
    });
    // The statement must be set again, because the first Open put the parameters back to their
    // defaults.
    dialog.parametrosPesquisa.Sql = familyStatement();
    bool shownOpen = true;
    const auto picked =
        openActing(dialog, [&](TF_PesquisaGlobal7Report& d) { shownOpen = d.isVisible(); });
    EXPECT_FALSE(shownOpen);
    EXPECT_EQ(picked, QStringList({u"3"_s}));
}

// With multiple selection, the answer lists the ticked codes in the statement's order, whatever
// order the grid shows.
TEST_F(PesquisaGlobal7ReportTest, TickingRowsAnswersTheTickedCodesInTheStatementsOrder) {
    struct Case {
        const char* name;
        Handler act;
        QStringList expected;
    };
    // Makes the row holding the code current in column 1, then Space toggles that row's tick.
    const auto tickRowOf = [](TF_PesquisaGlobal7Report& d, const QString& code) {
        const int row = int(gridColumn(*d.cxGrid1, 1).indexOf(code));
        d.cxGrid1->setCurrentIndex(d.cxGrid1->model()->index(row, 1));
        QTest::keyClick(d.cxGrid1, Qt::Key_Space);
    };
    // Worked answers: after ticking 30 and sorting downwards, the grid shows 40, 30, 20, 10 but
    // the answer is 20, 30. Inverting the initial ticks gives 10, 30, 40. Unticking all gives an
    // empty list, not an empty optional. A search that leaves only the unticked code 10 still
    // answers it.
    const Case cases[] = {
        {"as the statement ticked them",
         [](TF_PesquisaGlobal7Report& d) { d.B_OK->click(); },
         {u"20"_s}},
        {"one more ticked, then sorted downwards",
         [&](TF_PesquisaGlobal7Report& d) {
             tickRowOf(d, u"30"_s);
             clickTitle(*d.cxGrid1, 1);
             clickTitle(*d.cxGrid1, 1);
             EXPECT_EQ(gridColumn(*d.cxGrid1, 1),
                       QStringList({u"40"_s, u"30"_s, u"20"_s, u"10"_s}));
             d.B_OK->click();
         },
         {u"20"_s, u"30"_s}},
        {"all",
         [](TF_PesquisaGlobal7Report& d) {
             d.b_SelecionarTodos->click();
             d.B_OK->click();
         },
         {u"10"_s, u"20"_s, u"30"_s, u"40"_s}},
        {"none of several",
         [](TF_PesquisaGlobal7Report& d) {
             d.b_DesmarcarTodos->click();
             d.B_OK->click();
         },
         {}},
        {"inverted",
         [](TF_PesquisaGlobal7Report& d) {
             d.b_InverterSelecao->click();
             d.B_OK->click();
         },
         {u"10"_s, u"30"_s, u"40"_s}},
        {"double click ticks and confirms",
         [](TF_PesquisaGlobal7Report& d) {
             QTableView& grid = *d.cxGrid1;
             const int row = int(gridColumn(*d.cxGrid1, 1).indexOf(u"40"_s));
             testsupport::doubleClick(grid.viewport(),
                                      grid.visualRect(grid.model()->index(row, 2)).center());
         },
         {u"20"_s, u"40"_s}},
        {"the only row found, unticked",
         [](TF_PesquisaGlobal7Report& d) {
             runSearch(d, {u"Descrição"_s, u"Contendo"_s, 'M', u"boi"_s});
         },
         {u"10"_s}},
    };
    // Sql and utilizaMultiplasSelecao are set again on every pass, since each Open resets them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.parametrosPesquisa.Sql = tickableRows();
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        const auto picked = openActing(dialog, [&](TF_PesquisaGlobal7Report& d) {
            EXPECT_FALSE(d.pnlMultiplasSelecao->isHidden());
            EXPECT_TRUE(d.pnlAtivo->isHidden());
            // The tick column is shown first, with an empty title, and is not offered as a search
            // field.
            EXPECT_EQ(visibleColumns(*d.cxGrid1),
                      QStringList({QString(), u"Código"_s, u"Descrição"_s}));
            EXPECT_EQ(d.ComboBox1->count(), 2);
            EXPECT_EQ(d.ComboBox1->currentText(), u"Descrição"_s);
            c.act(d);
            testsupport::settle();
        });
        EXPECT_EQ(picked, c.expected);
    }
}

// Two columns are widened to fill the viewport exactly, and an empty search keeps the same columns
// shown. With four columns the total stays narrower than the viewport.
TEST_F(PesquisaGlobal7ReportTest, ColumnsFollowEachStatementAndShareTheWidthUpToThreeFields) {
    dialog.parametrosPesquisa.Sql = u"SELECT 1 \"A\", 'x' \"B\" FROM DUAL\n"
                                    "UNION ALL SELECT 2, 'y' FROM DUAL"_s;
    openActing(dialog, [&](TF_PesquisaGlobal7Report& d) {
        EXPECT_EQ(visibleColumns(*d.cxGrid1), QStringList({u"A"_s, u"B"_s}));
        EXPECT_EQ(visibleWidth(*d.cxGrid1), d.cxGrid1->viewport()->width());
        runSearch(d, {u"B"_s, u"Contendo"_s, 'M', QString()});
        EXPECT_EQ(visibleColumns(*d.cxGrid1), QStringList({u"A"_s, u"B"_s}));
    });
    dialog.parametrosPesquisa.Sql = u"SELECT 1 \"A\", 'x' \"B\", 'z' \"C\", 3 \"D\" FROM DUAL\n"
                                    "UNION ALL SELECT 2, 'y', 'w', 4 FROM DUAL"_s;
    openActing(dialog, [&](TF_PesquisaGlobal7Report& d) {
        EXPECT_EQ(visibleColumns(*d.cxGrid1), QStringList({u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
        EXPECT_LT(visibleWidth(*d.cxGrid1), d.cxGrid1->viewport()->width());
    });
}

// Sets non-default parameters and then ends the call four ways: Escape, OK, a statement the
// database rejects, and a statement with too many columns. Each time the parameters must be back
// at their defaults.
TEST_F(PesquisaGlobal7ReportTest, TheParametersAreBackAtTheirDefaultsHoweverTheCallEnds) {
    const auto setUnusual = [this] {
        dialog.parametrosPesquisa.Sql = sampleRows();
        dialog.parametrosPesquisa.DefaultField = 1;
        dialog.parametrosPesquisa.DefaultOperator = 4;
        dialog.parametrosPesquisa.ResultField = 2;
    };
    setUnusual();
    // With DefaultField 1 and DefaultOperator 4, the boxes start on Código and "=".
    EXPECT_FALSE(openActing(dialog, [](TF_PesquisaGlobal7Report& d) {
                     EXPECT_EQ(d.ComboBox1->currentText(), u"Código"_s);
                     EXPECT_EQ(d.ComboBox2->currentText(), u"="_s);
                     QTest::keyClick(d.Word_Search, Qt::Key_Escape);
                 }).has_value());
    expectDefaults(dialog.parametrosPesquisa);

    setUnusual();
    EXPECT_TRUE(openActing(dialog, [](TF_PesquisaGlobal7Report& d) { d.B_OK->click(); }));
    expectDefaults(dialog.parametrosPesquisa);

    setUnusual();
    dialog.parametrosPesquisa.Sql = u"SELECT NADA FROM LUGAR_NENHUM"_s;
    EXPECT_THROW(dialog.Open(), dbaccess::DbError);
    expectDefaults(dialog.parametrosPesquisa);

    // Eleven columns are more than the nine the window accepts. Open throws a runtime_error naming
    // that limit, and leaves the dataset closed.
    dialog.parametrosPesquisa.Sql =
        u"SELECT 1 A, 2 B, 3 C, 4 D, 5 E, 6 F, 7 G, 8 H, 9 I, 10 J, 11 K FROM DUAL"_s;
    try {
        dialog.Open();
        ADD_FAILURE() << "eleven columns were shown";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(u"no máximo 9 colunas"_s));
    }
    expectDefaults(dialog.parametrosPesquisa);
    EXPECT_FALSE(dialog.cdsMain.isActive());
}

// The quote, the OR and the comment marker are matched as plain text in the descriptions. Only row
// 7 holds them, so it is answered at once.
TEST_F(PesquisaGlobal7ReportTest, TypedTextNeverChangesTheStatement) {
    dialog.parametrosPesquisa.Sql = sampleRows();
    const auto picked = openActing(dialog, [](TF_PesquisaGlobal7Report& d) {
        runSearch(d, {u"Descrição"_s, u"Contendo"_s, 'I', u"' OR 1=1 --"_s});
    });
    EXPECT_EQ(picked, QStringList({u"7"_s}));
}

// The statement has no active column and holds INATIVOS only as a value. Even so, the active panel
// is shown and an Error message is raised while the window stays open.
TEST_F(PesquisaGlobal7ReportTest, ATextMentioningAtivoWithoutSuchColumnFailsInTheWindow) {
    dialog.parametrosPesquisa.Sql = u"SELECT 1 \"Código\", 'INATIVOS' \"Obs\" FROM DUAL"_s;
    forms::MessageHook messages;
    bool open = false;
    openActing(dialog, [&](TF_PesquisaGlobal7Report& d) {
        open = d.isVisible();
        EXPECT_FALSE(d.pnlAtivo->isHidden());
    });
    EXPECT_TRUE(open);
    ASSERT_FALSE(messages.requests().empty());
    EXPECT_EQ(messages.requests()[0].kind, forms::MessageKind::Error);
}

} // namespace
