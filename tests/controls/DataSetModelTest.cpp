/*
 * Tests DataSetModel on its own over the ProductList products, with no view. The tests cover cell
 * text and alignment, titles, binding columns to chosen fields, failures on missing fields,
 * reloads after the dataset reopens with other fields, and the one check column that accepts
 * writes.
 */
#include "controls/DataSetModel.h"
#include "ProductList.h"
#include "support/GuiTestApplication.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <stdexcept>

using controls::DataSetModel;

namespace {

class DataSetModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        products.openProducts();
        model.setDataSet(&products.data());
    }

    QString text(int row, int column) const { return model.index(row, column).data().toString(); }
    QString title(int column) const { return model.headerData(column, Qt::Horizontal).toString(); }
    QStringList titles() const {
        QStringList all;
        for (int column = 0; column < model.columnCount(); ++column)
            all << title(column);
        return all;
    }

    ProductList products;
    DataSetModel model;
};

// Numbers are right-aligned and other fields left-aligned, always centred vertically. Empty cells
// keep their column's alignment. Weights use a decimal comma. Without a check column, no cell has
// a check state or can be edited.
TEST_F(DataSetModelTest, CellsShowTheFieldTextNumbersToTheRight) {
    ASSERT_EQ(model.rowCount(), ProductList::rows);
    EXPECT_EQ(titles(), QStringList({"SEL", "CODIGO", "DESCRICAO", "PESO", "ABATE"}));
    const struct {
        int row;
        int column;
        const char* text;
        Qt::Alignment alignment;
    } cells[] = {
        {0, ProductList::CODIGO, "30", Qt::AlignRight},
        {0, ProductList::DESCRICAO, "Boi", Qt::AlignLeft},
        {0, ProductList::PESO, "101,5", Qt::AlignRight},
        {0, ProductList::ABATE, "01/12/2026", Qt::AlignLeft},
        {1, ProductList::DESCRICAO, "Água", Qt::AlignLeft},
        {1, ProductList::PESO, "88,25", Qt::AlignRight},
        {1, ProductList::ABATE, "02/12/2026 07:30:15", Qt::AlignLeft},
        {2, ProductList::PESO, "", Qt::AlignRight},
        {2, ProductList::ABATE, "", Qt::AlignLeft},
        {3, ProductList::CODIGO, "", Qt::AlignRight},
        {3, ProductList::PESO, "2", Qt::AlignRight},
        {4, ProductList::SEL, "1", Qt::AlignRight},
        {4, ProductList::PESO, "0,125", Qt::AlignRight},
    };
    for (const auto& cell : cells) {
        SCOPED_TRACE(testing::Message() << "row " << cell.row << " column " << cell.column);
        const QModelIndex index = model.index(cell.row, cell.column);
        EXPECT_EQ(index.data().toString(), QString::fromUtf8(cell.text));
        EXPECT_EQ(index.data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  cell.alignment | Qt::AlignVCenter);
        EXPECT_FALSE(index.data(Qt::CheckStateRole).isValid());
        EXPECT_FALSE(model.flags(index).testFlag(Qt::ItemIsEditable));
        EXPECT_FALSE(model.flags(index).testFlag(Qt::ItemIsUserCheckable));
    }
    EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid()) << "rows carry no numbers";
}

// Field -1 makes an unbound column with empty text and title. An empty QString title shows blank.
// std::nullopt brings back the bound field's name. An empty field list returns to every field in
// dataset order. Alignment follows the bound field, so CODIGO stays right-aligned in column 2.
TEST_F(DataSetModelTest, ColumnsBoundToChosenFieldsWithOwnTitles) {
    model.setColumnFields({-1, ProductList::DESCRICAO, ProductList::CODIGO, ProductList::ABATE});
    model.setColumnTitle(2, QString());
    model.setColumnTitle(3, QStringLiteral("Data de abate"));
    ASSERT_EQ(model.columnCount(), 4);
    EXPECT_EQ(titles(), QStringList({"", "DESCRICAO", "", "Data de abate"}));
    EXPECT_EQ(model.columnField(0), -1);
    EXPECT_EQ(model.columnField(2), ProductList::CODIGO);
    EXPECT_EQ(text(1, 0), "");
    EXPECT_EQ(text(1, 1), "Água");
    EXPECT_EQ(text(1, 2), "7");
    EXPECT_EQ(model.index(1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);

    // The titles belong to the columns, whatever field they show.
    model.setColumnTitle(3, std::nullopt);
    EXPECT_EQ(title(3), "ABATE");

    model.setColumnFields({});
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.columnField(3), ProductList::PESO);
    EXPECT_EQ(text(0, 3), "101,5");
}

