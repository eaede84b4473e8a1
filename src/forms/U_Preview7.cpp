/*
 * Builds and runs the report preview window. The constructor creates the tool bar, the page viewer
 * with its thumbnails, the find bar and the status strip, and stacks them in one vertical layout.
 * It then connects each control to a handler through guarded wrappers. Execute starts page
 * generation in the viewer and keeps a callable that paginates the caller's report and data again
 * for printing. It shows the window modally until it closes, and closing cancels the generation.
 * The handlers mostly forward to the viewer, and print and export share one busy check, so neither
 * starts while the other runs.
 */
#include "U_Preview7.h"

#include "HandlerGuard.h"
#include "MenuItems.h"
#include "Messages.h"
#include "ModalShow.h"
#include "PreviewExportJob.h"
#include "PreviewFindBar.h"
#include "PreviewKeys.h"
#include "PreviewLook.h"
#include "PreviewPageNumber.h"
#include "PreviewPdfExport.h"
#include "PreviewZoom.h"
#include "Task.h"
#include "controls/NumEdit.h"
#include "reportengine/layout/Paginator.h"
#include "reportengine/viewer/PageThumbnails.h"
#include "reportengine/viewer/PageViewer.h"
#include "reportengine/viewer/PreviewGeneration.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using forms::flatButton;
using forms::guarded;
using forms::menuItem;
using forms::menuSeparator;
using forms::paintNavy;
using forms::previewFont;

// Placed by fixed geometry. A frame later added to a layout, as the status panel is, has this
// geometry replaced by the layout's.
QFrame* panel(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    return frame;
}

// Placed at a fixed point, because the paging and zoom panels that hold these labels have no
// layout.
QLabel* label(QWidget* parent, const QString& name, const QString& caption, QPoint at) {
    auto* text = new QLabel(caption, parent);
    text->setObjectName(name);
    text->move(at);
    return text;
}

// The tool bar's big buttons: picture above the caption, navy bold.
QToolButton* toolBarButton(QWidget* parent, const QString& name, const QString& caption,
                           const QIcon& picture, const QString& hint) {
    // Unlike the shared tool-bar helper, this one does not add the button to the tool bar;
    // createToolBar adds each one itself, in display order.
    QToolButton* button = flatButton(parent, name, picture, hint);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIconSize(QSize(24, 24));
    // The 50-pixel height holds the caption under a 24-pixel icon and still fits the 55-pixel tool
    // bar.
    button->setFixedSize(65, 50);
    button->setFont(previewFont(11, true));
    paintNavy(button);
    return button;
}

// Paging buttons share one row at y 20, each 25 pixels square. Callers place them at 7 and 34,
// then 98 and 125, which leaves 61 to 95 for the 34-pixel page box between them.
QToolButton* pagingButton(QWidget* parent, const QString& name, QStyle::StandardPixmap picture,
                          const QString& hint, int left) {
    QToolButton* button = flatButton(parent, name, parent->style()->standardIcon(picture), hint);
    button->setGeometry(left, 20, 25, 25);
    return button;
}

} // namespace

