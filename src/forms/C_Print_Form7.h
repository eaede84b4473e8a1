#pragma once

#include "C_Global_Form7.h"
#include "ClickWork.h"
#include "PreviewExport.h"
#include "SpeedButton.h"

class QAction;
class QMenu;
class QPrintDialog;

namespace dbaccess {
class DataSet;
}
namespace forms {
class Task;
}
namespace reportengine {
class Report;
}

// The base of report windows: preview, print and close on the tool bar and in a pop-up
// menu, and a guard that runs the descendant's preview or print handler only after the
// field being edited has been left, and never twice at the same time.
//
// A descendant binds its handlers in its constructor, as its form definition would:
// overriding B_VisualizaClick / B_ImprimeClick (already bound to the buttons), or binding
// another handler with B_Imprime->setOnClick(...). FormCreate, run once after the most
// derived constructor, takes those bindings over behind the guard.
class TCF_Print_Form7 : public TCF_Global_Form7 {
    Q_OBJECT
public:
    explicit TCF_Print_Form7(QWidget* parent = nullptr);
    ~TCF_Print_Form7() override;

    forms::SpeedButton* B_Visualiza;
    forms::SpeedButton* B_Imprime;
    QWidget* Template_Separator2;
    forms::SpeedButton* B_Sair;
    QPrintDialog* PrintDialog1;
    // Not attached to the window or to any control; its shortcuts act on the window.
    QMenu* Print_PopupMenu;
    QAction* Visualiza1;
    QAction* Imprime1;
    QAction* N2;
    QAction* Sair1;

    // True while a preview or print handler is running.
    bool BotaoClicado = false;
    // The handlers the descendant bound to B_Visualiza and B_Imprime.
    forms::ClickHandler EventoVisualizaFilho;
    forms::ClickHandler EventoImprimeFilho;

    void FormCreate(QObject* Sender);
    // Empty; a descendant's own handler calls it first.
    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    void ToolButton6Click(QObject* Sender);
    void B_ConfiguraClick(QObject* Sender);
    void Visualiza1Click(QObject* Sender);
    void Imprime1Click(QObject* Sender);
    void Sair1Click(QObject* Sender);
    // Shows Report over Data in a new preview window until the user closes it; the preview's
    // "Exporta" offers what previewExports() answers besides the PDF.
    forms::Task Preview(QObject* Sender, reportengine::Report& Report, dbaccess::DataSet& Data);
    void ExecutaVisualiza(QObject* Sender);
    void ExecutaImprime(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;
    // The kinds of file, besides the PDF, that the report of this window can be exported to
    // from its preview; none here.
    virtual forms::PreviewExports previewExports();
    // Called by a preview or print handler: the click lasts until `work` has ended, however it
    // ends; until then the guard refuses the next click, and a failure of `work` is told as the
    // handler's own would be.
    void keepClickUntilDone(forms::Task work);
    // Stops the work of the click under way and waits for it, without finishing it. A
    // descendant whose work reads its own members calls it first in its destructor, before
    // those members go.
    void abandonClick();

private:
    void createButtons();
    void createPopupMenu();
    void runChildHandler(const forms::ClickHandler& handler, QObject* Sender);

    bool m_created = false;
    forms::ClickWork m_clickWork;
};
