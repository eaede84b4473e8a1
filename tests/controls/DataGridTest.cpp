/*
 * Drives a DataGrid shown in a real, active dialog over the five ProductList products, using QTest
 * key and mouse events. The tests check that the grid's current row and the dataset cursor follow
 * each other, and that only the current row is marked. They also check title clicks (a signal, or
 * sorting by title), the check column, double clicks, keys passed on to the window and column
 * sizing. settle() lets queued events and layouts finish after each step that needs them.
 */
#include "controls/DataGrid.h"
#include "ProductList.h"
#include "controls/DataSetModel.h"
#include "dbaccess/CellText.h"
#include "support/GuiTestApplication.h"
#include "support/UserInput.h"

#include <QAction>
#include <QDialog>
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using controls::DataGrid;
using testsupport::settle;

namespace {

// A lookup-like window holding only the grid, over the products, with the grid focused.
class DataGridTest : public ::testing::Test {
protected:
    // Key clicks reach the grid only when the window is active and the grid has focus, so the
    // ASSERTs stop a test whose setup failed instead of letting later checks fail for the wrong
    // reason.
    void SetUp() override {
        products.openProducts();
        auto* layout = new QVBoxLayout(&window);
        grid = new DataGrid(&window);
        layout->addWidget(grid);
        grid->setDataSet(&products.data());
        window.resize(500, 300);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus(Qt::OtherFocusReason);
        settle();
        ASSERT_TRUE(grid->hasFocus());
    }

    // These are view rows; once the grid sorts, they differ from dataset rows.
    QModelIndex cell(int viewRow, int column) const {
        return grid->model()->index(viewRow, column);
    }
    QPoint centreOf(int viewRow, int column) const {
        return grid->visualRect(cell(viewRow, column)).center();
    }
    // The click lands in the middle of the section, in the header viewport's coordinates.
    void clickTitle(int column) {
        QHeaderView* titles = grid->horizontalHeader();
        const QPoint centre(titles->sectionViewportPosition(column) +
                                titles->sectionSize(column) / 2,
                            titles->height() / 2);
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, centre);
        settle();
    }
    // The column's texts in the order the grid shows its rows.
    QStringList shown(int column) const {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row)
            texts << cell(row, column).data().toString();
        return texts;
    }
    // Every cell of the dataset, in its own order.
    QStringList dataSetCells() {
        const dbaccess::Table& table = products.data().table();
        QStringList texts;
        for (int row = 0; row < table.rowCount(); ++row)
            for (int column = 0; column < table.columnCount(); ++column)
                texts << dbaccess::cellText(table, row, column);
        return texts;
    }
    int currentRow() const { return grid->currentIndex().row(); }

    ProductList products;
    QDialog window;
    DataGrid* grid = nullptr;
};

// Ctrl+End reaches record 4 and Ctrl+Home record 0, the last and first of the five products.
TEST_F(DataGridTest, CurrentRowFollowsTheDataSetBothWays) {
    EXPECT_EQ(currentRow(), 0);
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int recNo;
    } moves[] = {{Qt::Key_Down, {}, 1},
                 {Qt::Key_Down, {}, 2},
                 {Qt::Key_Up, {}, 1},
                 {Qt::Key_End, Qt::ControlModifier, 4},
                 {Qt::Key_Home, Qt::ControlModifier, 0}};
    for (const auto& move : moves) {
        QTest::keyClick(grid, move.key, move.modifiers);
        EXPECT_EQ(products.data().recNo(), move.recNo) << "after key " << move.key;
    }
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centreOf(3, ProductList::PESO));
    EXPECT_EQ(products.data().recNo(), 3);

    // The cursor moved by code; a short grid scrolls to show it.
    window.resize(500, 110);
    grid->scrollToTop();
    settle();
    ASSERT_FALSE(grid->viewport()->rect().intersects(grid->visualRect(cell(4, 0))));
    products.data().first();
    products.data().last();
    grid->syncToDataSet();
    settle();
    EXPECT_EQ(currentRow(), 4);
    EXPECT_EQ(grid->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(4, {}));
    EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex())));
}

// Dark pixels of the row indicator beside one row.
int indicatorInk(DataGrid* grid, int viewRow) {
    QHeaderView* indicator = grid->verticalHeader();
    const QImage image = indicator->viewport()->grab().toImage();
    const int top = indicator->sectionViewportPosition(viewRow);
    int ink = 0;
    for (int y = top; y < top + indicator->sectionSize(viewRow); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < 100)
                ++ink;
    return ink;
}

// More than four dark pixels means a mark is drawn; exactly zero on every other row means no
// leftover mark and no row numbers.
TEST_F(DataGridTest, RowIndicatorMarksOnlyTheCurrentRow) {
    EXPECT_LT(grid->verticalHeader()->width(), 20) << "a narrow strip without row numbers";
    products.data().setRecNo(2);
    grid->syncToDataSet();
    settle();
    EXPECT_GT(indicatorInk(grid, 2), 4);
    for (int row : {0, 1, 3, 4})
        EXPECT_EQ(indicatorInk(grid, row), 0) << "row " << row;
}