TCF_Preview7::TCF_Preview7(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("CF_Preview7"));
    setWindowTitle(QStringLiteral("Visualização"));
    setFont(previewFont(11));
    resize(941, 658);

    // The tool bar comes first because createFindAndExport and connectHandlers below use its
    // buttons.
    createToolBar();
    ppViewer1 = new reportengine::PageViewer(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    // The thumbnails and the find bar both take the viewer, so the viewer must exist before either
    // of them.
    ppThumbnails1 = new reportengine::PageThumbnails(ppViewer1, this);
    ppThumbnails1->setObjectName(QStringLiteral("ppThumbnails1"));
    PanelLocalizar = new forms::PreviewFindBar(ppViewer1, this);
    createStatusPanel();

    // The thumbnails keep their own width, and the viewer takes all the spare width (stretch 1).
    auto* pages = new QHBoxLayout;
    pages->setSpacing(0);
    pages->addWidget(ppThumbnails1);
    pages->addWidget(ppViewer1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(PanelLocalizar);
    // Only the pages stretch vertically; the tool bar, find bar and status strip keep their
    // heights.
    layout->addLayout(pages, 1);
    layout->addWidget(Panel1);

    // Menus and shortcut actions are made before the connections that refer to them. B_Exporta's
    // menu must exist before connectFindAndExport hooks its aboutToShow.
    createPopupMenu();
    createFindAndExport();
    connectHandlers();
    connectFindAndExport();
    // The reader starts on the pages; the page box generates the report again on its
    // first entry.
    ppViewer1->setFocus();
}

// Qt frees the window's parts after its own members, and the page box then loses the focus:
// no signal of theirs may reach a handler of a window already half gone.
TCF_Preview7::~TCF_Preview7() {
    // findChildren searches recursively by default, so controls nested in Panel2, Panel3 and the
    // tool bar are cut off too, not only direct children.
    for (QObject* part : findChildren<QObject*>())
        disconnect(part, nullptr, this, nullptr);
}

void TCF_Preview7::createToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    // The 55-pixel height leaves room for the 50-pixel buttons and Panel4.
    ToolBar1->setFixedHeight(55);
    ToolBar1->setMovable(false);

    B_Sair = toolBarButton(ToolBar1, QStringLiteral("B_Sair"), QStringLiteral("&Sair"),
                           style()->standardIcon(QStyle::SP_DialogCloseButton),
                           QStringLiteral("Fechar a janela"));
    B_Imprime = toolBarButton(ToolBar1, QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                              forms::printerPicture(), QStringLiteral("Imprimir o relatório"));
    // A sunken vertical line that separates the print button from the paging and zoom panels.
    ToolButton7 = new QFrame(ToolBar1);
    ToolButton7->setObjectName(QStringLiteral("ToolButton7"));
    ToolButton7->setFrameShape(QFrame::VLine);
    ToolButton7->setFrameShadow(QFrame::Sunken);
    ToolButton7->setFixedWidth(8);
    Panel4 = new QFrame(ToolBar1);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    // Panel4 has no layout. The paging panel fills 0 to 155 and the zoom panel 158 to 296 of its
    // 543 pixels.
    Panel4->setFixedSize(543, 50);
    createPagingPanel();
    createZoomPanel();

    // addWidget appends, so this order is the left-to-right order on screen.
    ToolBar1->addWidget(B_Sair);
    ToolBar1->addWidget(B_Imprime);
    ToolBar1->addWidget(ToolButton7);
    ToolBar1->addWidget(Panel4);

    ToolButton8 = new QFrame(ToolBar1);
    ToolButton8->setObjectName(QStringLiteral("ToolButton8"));
    ToolButton8->setFrameShape(QFrame::VLine);
    ToolButton8->setFrameShadow(QFrame::Sunken);
    ToolButton8->setFixedWidth(8);
    B_Localiza = toolBarButton(ToolBar1, QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                               forms::findPicture(),
                               QStringLiteral("Localizar um texto em todas as páginas (Ctrl+F)"));
    B_Exporta = toolBarButton(ToolBar1, QStringLiteral("B_Exporta"), QStringLiteral("&Exporta"),
                              style()->standardIcon(QStyle::SP_DialogSaveButton),
                              QStringLiteral("Exportar o relatório para PDF ou planilha"));
    ToolBar1->addWidget(ToolButton8);
    ToolBar1->addWidget(B_Localiza);
    ToolBar1->addWidget(B_Exporta);
}

void TCF_Preview7::createPagingPanel() {
    Panel2 = panel(Panel4, QStringLiteral("Panel2"), QRect(0, 0, 155, 49));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label2 = label(Panel2, QStringLiteral("Label2"), QStringLiteral("Paginação"), QPoint(53, 2));
    paintNavy(Label2);
    SpeedButton3 = pagingButton(Panel2, QStringLiteral("SpeedButton3"),
                                QStyle::SP_MediaSkipBackward, QStringLiteral("Primeira página"), 7);
    SpeedButton4 =
        pagingButton(Panel2, QStringLiteral("SpeedButton4"), QStyle::SP_MediaSeekBackward,
                     QStringLiteral("Página anterior"), 34);
    // The box starts at page 1; ppViewer1PageChange then keeps it in step with the viewer.
    NumEdit1 = new TNumEdit(Panel2);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setGeometry(61, 19, 34, 24);
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->setAlignment(Qt::AlignHCenter);
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(true);
    NumEdit1->setFont(previewFont(13, true));
    NumEdit1->setValue(1);
    SpeedButton5 = pagingButton(Panel2, QStringLiteral("SpeedButton5"), QStyle::SP_MediaSeekForward,
                                QStringLiteral("Próxima página"), 98);
    SpeedButton6 = pagingButton(Panel2, QStringLiteral("SpeedButton6"), QStyle::SP_MediaSkipForward,
                                QStringLiteral("Última página"), 125);
}

