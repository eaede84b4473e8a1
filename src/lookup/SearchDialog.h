#pragma once

#include "SearchPredicate.h"

#include "dbaccess/ClientDataSet.h"
#include "dbaccess/Query.h"

#include <QDialog>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolBar;

// pgWordSearch offers the search panel; pgSingle shows the list alone.
enum pgStyle { pgSingle, pgWordSearch };

namespace controls {
class DataGrid;
}
namespace dbaccess {
class Connection;
}
namespace forms {
class SpeedButton;
}

namespace lookup {

// What the two lookup windows share: the tool bar, the search controls, the menus with
// their keys, the rows held in memory and the search of one column for the typed value.
// A window places the search controls and its grid in its own layout.
class SearchDialog : public QDialog {
    Q_OBJECT
public:
    ~SearchDialog() override;

    QFrame* Panel_ToolBar;
    QFrame* Bevel_Panel;
    QToolBar* ToolBar2;
    forms::SpeedButton* B_OK;
    forms::SpeedButton* B_Cancela;
    forms::SpeedButton* B_Localiza;
    forms::SpeedButton* B_Tabela;
    QWidget* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* N1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    dbaccess::Query query;
    dbaccess::ClientDataSet cdsMain;

    // Carries the mode from Open to the show handler: 1 when the search is offered.
    int Tag = 0;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    // What follows the column in the search condition, and the value it binds.
    SearchComparison Predicado(const QString& operador, const QString& valor) const;

protected:
    SearchDialog(dbaccess::Connection& connection, const QString& name, QSize clientSize,
                 QWidget* parent);

    // The window's grid, shown below the search panel; called once by the window's
    // constructor.
    void setGrid(controls::DataGrid* grid);
    controls::DataGrid* grid() const { return m_grid; }

    // Shows or hides the search panel with its button, and enables or disables its key.
    void offerSearch(bool offered);
    // Fills the column list with the names of the fields of the rows shown.
    void fillSearchFields();
    // Selects the operator at a position counted from 1; out of range selects none.
    void selectOperator(int position);

    // Shows the rows of `lines` with the search of the typed word put after the WHERE
    // marker, the hourglass shown meanwhile and restored on every path.
    void openWithSearch(QStringList lines);
    // Closes the rows, runs `lines` and shows the result.
    void openRows(const QStringList& lines);
    // Runs the query's text again: another ordering, the same search.
    void reopenRows();
    // One row confirms the window; several leave the first current and end the search in
    // a silent abort; none leaves the empty list shown.
    void confirmSingleMatch();
    // Focus on the search text, all of it selected, when the search is offered; otherwise
    // on the grid.
    void focusForSearch();

    // Runs after every opening of the rows.
    virtual void cdsMainAfterOpen() {}

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void B_LocalizaClick(QObject* Sender) = 0;
    void Word_SearchChange(QObject* Sender);
    void Word_SearchKeyDown(QObject* Sender, int& Key);
    void Pesquisar1Click(QObject* Sender);
    void OK1Click(QObject* Sender);
    void Cancela1Click(QObject* Sender);
    void Localizar1Click(QObject* Sender);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createToolBar();
    void createSearchControls();
    void createMenus();
    SearchCase searchCase() const;

    controls::DataGrid* m_grid = nullptr;
};

} // namespace lookup