// Without sorting, the click only emits the column, and the rows keep the dataset's order.
TEST_F(DataGridTest, TitleClickOnlySignalsByDefault) {
    QSignalSpy clicks(grid, &DataGrid::titleClicked);
    clickTitle(ProductList::DESCRICAO);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.first().first().toInt(), int(ProductList::DESCRICAO));
    EXPECT_EQ(shown(ProductList::DESCRICAO),
              QStringList({"Boi", "Água", "Abacate", "Vaca", "alcatra"}));
}

// A new title sorts ascending and the same title again reverses it. Text sorts without regard to
// case or accents (Abacate, Água, alcatra), and weights sort as numbers (2 before 88,25 before
// 101,5). Empty values come last ascending and first descending (Vaca's empty code). No
// titleClicked is emitted while sorting, and the dataset itself is never reordered.
TEST_F(DataGridTest, TitleClickSortsInMemoryAscendingThenDescending) {
    grid->setSortsByTitle(true);
    QSignalSpy clicks(grid, &DataGrid::titleClicked);
    const QStringList dataSetBefore = dataSetCells();
    const struct {
        int title;
        QStringList descriptions;
    } clicksInTurn[] = {
        {ProductList::DESCRICAO, {"Abacate", "Água", "alcatra", "Boi", "Vaca"}},
        {ProductList::DESCRICAO, {"Vaca", "Boi", "alcatra", "Água", "Abacate"}},
        {ProductList::CODIGO, {"alcatra", "Água", "Abacate", "Boi", "Vaca"}},
        {ProductList::CODIGO, {"Vaca", "Boi", "Abacate", "Água", "alcatra"}},
        {ProductList::ABATE, {"Vaca", "Boi", "alcatra", "Água", "Abacate"}},
        {ProductList::PESO, {"alcatra", "Vaca", "Água", "Boi", "Abacate"}},
    };
    for (const auto& click : clicksInTurn) {
        clickTitle(click.title);
        EXPECT_EQ(shown(ProductList::DESCRICAO), click.descriptions) << "title " << click.title;
    }
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(dataSetCells(), dataSetBefore) << "the dataset keeps its own order";

    // Sorted by weight: alcatra(4) Vaca(3) Água(1) Boi(0) Abacate(2).
    const int dataSetRows[] = {4, 3, 1, 0, 2};
    for (int row = 0; row < ProductList::rows; ++row) {
        EXPECT_EQ(grid->dataSetRow(row), dataSetRows[row]);
        EXPECT_EQ(grid->viewRow(dataSetRows[row]), row);
    }
    // Positions outside the rows map to -1 in both directions.
    EXPECT_EQ(grid->dataSetRow(ProductList::rows), -1);
    EXPECT_EQ(grid->viewRow(-1), -1);

    // The current row stays on its product, and moving walks the rows as shown.
    EXPECT_EQ(products.data().recNo(), 0);
    // Boi, dataset row 0, shows as view row 3 under the weight sort. Down moves to view row 4,
    // Abacate, which is dataset row 2.
    EXPECT_EQ(currentRow(), 3);
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(products.data().recNo(), 2);
}

// A reload with the same fields keeps the weight order, and the cursor at dataset row 0 stays on
// its product. A result without that column (units, two fields) shows dataset order. Reopening the
// products afterwards does not bring the old sort back.
TEST_F(DataGridTest, SortSurvivesAReloadOnlyWhileItsColumnExists) {
    grid->setSortsByTitle(true);
    clickTitle(ProductList::PESO);
    const QStringList byWeight = shown(ProductList::DESCRICAO);
    products.openProducts();
    grid->reload();
    EXPECT_EQ(shown(ProductList::DESCRICAO), byWeight);
    EXPECT_EQ(products.data().recNo(), 0);
    EXPECT_EQ(grid->dataSetRow(currentRow()), 0);

    products.openUnits();
    grid->reload();
    ASSERT_EQ(grid->model()->columnCount(), 2);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "UNIDADE");
    EXPECT_EQ(shown(1), QStringList({"CB", "LT", "KG", "CB", "KG"}));
    EXPECT_EQ(currentRow(), 0);

    products.openProducts();
    grid->reload();
    EXPECT_EQ(shown(ProductList::DESCRICAO),
              QStringList({"Boi", "Água", "Abacate", "Vaca", "alcatra"}));
}

// Where the check box of a cell is drawn.
QPoint checkBoxOf(DataGrid* grid, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.rect = grid->visualRect(index);
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    return grid->style()
        ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, grid)
        .center();
}