void TCF_Preview7::createZoomPanel() {
    Panel3 = panel(Panel4, QStringLiteral("Panel3"), QRect(158, 0, 138, 49));
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label3 = label(Panel3, QStringLiteral("Label3"), QStringLiteral("Zoom"), QPoint(51, 3));
    paintNavy(Label3);
    AdrockComboBox1 = new QComboBox(Panel3);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->setGeometry(7, 21, 124, 22);
    AdrockComboBox1->setToolTip(QStringLiteral("Zoom"));
    // The items follow previewZoomChoices in order; FormShow selects index 0.
    for (const forms::PreviewZoomChoice& choice : forms::previewZoomChoices())
        AdrockComboBox1->addItem(choice.text);
}

void TCF_Preview7::createStatusPanel() {
    // Once the constructor adds Panel1 to the layout, this geometry is replaced; the fixed
    // 15-pixel height is what holds.
    Panel1 = panel(this, QStringLiteral("Panel1"), QRect(0, 0, 941, 15));
    Panel1->setFixedHeight(15);
    // Placeholder text until the viewer's first statusChanged.
    L_Status = label(Panel1, QStringLiteral("L_Status"), QStringLiteral("..."), QPoint(11, 2));
    L_Status->setFont(previewFont(11, true));
}

void TCF_Preview7::createPopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Imprime1 = menuItem(PopupMenu1, QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                        QKeySequence(Qt::CTRL | Qt::Key_P));
    N1 = menuSeparator(PopupMenu1, QStringLiteral("N1"));
    Irparapgina1 =
        menuItem(PopupMenu1, QStringLiteral("Irparapgina1"), QStringLiteral("Ir para página ..."),
                 QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = menuItem(PopupMenu1, QStringLiteral("Zoom1"), QStringLiteral("Zoom"),
                     QKeySequence(Qt::CTRL | Qt::Key_Z));
    N3 = menuSeparator(PopupMenu1, QStringLiteral("N3"));
    // As a window shortcut, Esc is handled before the dialog's own key handling. It therefore
    // reaches Sair1Click, which can close the find bar instead of the window.
    Sair1 = menuItem(PopupMenu1, QStringLiteral("Sair1"), QStringLiteral("Sair"),
                     QKeySequence(Qt::Key_Escape));
    // The menu belongs to the window: its shortcuts work wherever the focus is in it.
    addActions(PopupMenu1->actions());
    // The menu pops up at the clicked point, mapped from window to screen coordinates.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, PopupMenu1,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
}

void TCF_Preview7::createFindAndExport() {
    // The export menu is created empty; B_ExportaClick fills it each time it is about to show.
    PopupExporta = new QMenu(B_Exporta);
    PopupExporta->setObjectName(QStringLiteral("PopupExporta"));
    B_Exporta->setMenu(PopupExporta);
    // A press opens the menu at once, and the aboutToShow connection supplies its entries.
    B_Exporta->setPopupMode(QToolButton::InstantPopup);

    // These actions have no text and sit in no menu; they exist only for their keys, which work
    // anywhere inside the window.
    const auto shortcut = [this](const QString& name, const QKeySequence& keys) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        action->setShortcut(keys);
        addAction(action);
        return action;
    };
    // QKeySequence::Find is the platform's standard find key (Ctrl+F on Windows and Linux).
    Localizar1 = shortcut(QStringLiteral("Localizar1"), QKeySequence::Find);
    LocalizarProxima1 = shortcut(QStringLiteral("LocalizarProxima1"), QKeySequence(Qt::Key_F3));
    LocalizarAnterior1 =
        shortcut(QStringLiteral("LocalizarAnterior1"), QKeySequence(Qt::SHIFT | Qt::Key_F3));
}

