/*
 * Builds the report window's tool-bar buttons, print dialog and shortcut menu, and routes preview
 * and print clicks through one guard. FormCreate runs once, after construction or at the first
 * show. It swaps the handlers a descendant bound to the two buttons for ExecutaVisualiza and
 * ExecutaImprime, which call them through runChildHandler. BotaoClicado marks a click under way.
 * It is cleared when the handler returns or, if the handler passed work to keepClickUntilDone,
 * when m_clickWork reports that work ended.
 */
#include "C_Print_Form7.h"

#include "FocusChange.h"
#include "HandlerGuard.h"
#include "MenuItems.h"
#include "Messages.h"
#include "SilentAbort.h"
#include "Task.h"
#include "ToolBarLook.h"
#include "U_Preview7.h"

#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QScopeGuard>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>

// The ended callback given to m_clickWork clears BotaoClicado, which runChildHandler leaves set
// while kept work runs.
TCF_Print_Form7::TCF_Print_Form7(QWidget* parent)
    : TCF_Global_Form7(parent), m_clickWork(this, [this] { BotaoClicado = false; }) {
    setWindowTitle(QStringLiteral("Relatorio"));
    setFixedSize(481, 199);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    createButtons();
    PrintDialog1 = new QPrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
    PrintDialog1->setOption(QAbstractPrintDialog::PrintPageRange);
    createPopupMenu();
    // Runs once the most derived constructor has bound its handlers, or at the first show,
    // whichever comes first.
    QMetaObject::invokeMethod(
        this, [this] { FormCreate(this); }, Qt::QueuedConnection);
}

TCF_Print_Form7::~TCF_Print_Form7() {
    // Drops the click's work while every member of this class still exists. The ClickWork
    // destructor would do the same, but only after this body.
    abandonClick();
}

void TCF_Print_Form7::createButtons() {
    // The tool bar hands its picture size to its buttons; small pictures leave room for
    // the caption below them.
    ToolBar1->setIconSize(QSize(10, 10));
    B_Visualiza = forms::toolBarButton(
        ToolBar1, QStringLiteral("B_Visualiza"), QStringLiteral("&Visualiza"),
        QStyle::SP_FileDialogContentsView, QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime =
        forms::toolBarButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                             QStyle::SP_DialogSaveButton, QStringLiteral("Imprimir o relatório"));
    Template_Separator2 = new QWidget(ToolBar1);
    Template_Separator2->setObjectName(QStringLiteral("Template_Separator2"));
    Template_Separator2->setFixedSize(8, 26);
    ToolBar1->addWidget(Template_Separator2);
    B_Sair = forms::toolBarButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                                  QStyle::SP_DialogCloseButton, QStringLiteral("Fechar a janela"));

    // Each lambda calls the virtual method when clicked, so a descendant's override is what
    // FormCreate later takes over.
    B_Visualiza->setOnClick([this](QObject* Sender) { B_VisualizaClick(Sender); });
    B_Imprime->setOnClick([this](QObject* Sender) { B_ImprimeClick(Sender); });
    B_Sair->setOnClick([this](QObject* Sender) { B_SairClick(Sender); });
}

