#pragma once

#include "data/DemoPlantFile.h"
#include "data/ModuleSession.h"
#include "support/GuiTestApplication.h"
#include "support/UserInput.h"

#include "controls/DataGrid.h"
#include "forms/Messages.h"
#include "lookup/SearchDialog.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

// One session on the small demo plant for the whole test program, as the module opens it.
inline dbaccess::Connection& plantConnection() {
    static ModuleSession session(DemoPlantFile::shared().connectionText());
    return session.connection();
}

// Seven rows made by the database itself: codes, descriptions with every case, accents,
// "%", "_" and a quote, and a column with nulls.
inline QString sampleRows() {
    return QStringLiteral("SELECT 1 \"Código\", 'Boi Gordo' \"Descrição\", 'x' \"Obs\" FROM DUAL\n"
                          "UNION ALL SELECT 2, 'BOI magro', NULL FROM DUAL\n"
                          "UNION ALL SELECT 3, 'boi de corte', 'y' FROM DUAL\n"
                          "UNION ALL SELECT 4, 'Ação 10% off', 'z' FROM DUAL\n"
                          "UNION ALL SELECT 5, 'Vaca_mocha', 'w' FROM DUAL\n"
                          "UNION ALL SELECT 6, 'VACAXmocha', NULL FROM DUAL\n"
                          "UNION ALL SELECT 7, 'x'' OR 1=1 -- y', 'q' FROM DUAL");
}

// The texts of one column of the grid, in the order the grid shows its rows.
inline QStringList gridColumn(const controls::DataGrid& grid, int column) {
    QStringList texts;
    const QAbstractItemModel* model = grid.model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// A shown dialog brought to the front, as the user finds it, its show work done (which may
// have closed it already).
inline void standBefore(QDialog& dialog) {
    testsupport::settle();
    if (!dialog.isVisible())
        return;
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    testsupport::settle();
}

// A click on a column's title.
inline void clickTitle(controls::DataGrid& grid, int column) {
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    testsupport::settle();
}

struct Search {
    QString field;
    QString operador;
    char mode; // 'M' Maiúsculas, 'N' Minúsculas, 'I' Idêntico
    QString text;
};

// Chooses the column, operator and case, types the text and presses Enter in it.
inline void runSearch(lookup::SearchDialog& dialog, const Search& search) {
    dialog.ComboBox1->setCurrentIndex(dialog.ComboBox1->findText(search.field));
    dialog.ComboBox2->setCurrentIndex(dialog.ComboBox2->findText(search.operador));
    QRadioButton* mode = search.mode == 'M'   ? dialog.RadioMaiuscula
                         : search.mode == 'N' ? dialog.RadioMinuscula
                                              : dialog.RadioIdentico;
    mode->setChecked(true);
    dialog.Word_Search->setFocus();
    dialog.Word_Search->clear();
    testsupport::typeText(dialog.Word_Search, search.text);
    QTest::keyClick(dialog.Word_Search, Qt::Key_Return);
    testsupport::settle();
}
