/*
 * Drives TF_PesquisaGlobal7, the lookup whose Open takes the statement, result field, default
 * field, operator, style and ordering field. Open answers the picked row's result field as a
 * QVariant, which is null when nothing is picked. openActing installs a ModalHook, so a handler
 * acts on the window while Open blocks. Over the seven sample rows, the tests pin each operator
 * and case mode, and the rule that a search leaving one row answers it at once. They also cover
 * how sorting and searching rewrite the marked WHERE and ORDER BY lines of query.sql(), and every
 * way to confirm or cancel. The rest check the list-only style, a hidden RowId column, the search
 * remembered between calls, and failures thrown out of Open.
 */
#include "LookupTestSupport.h"

#include "lookup/C_PesquisaGlobal7.h"

#include "dbaccess/DbError.h"
#include "forms/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Handler = std::function<void(TF_PesquisaGlobal7&)>;

// Open as a caller makes it, the user acting through `act` while the window is up.
QVariant openActing(TF_PesquisaGlobal7& dialog, const QString& sql, const Handler& act,
                    int resultField = 1, int defaultField = 2, pgStyle style = pgWordSearch,
                    const QString& orderField = {}) {
    // The hook covers only this Open call. The operator argument is always 3 here.
    forms::ModalHook hook([&](QDialog& shown) {
        standBefore(shown);
        act(static_cast<TF_PesquisaGlobal7&>(shown));
    });
    return dialog.Open(sql, resultField, defaultField, 3, style, orderField);
}

// A fresh dialog per test on the shared plant connection.
class PesquisaGlobal7Test : public ::testing::Test {
protected:
    TF_PesquisaGlobal7 dialog{plantConnection()};
};

// One search and its expected outcome. A nonzero picked means the window closed itself with that
// code.
struct SearchCase {
    Search search;
    QStringList listed; // rows left shown, first one current; empty when one was picked
    int picked;         // the code answered at once, or 0
};

// Worked cases: 'M' with "boi" lists 1, 2 and 3 whatever their case, while 'I' finds only 3. The
// underscore in "a_m" matches any single character, so 'VACAXmocha' is listed with 'Vaca_mocha'. "
// 2 " with "<=" compares as 2. An empty Obs value drops rows 2 and 6, whose Obs is null.
TEST_F(PesquisaGlobal7Test, EachOperatorAndCaseFindsWhatOracleWould) {
    const SearchCase cases[] = {
        {{u"Descrição"_s, u"Contendo"_s, 'M', u"boi"_s}, {u"1"_s, u"2"_s, u"3"_s}, 0},
        {{u"Descrição"_s, u"Contendo"_s, 'I', u"boi"_s}, {}, 3},
        {{u"Descrição"_s, u"Contendo"_s, 'N', u"AÇÃO"_s}, {}, 4},
        {{u"Descrição"_s, u"Contendo"_s, 'M', u"ação"_s}, {}, 4},
        {{u"Descrição"_s, u"Contendo"_s, 'I', u"10%"_s}, {}, 4},
        {{u"Descrição"_s, u"Contendo"_s, 'M', u"a_m"_s}, {u"5"_s, u"6"_s}, 0},
        {{u"Descrição"_s, u"Iniciado"_s, 'M', u"boi"_s}, {u"1"_s, u"2"_s, u"3"_s}, 0},
        {{u"Descrição"_s, u"Iniciado"_s, 'I', u"Boi"_s}, {}, 1},
        {{u"Descrição"_s, u"Finalizado"_s, 'M', u"MOCHA"_s}, {u"5"_s, u"6"_s}, 0},
        {{u"Descrição"_s, u"Contendo"_s, 'I', u"' OR 1=1 --"_s}, {}, 7},
        {{u"Código"_s, u"="_s, 'I', u"3"_s}, {}, 3},
        {{u"Código"_s, u"<="_s, 'I', u" 2 "_s}, {u"1"_s, u"2"_s}, 0},
        {{u"Código"_s, u">"_s, 'I', u"5"_s}, {u"6"_s, u"7"_s}, 0},
        {{u"Código"_s, u"<>"_s, 'I', u"1"_s}, {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s}, 0},
        // An empty value still searches: the rows without a value in the column go.
        {{u"Obs"_s, u"Contendo"_s, 'M', QString()}, {u"1"_s, u"3"_s, u"4"_s, u"5"_s, u"7"_s}, 0},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.search.text.toStdString() + " " + c.search.operador.toStdString());
        QStringList listed;
        bool open = false;
        int currentRow = -1;
        // The handler never confirms, so an answer can only come from a search that left one row.
        const QVariant picked = openActing(dialog, sampleRows(), [&](TF_PesquisaGlobal7& d) {
            runSearch(d, c.search);
            open = d.isVisible();
            listed = gridColumn(*d.DBGrid1, 0);
            currentRow = d.DBGrid1->currentIndex().row();
            if (open) {
                // The dataset's cursor must sit on the first row, matching the grid's current row
                // 0.
                EXPECT_EQ(d.cdsMain.recNo(), 0);
            }
        });
        if (c.picked) {
            EXPECT_FALSE(open);
            EXPECT_EQ(picked.toInt(), c.picked);
        } else {
            EXPECT_TRUE(open);
            EXPECT_EQ(listed, c.listed);
            EXPECT_EQ(currentRow, 0);
            EXPECT_TRUE(picked.isNull());
        }
    }
}