void TCF_Preview7::connectFindAndExport() {
    // Turns a member-function pointer into a no-argument callable passed through guarded. Signal
    // arguments, such as clicked's checked flag, are dropped.
    const auto handle = [this](auto handler) {
        return guarded(this, [this, handler] { (this->*handler)(); });
    };
    connect(B_Localiza, &QToolButton::clicked, this, handle(&TCF_Preview7::B_LocalizaClick));
    // Ctrl+F and the tool button open the same find bar.
    connect(Localizar1, &QAction::triggered, this, handle(&TCF_Preview7::B_LocalizaClick));
    connect(LocalizarProxima1, &QAction::triggered, this,
            handle(&TCF_Preview7::LocalizarProxima1Click));
    connect(LocalizarAnterior1, &QAction::triggered, this,
            handle(&TCF_Preview7::LocalizarAnterior1Click));
    connect(PanelLocalizar, &forms::PreviewFindBar::wrapped, this,
            guarded(this, [this](const QString& word) { PanelLocalizarWrap(word); }));
    // Rebuilding on aboutToShow means the entries reflect the busy and printable state at the
    // moment the menu opens.
    connect(PopupExporta, &QMenu::aboutToShow, this, handle(&TCF_Preview7::B_ExportaClick));
}

void TCF_Preview7::connectHandlers() {
    const auto handle = [this](auto handler) {
        return guarded(this, [this, handler] { (this->*handler)(); });
    };
    connect(B_Sair, &QToolButton::clicked, this, handle(&TCF_Preview7::B_SairClick));
    connect(B_Imprime, &QToolButton::clicked, this, handle(&TCF_Preview7::B_ImprimeClick));
    connect(SpeedButton3, &QToolButton::clicked, this, handle(&TCF_Preview7::SpeedButton3Click));
    connect(SpeedButton4, &QToolButton::clicked, this, handle(&TCF_Preview7::SpeedButton4Click));
    connect(SpeedButton5, &QToolButton::clicked, this, handle(&TCF_Preview7::SpeedButton5Click));
    connect(SpeedButton6, &QToolButton::clicked, this, handle(&TCF_Preview7::SpeedButton6Click));
    // Page changes from anywhere, the thumbnails included, flow back into the page box through
    // this.
    connect(ppViewer1, &reportengine::PageViewer::pageChanged, this,
            handle(&TCF_Preview7::ppViewer1PageChange));
    connect(ppViewer1, &reportengine::PageViewer::statusChanged, this,
            handle(&TCF_Preview7::ppViewer1StatusChange));
    connect(NumEdit1, &TNumEdit::entered, this, handle(&TCF_Preview7::NumEdit1Enter));
    connect(NumEdit1, &TNumEdit::exited, this, handle(&TCF_Preview7::NumEdit1Exit));
    // The key event is unpacked here, so NumEdit1KeyDown works on the key code and modifiers only.
    connect(NumEdit1, &TNumEdit::keyDown, this, guarded(this, [this](QKeyEvent* key) {
                NumEdit1KeyDown(key->key(), key->modifiers());
            }));
    // activated fires only on a choice by the user, so only such a choice applies a zoom.
    connect(AdrockComboBox1, &QComboBox::activated, this,
            handle(&TCF_Preview7::AdrockComboBox1Change));
    connect(Imprime1, &QAction::triggered, this, handle(&TCF_Preview7::Imprime1Click));
    connect(Irparapgina1, &QAction::triggered, this, handle(&TCF_Preview7::Irparapgina1Click));
    connect(Zoom1, &QAction::triggered, this, handle(&TCF_Preview7::Zoom1Click));
    connect(Sair1, &QAction::triggered, this, handle(&TCF_Preview7::Sair1Click));
}