// Fields run from 0 to 4 and -1 means unbound, so 5 and -2 throw, and the earlier two-column
// binding still shows Boi.
TEST_F(DataSetModelTest, BindingAMissingFieldFailsAndChangesNothing) {
    model.setColumnFields({ProductList::DESCRICAO, ProductList::CODIGO});
    for (const QVector<int>& fields : {QVector<int>{0, 5}, QVector<int>{-2}}) {
        EXPECT_THROW(model.setColumnFields(fields), std::out_of_range);
        EXPECT_EQ(model.columnCount(), 2);
        EXPECT_EQ(text(0, 0), "Boi");
    }
}

// A reload resets the model once, and with the default binding it picks up the new result's
// fields.
TEST_F(DataSetModelTest, ReloadAfterAReopenWithOtherFields) {
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    products.openUnits();
    model.reload();
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(titles(), QStringList({"DESCRICAO", "UNIDADE"}));
    EXPECT_EQ(text(2, 1), "KG");

    // A binding to a field the new result lacks is the caller's error, seen at once; the
    // model still shows the new rows, the missing field as empty cells.
    products.openProducts();
    // CODIGO is field 1, which in the units result holds UNIDADE ("CB"). ABATE, field 4, is
    // missing there, so its column shows empty text and title while the reload still throws.
    model.setColumnFields({ProductList::CODIGO, ProductList::ABATE});
    products.openUnits();
    EXPECT_THROW(model.reload(), std::out_of_range);
    EXPECT_EQ(model.rowCount(), ProductList::rows);
    EXPECT_EQ(text(0, 0), "CB");
    EXPECT_EQ(text(0, 1), "");
    EXPECT_EQ(title(1), "");

    // A closed dataset and no dataset both give zero rows without throwing.
    products.data().close();
    model.reload();
    EXPECT_EQ(model.rowCount(), 0);
    model.setDataSet(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

// Ticks come from the field's value: row 0 holds 0 and row 1 a nonzero value. The checked cell
// shows no text. Each accepted setData writes 1 or 0 to the table and emits one dataChanged.
TEST_F(DataSetModelTest, CheckColumnShowsTicksAndWritesOnlyItsRow) {
    model.setCheckColumn(ProductList::SEL);
    const auto check = [this](int row) {
        return model.index(row, ProductList::SEL).data(Qt::CheckStateRole).toInt();
    };
    EXPECT_EQ(check(0), Qt::Unchecked);
    EXPECT_EQ(check(1), Qt::Checked);
    EXPECT_FALSE(model.index(1, ProductList::SEL).data().isValid()) << "no text beside the box";
    EXPECT_TRUE(model.flags(model.index(1, ProductList::SEL)).testFlag(Qt::ItemIsUserCheckable));

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(model.setData(model.index(0, ProductList::SEL), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(model.setData(model.index(1, ProductList::SEL), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(changes.count(), 2);
    const dbaccess::Table& table = products.data().table();
    EXPECT_EQ(table.value(0, ProductList::SEL).toInt(), 1);
    EXPECT_EQ(table.value(1, ProductList::SEL).toInt(), 0);
    EXPECT_EQ(products.data().recNo(), 0) << "ticking does not move the dataset's cursor";

    // No other cell takes edits.
    EXPECT_FALSE(model.setData(model.index(2, ProductList::CODIGO), 1, Qt::CheckStateRole));
    EXPECT_FALSE(model.setData(model.index(2, ProductList::SEL), 1, Qt::EditRole));
    EXPECT_EQ(text(2, ProductList::CODIGO), "12");
}

} // namespace