// With no match the window stays open and the focus moves to the empty grid.
TEST_F(PesquisaGlobal7Test, NothingFoundLeavesAnEmptyListWithTheFocusOnIt) {
    openActing(dialog, sampleRows(), [&](TF_PesquisaGlobal7& d) {
        runSearch(d, {u"Descrição"_s, u"="_s, 'I', u"nada"_s});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(QApplication::focusWidget(), d.DBGrid1);
    });
}

// A letter value against the numeric code column makes the database fail. That failure becomes one
// Error message carrying the Oracle code, the window stays open and no override cursor is left
// set.
TEST_F(PesquisaGlobal7Test, AValueTheColumnCannotTakeIsShownAndTheWindowStays) {
    forms::MessageHook messages;
    openActing(dialog, sampleRows(), [&](TF_PesquisaGlobal7& d) {
        runSearch(d, {u"Código"_s, u"="_s, 'I', u"abc"_s});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    });
    ASSERT_EQ(messages.requests().size(), 1u);
    EXPECT_EQ(messages.requests()[0].kind, forms::MessageKind::Error);
    EXPECT_TRUE(messages.requests()[0].text.contains(u"ORA-01722"_s));
}

// Clicking the Descrição title sorts by it. A later search keeps that order, and a later sort
// keeps the search. The last four statement lines show both clauses, with the search value bound
// as :PESQUISA_VALOR and upper-cased for mode 'M'.
TEST_F(PesquisaGlobal7Test, SortingKeepsTheSearchAndASearchKeepsTheSorting) {
    openActing(dialog, sampleRows(), [&](TF_PesquisaGlobal7& d) {
        clickTitle(*d.DBGrid1, 1);
        EXPECT_EQ(gridColumn(*d.DBGrid1, 0),
                  QStringList({u"4"_s, u"2"_s, u"1"_s, u"6"_s, u"5"_s, u"3"_s, u"7"_s}));
        runSearch(d, {u"Descrição"_s, u"Contendo"_s, 'M', u"boi"_s});
        EXPECT_EQ(gridColumn(*d.DBGrid1, 0), QStringList({u"2"_s, u"1"_s, u"3"_s}));
        clickTitle(*d.DBGrid1, 0);
        EXPECT_EQ(gridColumn(*d.DBGrid1, 0), QStringList({u"1"_s, u"2"_s, u"3"_s}));
        EXPECT_EQ(d.query.sql().mid(d.query.sql().size() - 4),
                  QStringList({u"/* Clausula WHERE */"_s,
                               u"WHERE Upper(\"Descrição\") LIKE :PESQUISA_VALOR"_s,
                               u"/* Clausula ORDER BY */"_s, u"ORDER BY \"Código\""_s}));
    });
}

