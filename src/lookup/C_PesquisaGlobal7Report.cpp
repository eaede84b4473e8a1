/*
 * Shows the report filters' lookup on top of SearchDialog. It runs the caller's select through
 * consultaBase, binds the result's fields to a grid of eleven designed columns, filters rows on an
 * active-flag column with two check boxes and, in multi-select mode, lets the user tick rows
 * through a SEL field. Open drives one use: it derives the flag column, runs the unfiltered
 * statement, binds the columns and runs the dialog modally, and the queued FormShow then runs the
 * first search, which may confirm at once. Searches go through B_LocalizaClick, whose auto-confirm
 * is suppressed while a check-box handler holds vAtualizandoCheck. On acceptance confirmedCodes
 * reads cdsMain before Open's guard resets the parameters and closes the rows.
 */
#include "C_PesquisaGlobal7Report.h"

#include "lookup/LookupQueryText.h"
#include "lookup/SelectionColors.h"

#include "controls/DataGrid.h"
#include "controls/DataSetModel.h"
#include "dbaccess/CellText.h"
#include "dbaccess/DbError.h"
#include "forms/HandlerGuard.h"
#include "forms/Messages.h"
#include "forms/PreviewLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

TF_PesquisaGlobal7Report* F_PesquisaGlobal7Report = nullptr;

