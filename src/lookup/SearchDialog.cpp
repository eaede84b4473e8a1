/*
 * Implements the shared base of the lookup windows: it builds the tool bar, the search panel and
 * two context menus, holds the rows in cdsMain over query, and turns the typed word into a search
 * condition. A derived window supplies its grid through setGrid and its search through
 * B_LocalizaClick; buttons, menu keys and Enter in the search text all end in B_LocalizaClick,
 * B_OKClick or B_CancelaClick. A search edits the query text with setSearchCondition, binds the
 * typed value as a parameter and reopens the rows, reloading the grid on every outcome.
 * confirmSingleMatch then decides whether a search ends the window.
 */
#include "SearchDialog.h"

#include "HourglassCursor.h"
#include "LookupQueryText.h"

#include "controls/DataGrid.h"
#include "forms/HandlerGuard.h"
#include "forms/MenuItems.h"
#include "forms/SilentAbort.h"
#include "forms/SpeedButton.h"
#include "forms/ToolBarLook.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace lookup {

namespace {

bool isEnter(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A tool-bar button is shown and hidden through its action, not as a widget.
void showToolBarButton(QToolBar& toolBar, QWidget* button, bool shown) {
    // A button not on the bar matches no action, and nothing changes.
    for (QAction* action : toolBar.actions())
        if (toolBar.widgetForAction(action) == button)
            action->setVisible(shown);
}

QRadioButton* caseChoice(QWidget* parent, const QString& name, const QString& caption) {
    auto* radio = new QRadioButton(caption, parent);
    radio->setObjectName(name);
    QFont font = radio->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() - 1);
    radio->setFont(font);
    return radio;
}

} // namespace

// Members are built in declaration order, query before cdsMain, which is built on it. The layout
// comes first because each create step adds to layout(), and the search controls precede the
// menus, which connect to Word_Search.
SearchDialog::SearchDialog(dbaccess::Connection& connection, const QString& name, QSize clientSize,
                           QWidget* parent)
    : QDialog(parent), query(connection), cdsMain(query) {
    setObjectName(name);
    setWindowTitle(u"Pesquisa "_s);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    resize(clientSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    createToolBar();
    createSearchControls();
    createMenus();
}

SearchDialog::~SearchDialog() = default;

void SearchDialog::createToolBar() {
    Panel_ToolBar = forms::whitePanel(this, u"Panel_ToolBar"_s);
    auto* strip = new QVBoxLayout(Panel_ToolBar);
    strip->setContentsMargins(0, 4, 0, 0);
    strip->setSpacing(2);
    ToolBar2 = new QToolBar(Panel_ToolBar);
    ToolBar2->setObjectName(u"ToolBar2"_s);
    ToolBar2->setMovable(false);
    ToolBar2->setFloatable(false);
    ToolBar2->setIconSize(QSize(10, 10));
    ToolBar2->setStyleSheet(u"QToolBar { background: white; border: none; spacing: 0; }"_s);
    B_OK = forms::toolBarButton(ToolBar2, u"B_OK"_s, u"&OK"_s, QStyle::SP_DialogOkButton, {});
    B_Cancela = forms::toolBarButton(ToolBar2, u"B_Cancela"_s, u"&Cancela"_s,
                                     QStyle::SP_DialogCancelButton, {});
    ToolBar2->addSeparator();
    B_Localiza = forms::toolBarButton(ToolBar2, u"B_Localiza"_s, u"&Localizar"_s,
                                      QStyle::SP_FileDialogContentsView, u"Localiza um registro"_s);
    // Disabled until text is typed; Word_SearchChange enables it.
    B_Localiza->setEnabled(false);
    B_Tabela = forms::toolBarButton(ToolBar2, u"B_Tabela"_s, u"&Tabela"_s,
                                    QStyle::SP_FileDialogDetailedView, {});
    // Tabela stays on the bar but hidden.
    showToolBarButton(*ToolBar2, B_Tabela, false);
    Bevel_Panel = new QFrame(Panel_ToolBar);
    Bevel_Panel->setObjectName(u"Bevel_Panel"_s);
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    strip->addWidget(ToolBar2);
    strip->addWidget(Bevel_Panel);
    layout()->addWidget(Panel_ToolBar);

    // The buttons call the virtuals, so a derived window's own handlers run.
    B_OK->setOnClick([this](QObject* Sender) { B_OKClick(Sender); });
    B_Cancela->setOnClick([this](QObject* Sender) { B_CancelaClick(Sender); });
    B_Localiza->setOnClick([this](QObject* Sender) { B_LocalizaClick(Sender); });
}

void SearchDialog::createSearchControls() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    // Panel1 sits right below the tool bar; a derived window lays out its controls inside it.
    layout()->addWidget(Panel1);

    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    // selectOperator picks from this list by position.
    ComboBox2->addItems(searchOperators());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(u"Word_Search"_s);
    // The text gets its own menu, PopupMenu2, connected in createMenus.
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees Enter before the line edit and the window's shortcuts.
    Word_Search->installEventFilter(this);
    RadioMaiuscula = caseChoice(Panel1, u"RadioMaiuscula"_s, u"&Maiúsculas"_s);
    RadioMinuscula = caseChoice(Panel1, u"RadioMinuscula"_s, u"Mi&núsculas"_s);
    RadioIdentico = caseChoice(Panel1, u"RadioIdentico"_s, u"&Idêntico"_s);
    // searchCase falls back to identical only when neither of the other two is checked.
    RadioMaiuscula->setChecked(true);

    // Typing or clearing the text enables or disables Localizar.
    connect(Word_Search, &QLineEdit::textChanged, this,
            forms::guarded(this, [this] { Word_SearchChange(Word_Search); }));
}