forms::Task TCF_Preview7::Execute(reportengine::Report& report, dbaccess::DataSet& data) {
    // Lives while the window is shown: closing it stops a generation still running, so the
    // report and its data go back to the caller untouched by the worker.
    reportengine::PreviewGeneration generation(ppViewer1);
    connect(&generation, &reportengine::PreviewGeneration::failed, this,
            [this](const QString& message) { forms::showError(this, message); });
    // Pages nobody will read are not made: closing the window stops them.
    connect(this, &QDialog::finished, &generation, &reportengine::PreviewGeneration::cancel);
    // The same callable feeds the viewer's generation now and printReport later. A print therefore
    // makes its pages from the same report and data the preview shows.
    m_makePages = [&report, &data](const reportengine::PaginateOptions& options) {
        return reportengine::paginate(report, data, options);
    };
    // Generation starts before the window shows, so pages can appear as they are made.
    generation.start(m_makePages);
    // Maximised is added to the current window state rather than replacing it.
    setWindowState(windowState() | Qt::WindowMaximized);
    // Suspends until the modal window closes. When the coroutine resumes and returns, the
    // generation object goes out of scope.
    co_await forms::showModal(*this);
}

void TCF_Preview7::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring from minimised. Only
    // the program's own show runs FormShow, so Executed and the zoom survive a restore.
    if (!event->spontaneous())
        forms::runGuarded(this, [this] { FormShow(); });
}

void TCF_Preview7::FormShow() {
    // Resetting this makes the next entry into the page box regenerate the report once more.
    Executed = false;
    // Matches the viewer's own initial zoom; a programmatic choice runs no change handler.
    AdrockComboBox1->setCurrentIndex(0);
}

void TCF_Preview7::B_SairClick() {
    close();
}

// The report prints as from its window: its print job runs again, the band handlers with it.
void TCF_Preview7::B_ImprimeClick() {
    // Refused while a print or an export is under way, or while the viewer has nothing printable.
    if (isOutputBusy() || !ppViewer1->canPrint())
        return;
    // printReport receives the page maker and the current absolute page number. m_printing keeps
    // the work, and its busy() feeds isPrinting and isOutputBusy.
    m_printing.keep(forms::printReport(this, m_makePages, ppViewer1->absolutePageNumber()));
}

void TCF_Preview7::SpeedButton3Click() {
    ppViewer1->firstPage();
}

void TCF_Preview7::SpeedButton4Click() {
    ppViewer1->priorPage();
}

void TCF_Preview7::SpeedButton5Click() {
    ppViewer1->nextPage();
}

void TCF_Preview7::SpeedButton6Click() {
    ppViewer1->lastPage();
}

void TCF_Preview7::ppViewer1PageChange() {
    // Runs for every page change, whatever caused it, so the box always shows the viewer's
    // absolute page.
    NumEdit1->setValue(ppViewer1->absolutePageNumber());
}

void TCF_Preview7::ppViewer1StatusChange() {
    L_Status->setText(ppViewer1->statusText());
}

void TCF_Preview7::NumEdit1Enter() {
    if (Executed)
        return;
    // Executed is set only after regenerate returns, so if regenerate throws, the next entry tries
    // again.
    ppViewer1->regenerate();
    Executed = true;
}

void TCF_Preview7::NumEdit1Exit() {
    ppViewer1->gotoPage(forms::previewPageNumber(NumEdit1->value()));
}

void TCF_Preview7::NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift) {
    using Effect = forms::PreviewKeyEffect;
    QScrollBar* vertical = ppViewer1->verticalScrollBar();
    QScrollBar* horizontal = ppViewer1->horizontalScrollBar();
    // The scroll value that shows the last screenful: the full range less the visible height, e.g.
    // 5000 − 600 = 4400. It is a lambda, so the Bottom case reads it again after a page move has
    // changed the range.
    const auto bottom = [this] { return ppViewer1->verticalRange() - ppViewer1->clientHeight(); };
    // previewKeyEffect decides from the key, the modifiers and the scroll position. This method
    // only carries out the page move, then the vertical scroll, then the horizontal scroll, in
    // that order.
    const Effect effect = forms::previewKeyEffect(Key, Shift, {vertical->value(), bottom()});

    switch (effect.page) {
    case Effect::Page::Stay:
        break;
    case Effect::Page::First:
        ppViewer1->firstPage();
        break;
    case Effect::Page::Prior:
        ppViewer1->priorPage();
        break;
    case Effect::Page::Next:
        ppViewer1->nextPage();
        break;
    case Effect::Page::Last:
        ppViewer1->lastPage();
        break;
    case Effect::Page::Typed:
        // Goes to the number in the box, the same as leaving the box does.
        NumEdit1Exit();
        break;
    }
    switch (effect.vertical) {
    case Effect::Vertical::Keep:
        break;
    // The vertical scroll runs after the page move, so Top and Bottom apply to the page just
    // reached.
    case Effect::Vertical::Top:
        vertical->setValue(0);
        break;
    case Effect::Vertical::Bottom:
        vertical->setValue(bottom());
        break;
    case Effect::Vertical::Steps:
        // For example, −3 steps with a single step of 20 moves 60 pixels up. setValue clamps the
        // result to the scroll bar's range.
        vertical->setValue(vertical->value() + effect.verticalSteps * vertical->singleStep());
        break;
    }
    // Runs for every key; zero steps leaves the position where it is.
    horizontal->setValue(horizontal->value() + effect.horizontalSteps * horizontal->singleStep());
}