// The current row starts at row 0, so Enter after Down answers code 2 and OK answers code 1. A
// double click on row 2 answers code 3. An empty list, Escape and the Cancela button all answer
// null. Every case must close the window.
TEST_F(PesquisaGlobal7Test, WaysToConfirmAndToCancel) {
    struct Case {
        const char* name;
        Handler act;
        QVariant expected;
    };
    const Case cases[] = {
        {"double click on a row",
         [](TF_PesquisaGlobal7& d) {
             QTableView& grid = *d.DBGrid1;
             testsupport::doubleClick(grid.viewport(),
                                      grid.visualRect(grid.model()->index(2, 1)).center());
         },
         3},
        {"Enter on the grid",
         [](TF_PesquisaGlobal7& d) {
             d.DBGrid1->setFocus();
             QTest::keyClick(d.DBGrid1, Qt::Key_Down);
             QTest::keyClick(d.DBGrid1, Qt::Key_Return);
         },
         2},
        {"OK button", [](TF_PesquisaGlobal7& d) { d.B_OK->click(); }, 1},
        {"OK on an empty list",
         [](TF_PesquisaGlobal7& d) {
             runSearch(d, {u"Descrição"_s, u"="_s, 'I', u"nada"_s});
             d.B_OK->click();
         },
         QVariant()},
        {"Escape", [](TF_PesquisaGlobal7& d) { QTest::keyClick(d.Word_Search, Qt::Key_Escape); },
         QVariant()},
        {"Cancela button", [](TF_PesquisaGlobal7& d) { d.B_Cancela->click(); }, QVariant()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool closed = false;
        const QVariant picked = openActing(dialog, sampleRows(), [&](TF_PesquisaGlobal7& d) {
            c.act(d);
            testsupport::settle();
            closed = !d.isVisible();
        });
        EXPECT_TRUE(closed);
        // Null answers are compared only for nullness, the others also as integers.
        EXPECT_EQ(picked.isNull(), c.expected.isNull());
        if (!c.expected.isNull()) {
            EXPECT_EQ(picked.toInt(), c.expected.toInt());
        }
    }
}

// In pgSingle style the search panel, the Localiza button and the Pesquisar1 action are all
// unavailable, and the focus starts on the grid. F3 changes neither the statement nor the seven
// rows. With result field 2, Enter on the first row answers its description.
TEST_F(PesquisaGlobal7Test, TheListAloneOffersNoSearchButStillConfirms) {
    const QVariant picked = openActing(
        dialog, sampleRows(),
        [&](TF_PesquisaGlobal7& d) {
            EXPECT_TRUE(d.Panel1->isHidden());
            EXPECT_FALSE(d.B_Localiza->isVisible());
            EXPECT_FALSE(d.Pesquisar1->isEnabled());
            EXPECT_EQ(QApplication::focusWidget(), d.DBGrid1);
            const QStringList text = d.query.sql();
            QTest::keyClick(d.DBGrid1, Qt::Key_F3);
            testsupport::settle();
            EXPECT_EQ(d.query.sql(), text);
            EXPECT_EQ(d.DBGrid1->model()->rowCount(), 7);
            QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        },
        2, 2, pgSingle);
    EXPECT_EQ(picked.toString(), u"Boi Gordo"_s);
}

// The RowId column is hidden and left out of the search fields, but field numbers still count it.
// Default field 3 selects Descrição, and result field 2 answers Código.
TEST_F(PesquisaGlobal7Test, ARowIdColumnIsNeitherShownNorSearchedButStillCounted) {
    const QString sql = u"SELECT 'AAAx' \"RowId\", 1 \"Código\", 'Boi' \"Descrição\" FROM DUAL\n"
                        "UNION ALL SELECT 'AAAy', 2, 'Vaca' FROM DUAL"_s;
    const QVariant picked = openActing(
        dialog, sql,
        [&](TF_PesquisaGlobal7& d) {
            EXPECT_EQ(d.ComboBox1->count(), 2);
            EXPECT_EQ(d.ComboBox1->currentText(), u"Descrição"_s);
            EXPECT_TRUE(d.DBGrid1->isColumnHidden(0));
            runSearch(d, {u"Descrição"_s, u"Contendo"_s, 'M', u"a"_s});
            EXPECT_TRUE(d.DBGrid1->isColumnHidden(0));
            EXPECT_FALSE(d.DBGrid1->isColumnHidden(1));
            runSearch(d, {u"Descrição"_s, u"Contendo"_s, 'M', u"vaca"_s});
        },
        2, 3);
    EXPECT_EQ(picked.toInt(), 2);
}

// The first call ends without confirming, yet the window keeps the typed text and the mode while
// closing its dataset. On the second call, that text is shown selected in the focused search box.
// The padded ordering field " Descrição " sorts as at 676, so code 4 comes first. F3 runs the
// remembered search, which leaves one row and answers code 1.
TEST_F(PesquisaGlobal7Test, TheWindowRemembersTheSearchButHoldsNoRowsBetweenCalls) {
    openActing(dialog, sampleRows(), [&](TF_PesquisaGlobal7& d) {
        d.RadioMinuscula->setChecked(true);
        QTest::keyClicks(d.Word_Search, u"gordo"_s);
        EXPECT_TRUE(d.B_Localiza->isEnabled());
    });
    EXPECT_FALSE(dialog.cdsMain.isActive());
    const QVariant picked = openActing(
        dialog, sampleRows(),
        [&](TF_PesquisaGlobal7& d) {
            EXPECT_EQ(d.Word_Search->text(), u"gordo"_s);
            EXPECT_EQ(d.Word_Search->selectedText(), u"gordo"_s);
            EXPECT_EQ(QApplication::focusWidget(), d.Word_Search);
            EXPECT_TRUE(d.RadioMinuscula->isChecked());
            // The rows come in the caller's ordering.
            EXPECT_EQ(gridColumn(*d.DBGrid1, 0).first(), u"4"_s);
            QTest::keyClick(d.Word_Search, Qt::Key_F3);
        },
        1, 2, pgWordSearch, u" Descrição "_s);
    EXPECT_EQ(picked.toInt(), 1);
    EXPECT_FALSE(dialog.cdsMain.isActive());
}

// The database rejects the statement before any window is shown, so the hook records no dialog and
// the dataset stays closed.
TEST_F(PesquisaGlobal7Test, AStatementTheDatabaseRejectsFailsBeforeTheWindowShows) {
    forms::ModalHook hook([](QDialog&) {});
    EXPECT_THROW(dialog.Open(u"SELECT NADA FROM LUGAR_NENHUM"_s, 1, 1, 3, pgWordSearch, {}),
                 dbaccess::DbError);
    EXPECT_TRUE(hook.dialogs().empty());
    EXPECT_FALSE(dialog.cdsMain.isActive());
}

// Result field 9 lies beyond the statement's three columns, so confirming throws DbError out of
// Open and the dataset is closed afterwards.
TEST_F(PesquisaGlobal7Test, AnAnsweredColumnBeyondTheStatementFailsOnConfirming) {
    EXPECT_THROW(openActing(
                     dialog, sampleRows(), [](TF_PesquisaGlobal7& d) { d.B_OK->click(); }, 9),
                 dbaccess::DbError);
    EXPECT_FALSE(dialog.cdsMain.isActive());
}

} // namespace