void SearchDialog::createMenus() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(u"PopupMenu1"_s);
    Pesquisar1 = forms::menuItem(PopupMenu1, u"Pesquisar1"_s, u"&Localizar"_s, Qt::Key_F3);
    N1 = forms::menuSeparator(PopupMenu1, u"N1"_s);
    OK1 = forms::menuItem(PopupMenu1, u"OK1"_s, u"OK"_s, Qt::Key_Return);
    // Both Return and keypad Enter confirm.
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = forms::menuItem(PopupMenu1, u"Cancela1"_s, u"Cancela"_s, Qt::Key_Escape);
    // The items live on the window too, so their keys act wherever the focus is.
    addActions({Pesquisar1, OK1, Cancela1});
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);
    Localizar1 = forms::menuItem(PopupMenu2, u"Localizar1"_s, u"Localizar"_s, Qt::Key_Return);
    // Over the search text this menu shows instead of the window's.
    connect(Word_Search, &QWidget::customContextMenuRequested, PopupMenu2,
            [this](const QPoint& at) { PopupMenu2->popup(Word_Search->mapToGlobal(at)); });

    connect(Pesquisar1, &QAction::triggered, this,
            forms::guarded(this, [this] { Pesquisar1Click(Pesquisar1); }));
    connect(OK1, &QAction::triggered, this, forms::guarded(this, [this] { OK1Click(OK1); }));
    connect(Cancela1, &QAction::triggered, this,
            forms::guarded(this, [this] { Cancela1Click(Cancela1); }));
    connect(Localizar1, &QAction::triggered, this,
            forms::guarded(this, [this] { Localizar1Click(Localizar1); }));
}

void SearchDialog::setGrid(controls::DataGrid* grid) {
    m_grid = grid;
    grid->setDataSet(&cdsMain);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is in viewport coordinates, hence the viewport's
    // mapping.
    connect(grid, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& at) { PopupMenu1->popup(m_grid->viewport()->mapToGlobal(at)); });
    // Added after Panel1, so the grid sits below the search panel.
    layout()->addWidget(grid);
}

SearchComparison SearchDialog::Predicado(const QString& operador, const QString& valor) const {
    return searchComparison(operador, valor);
}

void SearchDialog::offerSearch(bool offered) {
    showToolBarButton(*ToolBar2, B_Localiza, offered);
    Panel1->setVisible(offered);
    Pesquisar1->setEnabled(offered);
}

void SearchDialog::fillSearchFields() {
    // Cleared first; items follow the field order, so item i names field i.
    ComboBox1->clear();
    ComboBox1->addItems(cdsMain.fieldNames());
}

void SearchDialog::selectOperator(int position) {
    // E.g. 3 selects index 2; 0, a negative value or anything beyond the list selects index -1, no
    // operator.
    ComboBox2->setCurrentIndex(position >= 1 && position <= ComboBox2->count() ? position - 1 : -1);
}