void TCF_Preview7::AdrockComboBox1Change() {
    // Item text with no matching choice changes nothing.
    if (const forms::PreviewZoomChoice* choice =
            forms::findPreviewZoomChoice(AdrockComboBox1->currentText()))
        forms::applyPreviewZoom(*choice, *ppViewer1);
    // Focus returns to the page box, so the keyboard pages again at once.
    NumEdit1->setFocus();
}

void TCF_Preview7::Imprime1Click() {
    // Going through the button keeps one path for printing, busy check included.
    B_Imprime->click();
}

// With the find bar open, Esc closes the bar alone: the reader stays in the preview.
void TCF_Preview7::Sair1Click() {
    if (PanelLocalizar->isVisible()) {
        PanelLocalizar->closeSearch();
        return;
    }
    // Otherwise Esc closes the window, as the Sair button does.
    B_Sair->click();
}

void TCF_Preview7::Irparapgina1Click() {
    // Ctrl+G only moves the focus, but entering the page box may regenerate the report through
    // NumEdit1Enter.
    NumEdit1->setFocus();
}

void TCF_Preview7::Zoom1Click() {
    AdrockComboBox1->setFocus();
}

void TCF_Preview7::B_LocalizaClick() {
    PanelLocalizar->openSearch();
}

void TCF_Preview7::LocalizarProxima1Click() {
    // With the bar closed, F3 opens it instead of searching.
    if (PanelLocalizar->isVisible())
        PanelLocalizar->next();
    else
        PanelLocalizar->openSearch();
}

void TCF_Preview7::LocalizarAnterior1Click() {
    if (PanelLocalizar->isVisible())
        PanelLocalizar->previous();
    else
        PanelLocalizar->openSearch();
}

// Said after the move, over the page number the move wrote.
void TCF_Preview7::PanelLocalizarWrap(const QString& word) {
    L_Status->setText(word);
}

// The menu offers the kinds of file afresh each time: only a whole report goes to a file.
void TCF_Preview7::B_ExportaClick() {
    // Entries from the last opening are removed first, so they never pile up.
    PopupExporta->clear();
    // PDF always comes first, then the kinds from setExports in their order.
    forms::PreviewExports kinds{forms::pdfExport(ppViewer1->sharedDocument())};
    kinds.insert(kinds.end(), m_exports.begin(), m_exports.end());
    for (const forms::PreviewExport& kind : kinds) {
        QAction* item = PopupExporta->addAction(kind.caption);
        // The entries are listed but disabled while output is busy or nothing can be printed.
        item->setEnabled(ppViewer1->canPrint() && !isOutputBusy());
        connect(item, &QAction::triggered, this,
                guarded(this, [this, kind] { ExportaClick(kind); }));
    }
}

void TCF_Preview7::ExportaClick(const forms::PreviewExport& kind) {
    // Checked again at the moment of choosing, because state can change while the menu is open.
    if (isOutputBusy() || !ppViewer1->canPrint())
        return;
    // exportReport receives the kind and the document's name. m_exporting keeps the work for
    // isExporting and isOutputBusy.
    m_exporting.keep(forms::exportReport(this, kind, ppViewer1->document()->name));
}