void TCF_Print_Form7::createPopupMenu() {
    Print_PopupMenu = new QMenu(this);
    Print_PopupMenu->setObjectName(QStringLiteral("Print_PopupMenu"));
    Visualiza1 = forms::menuItem(Print_PopupMenu, QStringLiteral("Visualiza1"),
                                 QStringLiteral("&Visualiza"), QKeySequence(Qt::CTRL | Qt::Key_I));
    Imprime1 = forms::menuItem(Print_PopupMenu, QStringLiteral("Imprime1"),
                               QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    N2 = forms::menuSeparator(Print_PopupMenu, QStringLiteral("N2"));
    Sair1 = forms::menuItem(Print_PopupMenu, QStringLiteral("Sair1"), QStringLiteral("&Sair"),
                            QKeySequence(Qt::CTRL | Qt::Key_F4));
    // The menu is never shown; its items live on the window so their shortcuts act there.
    addActions({Visualiza1, Imprime1, Sair1});

    connect(Visualiza1, &QAction::triggered, this,
            forms::guarded(this, [this] { Visualiza1Click(Visualiza1); }));
    connect(Imprime1, &QAction::triggered, this,
            forms::guarded(this, [this] { Imprime1Click(Imprime1); }));
    connect(Sair1, &QAction::triggered, this, forms::guarded(this, [this] { Sair1Click(Sair1); }));
}

void TCF_Print_Form7::showEvent(QShowEvent* event) {
    // Covers a window shown before the queued FormCreate call runs; that call then finds m_created
    // set and returns.
    if (!m_created)
        FormCreate(this);
    TCF_Global_Form7::showEvent(event);
}

void TCF_Print_Form7::FormCreate(QObject* /*Sender*/) {
    // Both the queued call and the show call reach here. A second take-over would read back the
    // Executa handlers and wrap them in themselves.
    if (m_created)
        return;
    m_created = true;
    // Read only now, after the descendant's constructor has had its chance to bind other handlers.
    EventoVisualizaFilho = B_Visualiza->onClick();
    EventoImprimeFilho = B_Imprime->onClick();
    B_Visualiza->setOnClick([this](QObject* Sender) { ExecutaVisualiza(Sender); });
    B_Imprime->setOnClick([this](QObject* Sender) { ExecutaImprime(Sender); });
    BotaoClicado = false;
}

void TCF_Print_Form7::B_VisualizaClick(QObject* /*Sender*/) {}

void TCF_Print_Form7::B_ImprimeClick(QObject* /*Sender*/) {}

void TCF_Print_Form7::B_SairClick(QObject* /*Sender*/) {
    close();
}

void TCF_Print_Form7::ToolButton6Click(QObject* /*Sender*/) {
    close();
}

void TCF_Print_Form7::B_ConfiguraClick(QObject* /*Sender*/) {
    forms::execModal(*PrintDialog1);
}

// Clicking the button, rather than calling a handler, sends the shortcut through whatever the
// button holds, which after FormCreate is the guarded handler.
void TCF_Print_Form7::Visualiza1Click(QObject* /*Sender*/) {
    B_Visualiza->click();
}

void TCF_Print_Form7::Imprime1Click(QObject* /*Sender*/) {
    B_Imprime->click();
}

void TCF_Print_Form7::Sair1Click(QObject* /*Sender*/) {
    B_Sair->click();
}

forms::Task TCF_Print_Form7::Preview(QObject* /*Sender*/, reportengine::Report& Report,
                                     dbaccess::DataSet& Data) {
    // A QPointer because the preview is a child of this window and may be deleted with it before
    // the guard runs.
    const QPointer<TCF_Preview7> preview = new TCF_Preview7(this);
    // The guard runs when the coroutine frame ends, whether Execute returns, throws or the
    // suspended task is destroyed. deleteLater defers the deletion past the preview's own pending
    // events.
    const auto release = qScopeGuard([preview] {
        if (preview)
            preview->deleteLater();
    });
    preview->setExports(previewExports());
    co_await preview->Execute(Report, Data);
}

forms::PreviewExports TCF_Print_Form7::previewExports() {
    return {};
}

void TCF_Print_Form7::ExecutaVisualiza(QObject* Sender) {
    runChildHandler(EventoVisualizaFilho, Sender);
}

void TCF_Print_Form7::ExecutaImprime(QObject* Sender) {
    runChildHandler(EventoImprimeFilho, Sender);
}

void TCF_Print_Form7::runChildHandler(const forms::ClickHandler& handler, QObject* Sender) {
    // The field being edited is left first, so its exit check runs (and may stop the
    // click) before the report reads the filters.
    forms::moveFocus(*this);
    // A click that arrives while a report runs (its preview pumps the window's messages)
    // is dropped.
    if (BotaoClicado)
        forms::abortSilently();
    // Set before the handler, so a click arriving while the handler runs is refused.
    BotaoClicado = true;
    // If the handler kept work, m_clickWork is busy and the flag stays set until the ended
    // callback clears it. Otherwise, including when the handler throws, the flag is cleared on
    // leaving.
    const auto release = qScopeGuard([this] {
        if (!m_clickWork.busy())
            BotaoClicado = false;
    });
    // With no handler bound the click still moves focus and sets and clears the flag.
    if (handler)
        handler(Sender);
}

void TCF_Print_Form7::keepClickUntilDone(forms::Task work) {
    // After this, the guard in runChildHandler sees m_clickWork busy and leaves BotaoClicado set.
    m_clickWork.keep(std::move(work));
}

void TCF_Print_Form7::abandonClick() {
    m_clickWork.abandon();
}