SearchCase SearchDialog::searchCase() const {
    if (RadioMaiuscula->isChecked())
        return SearchCase::Upper;
    if (RadioMinuscula->isChecked())
        return SearchCase::Lower;
    return SearchCase::Identical;
}

// lines is a copy, so the caller's list is not edited.
void SearchDialog::openWithSearch(QStringList lines) {
    // The hourglass lasts to the end of the call, failures included.
    const HourglassCursor hourglass;
    const SearchCase mode = searchCase();
    // The case choice shapes both the bound value and the column expression.
    const SearchComparison comparison =
        Predicado(ComboBox2->currentText(), searchValue(Word_Search->text(), mode));
    // The WHERE line, with the column as searchColumn writes it for the case, replaces any earlier
    // condition after the WHERE marker; lines after the ORDER BY marker stay.
    setSearchCondition(lines, u"WHERE "_s + searchColumn(ComboBox1->currentText(), mode) + u" "_s +
                                  comparison.text);
    // Closed before the text changes.
    cdsMain.close();
    query.setSql(lines);
    // The typed value is bound as a parameter, never written into the text.
    query.paramByName(searchParameterName()).setAsText(comparison.value);
    reopenRows();
}

void SearchDialog::openRows(const QStringList& lines) {
    cdsMain.close();
    query.setSql(lines);
    reopenRows();
}

void SearchDialog::reopenRows() {
    cdsMain.close();
    {
        // The grid never shows rows of a result that is gone, even when the new one fails.
        const auto showRows = qScopeGuard([this] { m_grid->reload(); });
        cdsMain.open();
    }
    // Reached only when the open succeeds; a failing open passes its exception on after the grid
    // reload.
    cdsMainAfterOpen();
}

void SearchDialog::confirmSingleMatch() {
    // No rows: the window stays with the empty list.
    if (cdsMain.isEmpty())
        return;
    // Several rows make the grid's first row current and call the silent abort; exactly one row
    // goes straight to accept with that row current.
    if (cdsMain.recordCount() > 1) {
        // The first row as the grid shows them, sorted or not.
        cdsMain.setRecNo(m_grid->dataSetRow(0));
        m_grid->syncToDataSet();
        forms::abortSilently();
    }
    accept();
}

void SearchDialog::focusForSearch() {
    // Open sets Tag to 1 when the search is offered.
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        m_grid->setFocus();
    }
}

void SearchDialog::B_OKClick(QObject* /*Sender*/) {
    accept();
}

void SearchDialog::B_CancelaClick(QObject* /*Sender*/) {
    reject();
}

void SearchDialog::Word_SearchChange(QObject* /*Sender*/) {
    // Only the button follows the text; the F3 item and Enter in the text search even when it is
    // empty.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void SearchDialog::Word_SearchKeyDown(QObject* /*Sender*/, int& Key) {
    // Any other key is ignored here.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter)
        Localizar1Click(Localizar1);
}

void SearchDialog::Pesquisar1Click(QObject* Sender) {
    B_LocalizaClick(Sender);
}

void SearchDialog::OK1Click(QObject* Sender) {
    B_OKClick(Sender);
}

void SearchDialog::Cancela1Click(QObject* Sender) {
    B_CancelaClick(Sender);
}

void SearchDialog::Localizar1Click(QObject* Sender) {
    B_LocalizaClick(Sender);
    // A search that accepted the window leaves it hidden; only a visible window with no rows moves
    // the focus to the grid.
    if (isVisible() && cdsMain.isEmpty())
        m_grid->setFocus();
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool keyEvent =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    // Everything but Enter in the search text goes on as usual.
    if (watched != Word_Search || !keyEvent || !isEnter(*static_cast<QKeyEvent*>(event)))
        return QDialog::eventFilter(watched, event);
    // Enter in the search text searches; it must not reach the window's OK key first.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting the override makes Qt deliver the key as a key press instead of firing OK1's
        // shortcut.
        event->accept();
        return true;
    }
    // Word_SearchKeyDown takes the key by reference, hence the local copy.
    int Key = static_cast<QKeyEvent*>(event)->key();
    forms::runGuarded(this, [&] { Word_SearchKeyDown(Word_Search, Key); });
    // Consumed, so the line edit never sees this Enter.
    return true;
}

} // namespace lookup
