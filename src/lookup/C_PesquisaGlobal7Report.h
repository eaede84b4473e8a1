#pragma once

#include "lookup/SearchDialog.h"

#include <QVariant>

#include <optional>

class QCheckBox;
class QToolButton;

// The call of the report filters' lookup. The window puts every field back to the value
// below after each use, so a caller sets only what differs.
struct TParametrosPesquisa {
    QString Sql;                          // the caller's select, without a trailing semicolon
    QVariant ResultField = 1;             // reset with the others; the window's own is used
    QVariant DefaultField = 2;            // counted from 1 among the searchable fields
    QVariant DefaultOperator = 3;         // "Contendo"
    QString nomeCampoAtivo;               // the active-flag column, upper case; empty: find it
    pgStyle Style = pgWordSearch;         // the search is always offered
    bool utilizaMultiplasSelecao = false; // first column SEL ticks rows
};

// The lookup of the report filters: the search of the single-pick lookup, rows filtered on
// their active flag ("Ativos", "Inativos") with inactive rows in red, and in multi-select
// mode a tick per row. Answers the chosen codes as texts, or nothing on cancel.
class TF_PesquisaGlobal7Report : public lookup::SearchDialog {
    Q_OBJECT
public:
    // The grid's designed columns: the tick, nine data columns, the hidden active flag.
    static constexpr int grdColunSelecionado = 0;
    static constexpr int grdAtivo = 10;

    explicit TF_PesquisaGlobal7Report(dbaccess::Connection& connection, QWidget* parent = nullptr);
    ~TF_PesquisaGlobal7Report() override;

    QWidget* Panel4;
    QWidget* Panel5;
    QWidget* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    QWidget* Panel3;
    controls::DataGrid* cxGrid1;
    QWidget* pnlMultiplasSelecao;
    QToolButton* b_SelecionarTodos;
    QToolButton* b_DesmarcarTodos;
    QToolButton* b_InverterSelecao;

    TParametrosPesquisa parametrosPesquisa;
    // The column answered, counted from 0 among the caller's columns (after SEL when
    // ticking).
    int ResultField = 0;

    // Shows the rows of parametrosPesquisa.Sql modally. In single selection the list holds
    // the answered column of the current row (empty text for an empty list); in
    // multi-select mode that of every ticked row in the statement's order, or of the only
    // row whether ticked or not. Nothing when the user cancels. The parameters are back at
    // their reset values however the call ends.
    std::optional<QStringList> Open();

protected:
    void showEvent(QShowEvent* event) override;
    void B_LocalizaClick(QObject* Sender) override;

private:
    void MontaConsulta();
    void LimpaParametros();
    QStringList consultaBase() const;
    QString condicaoAtivo() const;
    void bindColumns();
    QStringList confirmedCodes();
    void setEveryTick(const std::function<int(int tick)>& tickOf);

    void FormShow(QObject* Sender);
    void chkAtivosClick(QObject* Sender);
    void chkInativosClick(QObject* Sender);
    void cxGrid1DBTableView1DblClick(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);

    bool vAtualizandoCheck = false;
    int m_selectionField = -1;
};

// The module's one filter lookup, created at start-up and reused by every call.
extern TF_PesquisaGlobal7Report* F_PesquisaGlobal7Report;