// Row 0 starts unticked and row 1 ticked, so each click flips one value and the whole-dataset
// compare proves nothing else changed.
TEST_F(DataGridTest, CheckColumnTicksWithClickAndSpaceAndNothingElseChanges) {
    grid->dataModel()->setCheckColumn(ProductList::SEL);
    QStringList expected = dataSetCells();
    const auto selOf = [](QStringList& cells, int row) -> QString& {
        return cells[row * 5 + ProductList::SEL];
    };
    const dbaccess::Table& table = products.data().table();

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      checkBoxOf(grid, cell(0, ProductList::SEL)));
    selOf(expected, 0) = "1";
    EXPECT_EQ(dataSetCells(), expected);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      checkBoxOf(grid, cell(1, ProductList::SEL)));
    selOf(expected, 1) = "0";
    EXPECT_EQ(dataSetCells(), expected);
    EXPECT_EQ(products.data().recNo(), 1) << "the ticked row is the current one";
    EXPECT_EQ(cell(1, ProductList::SEL).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);

    // Space ticks the current row, wherever the current cell is.
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Right);
    ASSERT_EQ(products.data().recNo(), 2);
    // The current cell is in the column after the first, yet Space still ticks row 2.
    QTest::keyClick(grid, Qt::Key_Space);
    selOf(expected, 2) = "1";
    EXPECT_EQ(dataSetCells(), expected);
    QTest::keyClick(grid, Qt::Key_Space);
    selOf(expected, 2) = "0";
    EXPECT_EQ(dataSetCells(), expected);
    EXPECT_EQ(table.value(2, ProductList::SEL).toInt(), 0);

    // With no check column, Space leaves every cell as it was.
    grid->dataModel()->setCheckColumn(-1);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(dataSetCells(), expected);
}

// Only the double click on a row counts. The clicks 15 pixels under the last row (the ASSERT keeps
// them inside the viewport) and on a title add nothing.
TEST_F(DataGridTest, DoubleClickOnARowButNotBelowTheRows) {
    QSignalSpy doubleClicks(grid, &DataGrid::rowDoubleClicked);
    testsupport::doubleClick(grid->viewport(), centreOf(2, ProductList::DESCRICAO));
    EXPECT_EQ(doubleClicks.count(), 1);
    EXPECT_EQ(products.data().recNo(), 2);

    const QRect lastRow = grid->visualRect(cell(ProductList::rows - 1, 0));
    ASSERT_LT(lastRow.bottom() + 20, grid->viewport()->height());
    testsupport::doubleClick(grid->viewport(), QPoint(lastRow.center().x(), lastRow.bottom() + 15));
    QHeaderView* titles = grid->horizontalHeader();
    testsupport::doubleClick(titles->viewport(),
                             QPoint(titles->sectionViewportPosition(1) + 5, titles->height() / 2));
    EXPECT_EQ(doubleClicks.count(), 1);
}

// The grid must not consume Return, Enter or Escape. The window's shortcuts fire twice, and Escape
// reaches the dialog, which rejects and hides.
TEST_F(DataGridTest, EnterAndEscapeReachTheWindow) {
    QAction ok(&window);
    ok.setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    window.addAction(&ok);
    QSignalSpy confirmed(&ok, &QAction::triggered);

    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClick(grid, Qt::Key_Enter);
    EXPECT_EQ(confirmed.count(), 2);
    EXPECT_TRUE(window.isVisible());

    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
}

// The widths of the columns shown.
int shownWidth(DataGrid* grid) {
    int width = 0;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            width += grid->columnWidth(column);
    return width;
}

// In fit mode, the visible columns fill the viewport exactly: DESCRICAO holds its 150 minimum and
// the other shown columns share the rest equally. Widening the window lets DESCRICAO grow past its
// minimum. With fit off in a narrow window, columns take their content's width and SEL keeps its
// 90 minimum, so the total overflows and a scroll bar appears.
TEST_F(DataGridTest, ColumnsShareTheWidthOrTakeTheirContent) {
    grid->setColumnHidden(ProductList::ABATE, true);
    grid->setColumnMinimumWidth(ProductList::DESCRICAO, 150);
    grid->fitColumnsToWidth(true);
    settle();
    EXPECT_EQ(shownWidth(grid), grid->viewport()->width());
    EXPECT_EQ(grid->columnWidth(ProductList::DESCRICAO), 150);
    EXPECT_EQ(grid->columnWidth(ProductList::SEL), grid->columnWidth(ProductList::CODIGO));
    EXPECT_LT(grid->columnWidth(ProductList::SEL), 150);
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());

    window.resize(900, 300);
    settle();
    EXPECT_EQ(shownWidth(grid), grid->viewport()->width());
    EXPECT_GT(grid->columnWidth(ProductList::DESCRICAO), 150) << "a minimum, not a fixed width";

    grid->setColumnMinimumWidth(ProductList::DESCRICAO, 0);
    grid->setColumnMinimumWidth(ProductList::SEL, 90);
    grid->fitColumnsToWidth(false);
    window.resize(200, 300);
    settle();
    const QFontMetrics metrics(grid->font());
    EXPECT_GT(grid->columnWidth(ProductList::DESCRICAO),
              metrics.horizontalAdvance(QStringLiteral("alcatra")));
    EXPECT_LT(grid->columnWidth(ProductList::DESCRICAO), 150)
        << "its content, not its shared width";
    EXPECT_GE(grid->columnWidth(ProductList::SEL), 90);
    EXPECT_GT(shownWidth(grid), grid->viewport()->width());
    EXPECT_TRUE(grid->horizontalScrollBar()->isVisible());
}

} // namespace