namespace {

// Grid columns 0 to 10: column 0 is the tick (grdColunSelecionado), 1 to 9 are data and 10 is the
// active flag (grdAtivo); bindColumns sizes its field map to this count.
constexpr int designedColumns = 11;
// The highest grid column that can show a caller's data field; bindColumns hides every column
// above the count of shown fields.
constexpr int lastDataColumn = 9;

// The box is owned by parent, so Qt deletes it with the panel.
QCheckBox* activeFlagBox(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

// Builds the search panel inside the base's Panel1: the column list, operator and text on the left
// above the two flag boxes, the case choices on the right. The grid and then the tick buttons are
// added to the window's layout after the base's tool bar and Panel1, so they stack in that order.
TF_PesquisaGlobal7Report::TF_PesquisaGlobal7Report(dbaccess::Connection& connection,
                                                   QWidget* parent)
    : SearchDialog(connection, u"F_PesquisaGlobal7Report"_s, QSize(526, 380), parent) {
    Panel4 = new QWidget(Panel1);
    Panel4->setObjectName(u"Panel4"_s);
    Panel5 = new QWidget(Panel4);
    Panel5->setObjectName(u"Panel5"_s);
    pnlAtivo = new QWidget(Panel4);
    pnlAtivo->setObjectName(u"pnlAtivo"_s);
    chkAtivos = activeFlagBox(pnlAtivo, u"chkAtivos"_s, u"Ativos"_s);
    // Ativos alone filters to rows whose flag is 1; FormShow sets the same pair again before each
    // use.
    chkAtivos->setChecked(true);
    chkInativos = activeFlagBox(pnlAtivo, u"chkInativos"_s, u"Inativos"_s);
    Panel3 = new QWidget(Panel1);
    Panel3->setObjectName(u"Panel3"_s);

    auto* search = new QHBoxLayout(Panel5);
    search->setContentsMargins(0, 0, 0, 0);
    search->addWidget(ComboBox1);
    search->addWidget(ComboBox2);
    // Stretch 1: the search text takes the width the two lists leave.
    search->addWidget(Word_Search, 1);
    auto* flags = new QHBoxLayout(pnlAtivo);
    flags->setContentsMargins(0, 0, 0, 0);
    flags->addWidget(chkAtivos);
    flags->addWidget(chkInativos);
    flags->addStretch();
    auto* left = new QVBoxLayout(Panel4);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(Panel5);
    left->addWidget(pnlAtivo);
    auto* cases = new QVBoxLayout(Panel3);
    cases->setContentsMargins(0, 0, 0, 0);
    cases->setSpacing(0);
    cases->addWidget(RadioMaiuscula);
    cases->addWidget(RadioMinuscula);
    cases->addWidget(RadioIdentico);
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(4, 4, 4, 4);
    // Panel4 takes the spare width; the case choices keep their own.
    panel->addWidget(Panel4, 1);
    panel->addWidget(Panel3);

    cxGrid1 = new controls::DataGrid(this);
    cxGrid1->setObjectName(u"cxGrid1"_s);
    cxGrid1->setSortsByTitle(true);
    cxGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The delegate gets the active-flag column and a test of whether pnlAtivo is shown, and Open
    // shows that panel only when a flag column is known.
    cxGrid1->setItemDelegate(new lookup::SelectionColorsDelegate(
        grdAtivo, [this] { return !pnlAtivo->isHidden(); }, cxGrid1));
    // setGrid binds the grid to cdsMain, gives it the window's context menu and adds it below
    // Panel1.
    setGrid(cxGrid1);

    pnlMultiplasSelecao = new QWidget(this);
    pnlMultiplasSelecao->setObjectName(u"pnlMultiplasSelecao"_s);
    b_SelecionarTodos =
        forms::flatButton(pnlMultiplasSelecao, u"b_SelecionarTodos"_s,
                          style()->standardIcon(QStyle::SP_DialogYesButton), u"Selecionar Todos"_s);
    b_DesmarcarTodos =
        forms::flatButton(pnlMultiplasSelecao, u"b_DesmarcarTodos"_s,
                          style()->standardIcon(QStyle::SP_DialogNoButton), u"Desmarcar Todos"_s);
    b_InverterSelecao =
        forms::flatButton(pnlMultiplasSelecao, u"b_InverterSelecao"_s,
                          style()->standardIcon(QStyle::SP_BrowserReload), u"Inverter Seleção"_s);
    auto* ticks = new QHBoxLayout(pnlMultiplasSelecao);
    ticks->setContentsMargins(4, 2, 4, 2);
    ticks->addWidget(b_SelecionarTodos);
    ticks->addWidget(b_DesmarcarTodos);
    ticks->addWidget(b_InverterSelecao);
    ticks->addStretch();
    // Added after the grid, so the tick buttons sit at the bottom; Open shows them only in
    // multi-select mode.
    layout()->addWidget(pnlMultiplasSelecao);

    // Each toggle runs a search at once; chkAtivosClick keeps that search from confirming the
    // window.
    connect(chkAtivos, &QCheckBox::toggled, this,
            forms::guarded(this, [this] { chkAtivosClick(chkAtivos); }));
    connect(chkInativos, &QCheckBox::toggled, this,
            forms::guarded(this, [this] { chkInativosClick(chkInativos); }));
    // A double click ticks the row in multi-select mode and then confirms.
    connect(cxGrid1, &controls::DataGrid::rowDoubleClicked, this,
            forms::guarded(this, [this] { cxGrid1DBTableView1DblClick(cxGrid1); }));
    connect(b_SelecionarTodos, &QToolButton::clicked, this,
            forms::guarded(this, [this] { b_SelecionarTodosClick(b_SelecionarTodos); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this,
            forms::guarded(this, [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this,
            forms::guarded(this, [this] { b_InverterSelecaoClick(b_InverterSelecao); }));
    // The grid repaints whole rows when the current row moves: its colours follow it.
    connect(cxGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, cxGrid1->viewport(),
            qOverload<>(&QWidget::update));
}

TF_PesquisaGlobal7Report::~TF_PesquisaGlobal7Report() = default;

std::optional<QStringList> TF_PesquisaGlobal7Report::Open() {
    // However the call ends (confirmed, cancelled or failed): the parameters back at their
    // defaults, no rows held.
    const auto cleanUp = qScopeGuard([this] {
        LimpaParametros();
        cdsMain.close();
        cxGrid1->reload();
    });
    const bool multiSelect = parametrosPesquisa.utilizaMultiplasSelecao;
    // The last call's columns mean nothing to this statement.
    cxGrid1->dataModel()->setColumnFields({});
    // No tick column until bindColumns knows the mode and the SEL field.
    cxGrid1->dataModel()->setCheckColumn(-1);
    pnlMultiplasSelecao->setVisible(multiSelect);
    // Without a named flag column, any statement whose text holds ATIVO, in any case and even
    // inside a longer word, gets ATIVO as its flag column.
    if (parametrosPesquisa.nomeCampoAtivo.isEmpty() &&
        parametrosPesquisa.Sql.toUpper().contains(u"ATIVO"_s))
        parametrosPesquisa.nomeCampoAtivo = u"ATIVO"_s;
    // The flag boxes, and with them the flag condition in B_LocalizaClick and the delegate's
    // colouring test, exist only when a flag column is known.
    pnlAtivo->setVisible(!parametrosPesquisa.nomeCampoAtivo.isEmpty());
    // Runs the wrapped statement with nothing after the WHERE marker, so bindColumns can read the
    // result's fields.
    MontaConsulta();
    offerSearch(true);
    bindColumns();
    // DefaultField counts from 1 among the items left after bindColumns' removals: the default 2
    // selects index 1; a value that does not convert gives 0, index -1, no field.
    ComboBox1->setCurrentIndex(parametrosPesquisa.DefaultField.toInt() - 1);
    // The default 3 selects the third operator; out of range selects none.
    selectOperator(parametrosPesquisa.DefaultOperator.toInt());
    // Tag 1 makes focusForSearch put the focus on the search text.
    Tag = 1;
    if (forms::execModal(*this) != QDialog::Accepted)
        return std::nullopt;
    // The return value is built before cleanUp runs, so confirmedCodes still sees the open rows
    // and their ticks.
    return confirmedCodes();
}

// Ties the designed columns to the statement's fields and leaves in the column list only
// the fields a user can search.
void TF_PesquisaGlobal7Report::bindColumns() {
    const bool multiSelect = parametrosPesquisa.utilizaMultiplasSelecao;
    fillSearchFields();
    const QStringList fields = cdsMain.fieldNames();
    // Grid column to field index; -1 leaves a designed column without a field.
    QVector<int> columns(designedColumns, -1);
    columns[grdAtivo] = cdsMain.table().columnIndex(parametrosPesquisa.nomeCampoAtivo);
    int activeField = -1;
    // Reset for each use: only a field named SEL in multi-select mode sets it.
    m_selectionField = -1;
    for (int i = 0; i < fields.size(); ++i) {
        const QString name = fields.at(i).toUpper();
        // The field name is upper-cased but nomeCampoAtivo is not, so the match holds only for an
        // upper-case nomeCampoAtivo.
        if (name == parametrosPesquisa.nomeCampoAtivo)
            activeField = i;
        if (multiSelect && name == u"SEL")
            m_selectionField = i;
        // With ticks field i goes to column i, so the first field lands in the tick column;
        // without, field i goes to column i + 1. E.g. SEL, CODIGO, NOME map to 0, 1, 2; CODIGO,
        // NOME alone map to 1, 2.
        const int column = multiSelect ? i : i + 1;
        // The check is on the grid column, and the message reports the field count: without ticks
        // the eleventh field reaches column 11 and throws, with ticks the twelfth.
        if (column >= designedColumns)
            throw std::runtime_error(
                QStringLiteral("A pesquisa mostra no máximo %1 colunas de dados; a consulta "
                               "tem %2 colunas.")
                    .arg(lastDataColumn)
                    .arg(fields.size())
                    .toStdString());
        columns[column] = i;
    }
    controls::DataSetModel& model = *cxGrid1->dataModel();
    model.setColumnFields(columns);
    // Column 0 becomes the check column, with an empty title, only with ticks; otherwise its title
    // is left to the model.
    model.setCheckColumn(multiSelect ? grdColunSelecionado : -1);
    model.setColumnTitle(grdColunSelecionado,
                         multiSelect ? std::optional<QString>(QString()) : std::nullopt);
    cxGrid1->reload();

    // ComboBox1 was filled in field order, so the field index is the item index here; this removal
    // precedes the SEL removal, which goes by name because the indices may have shifted.
    if (activeField >= 0)
        ComboBox1->removeItem(activeField);
    // Counted before SEL is removed, so in multi-select mode shownData subtracts it. E.g. single
    // selection with CODIGO, NOME, ATIVO: searchable 2, columns 1 and 2 shown, 3 to 9 hidden.
    const int searchable = ComboBox1->count();
    const int shownData = multiSelect ? searchable - 1 : searchable;
    cxGrid1->setColumnHidden(grdColunSelecionado, !multiSelect);
    for (int column = 1; column <= lastDataColumn; ++column)
        cxGrid1->setColumnHidden(column, column > shownData);
    // The flag column stays mapped to its field but is never shown.
    cxGrid1->setColumnHidden(grdAtivo, true);
    cxGrid1->setColumnWidth(grdColunSelecionado, 41);
    cxGrid1->setColumnMinimumWidth(1, 50);
    cxGrid1->fitColumnsToWidth(searchable <= 3);
    if (m_selectionField >= 0)
        ComboBox1->removeItem(ComboBox1->findText(fields.at(m_selectionField), Qt::MatchExactly));
}

QStringList TF_PesquisaGlobal7Report::confirmedCodes() {
    const bool multiSelect = parametrosPesquisa.utilizaMultiplasSelecao;
    // This is the window's ResultField, not the parameter's; in multi-select mode it skips SEL, so
    // ResultField 0 answers field 1 with ticks and field 0 without.
    const int answered = multiSelect ? ResultField + 1 : ResultField;
    // The message counts from 1: ResultField 3 over three fields without ticks reports column 4 of
    // 3.
    if (answered < 0 || answered >= cdsMain.fieldCount())
        throw dbaccess::DbError(
            QStringLiteral("A pesquisa não tem a coluna %1: a consulta tem %2 colunas.")
                .arg(answered + 1)
                .arg(cdsMain.fieldCount()));
    if (!multiSelect)
        return {cdsMain.isEmpty() ? QString() : cdsMain.field(answered).asString()};
    QStringList codes;
    const dbaccess::Table& rows = cdsMain.table();
    // Rows are walked in their stored order, not the grid's sort order.
    for (int row = 0; row < rows.rowCount(); ++row) {
        // Only the text 1 counts as a tick; without a SEL field no row is ticked.
        const bool ticked =
            m_selectionField >= 0 && dbaccess::cellText(rows, row, m_selectionField) == u"1";
        // A single row is answered even unticked; several rows with none ticked give an empty
        // list.
        if (ticked || rows.rowCount() == 1)
            codes << dbaccess::cellText(rows, row, answered);
    }
    return codes;
}

void TF_PesquisaGlobal7Report::MontaConsulta() {
    // Nothing follows the WHERE marker, so every row of the caller's statement is fetched.
    openRows(consultaBase());
}

QStringList TF_PesquisaGlobal7Report::consultaBase() const {
    // Each line of Sql becomes a query line between the outer select's head and tail, followed by
    // the two marker lines.
    return lookup::wrappedStatement(u"SELECT T.*  FROM ("_s, parametrosPesquisa.Sql.split(u'\n'),
                                    u") T "_s);
}

void TF_PesquisaGlobal7Report::LimpaParametros() {
    // Only the parameters are reset: the window's ResultField keeps its value across calls.
    parametrosPesquisa = TParametrosPesquisa();
}

// Continues the search condition: the column is named as the caller wrote it.
QString TF_PesquisaGlobal7Report::condicaoAtivo() const {
    // Both or neither ticked give no condition; with the flag panel shown, B_LocalizaClick stops
    // before searching with neither.
    const bool ativos = chkAtivos->isChecked();
    const bool inativos = chkInativos->isChecked();
    if (ativos && !inativos)
        return u"AND "_s + parametrosPesquisa.nomeCampoAtivo + u" = 1"_s;
    if (inativos && !ativos)
        return u"AND "_s + parametrosPesquisa.nomeCampoAtivo + u" = 0"_s;
    return {};
}

void TF_PesquisaGlobal7Report::showEvent(QShowEvent* event) {
    SearchDialog::showEvent(event);
    // Runs once the window is up, so a search that confirms at once closes a shown window.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The window may have closed before the queued call runs.
            if (isVisible())
                forms::runGuarded(this, [this] { FormShow(this); });
        },
        Qt::QueuedConnection);
}

void TF_PesquisaGlobal7Report::FormShow(QObject* Sender) {
    vAtualizandoCheck = false;
    // Changing a box here emits toggled and runs a search that does not confirm; the search below
    // is the one that may confirm.
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    focusForSearch();
    // The opening search: one matching row accepts the window at once.
    B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal7Report::B_LocalizaClick(QObject* /*Sender*/) {
    const bool activeFlagShown = !pnlAtivo->isHidden();
    // A state is required only when the flag panel is shown.
    if (activeFlagShown && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        forms::showInformation(this, u"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"_s);
        return;
    }
    QStringList lines = consultaBase();
    // The flag condition goes after the ORDER BY marker; setSearchCondition keeps it and puts the
    // WHERE line just above that comment marker, so the text reads WHERE condition, marker, AND
    // flag = 1.
    if (activeFlagShown)
        lines << condicaoAtivo();
    openWithSearch(lines);
    // A search from a check box never confirms, so ticking a box cannot close the window.
    if (!vAtualizandoCheck)
        confirmSingleMatch();
}

void TF_PesquisaGlobal7Report::chkAtivosClick(QObject* Sender) {
    vAtualizandoCheck = true;
    // Cleared however the search ends, so a failed search does not leave later Localizar clicks
    // unconfirmed.
    const auto clear = qScopeGuard([this] { vAtualizandoCheck = false; });
    B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal7Report::chkInativosClick(QObject* Sender) {
    chkAtivosClick(Sender);
}

void TF_PesquisaGlobal7Report::cxGrid1DBTableView1DblClick(QObject* Sender) {
    if (cdsMain.isEmpty())
        return;
    // Ticks the current row before confirming, so the double-clicked row is answered along with
    // any other ticked rows.
    if (parametrosPesquisa.utilizaMultiplasSelecao && m_selectionField >= 0) {
        cdsMain.field(m_selectionField).setValue(1);
        cxGrid1->refreshValues();
    }
    B_OKClick(Sender);
}

void TF_PesquisaGlobal7Report::setEveryTick(const std::function<int(int tick)>& tickOf) {
    // Nothing to do without rows or without a SEL field.
    if (cdsMain.isEmpty() || m_selectionField < 0)
        return;
    const int current = cdsMain.recNo();
    // Walks the grid's rows in its order, making each one's record current; the record current
    // before is restored after.
    for (int viewRow = 0; viewRow < cxGrid1->rowCount(); ++viewRow) {
        cdsMain.setRecNo(cxGrid1->dataSetRow(viewRow));
        dbaccess::Field tick = cdsMain.field(m_selectionField);
        // tickOf gets 1 for the text 1 and 0 for anything else.
        tick.setValue(tickOf(tick.asString() == u"1" ? 1 : 0));
    }
    cdsMain.setRecNo(current);
    cxGrid1->refreshValues();
    cxGrid1->syncToDataSet();
}

void TF_PesquisaGlobal7Report::b_SelecionarTodosClick(QObject* /*Sender*/) {
    setEveryTick([](int) { return 1; });
}

void TF_PesquisaGlobal7Report::b_DesmarcarTodosClick(QObject* /*Sender*/) {
    setEveryTick([](int) { return 0; });
}

void TF_PesquisaGlobal7Report::b_InverterSelecaoClick(QObject* /*Sender*/) {
    // 1 - tick flips 0 and 1; a tick holding any other text counts as 0 and becomes 1.
    setEveryTick([](int tick) { return 1 - tick; });
}
