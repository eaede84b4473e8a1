#pragma once

#include "ClickWork.h"
#include "PreviewExport.h"
#include "ReportPrintJob.h"

#include <QDialog>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
class TNumEdit;

namespace dbaccess {
class DataSet;
}
namespace forms {
class PreviewFindBar;
class Task;
} // namespace forms

namespace reportengine {
class PageThumbnails;
class PageViewer;
class Report;
} // namespace reportengine

// The report preview: a maximised modal window around the engine's page viewer, with
// closing, printing, paging and zoom on its tool bar, the pages' thumbnails beside the
// page, the viewer's status below, and paging from the keyboard while in the page box.
class TCF_Preview7 : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Preview7(QWidget* owner);
    ~TCF_Preview7() override;

    // Shows the report's pages as they are made, modal to the whole program, until the window
    // is closed. The report and its data are free again when the task ends; the caller
    // releases the window.
    forms::Task Execute(reportengine::Report& report, dbaccess::DataSet& data);
    // Whether a print started here is still making its pages or sending them.
    bool isPrinting() const { return m_printing.busy(); }
    // What "Exporta" offers besides the PDF, set by the report's window before Execute.
    void setExports(forms::PreviewExports exports) { m_exports = std::move(exports); }
    // Whether an export started here is still asking for its file or writing it.
    bool isExporting() const { return m_exporting.busy(); }

    QToolBar* ToolBar1;
    QToolButton* B_Sair;
    QToolButton* B_Imprime;
    QFrame* ToolButton7;
    QFrame* Panel4;
    QFrame* Panel2;
    QLabel* Label2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;
    TNumEdit* NumEdit1;
    QToolButton* SpeedButton5;
    QToolButton* SpeedButton6;
    QFrame* Panel3;
    QLabel* Label3;
    QComboBox* AdrockComboBox1;
    reportengine::PageViewer* ppViewer1;
    // Left of the page: a click goes to a page; the page shown is marked.
    reportengine::PageThumbnails* ppThumbnails1;
    // After the design's tool bar: finding a text in every page, and taking the report to a
    // file (PDF, or what the report's window offers).
    QFrame* ToolButton8;
    QToolButton* B_Localiza;
    QToolButton* B_Exporta;
    QMenu* PopupExporta;
    forms::PreviewFindBar* PanelLocalizar;
    QFrame* Panel1;
    QLabel* L_Status;
    QMenu* PopupMenu1;
    QAction* Imprime1;
    QAction* N1;
    QAction* Irparapgina1;
    QAction* Zoom1;
    QAction* N3;
    QAction* Sair1;
    // Window shortcuts of the find bar, outside the pop-up menu.
    QAction* Localizar1;
    QAction* LocalizarProxima1;
    QAction* LocalizarAnterior1;

    // Whether the first entry into the page box since the window was shown has already
    // generated the report again.
    bool Executed = false;

    void FormShow();
    void B_SairClick();
    void B_ImprimeClick();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void NumEdit1Enter();
    void NumEdit1Exit();
    void NumEdit1KeyDown(int Key, Qt::KeyboardModifiers Shift);
    void AdrockComboBox1Change();
    void Imprime1Click();
    void Sair1Click();
    void Irparapgina1Click();
    void Zoom1Click();
    void B_LocalizaClick();
    void LocalizarProxima1Click();
    void LocalizarAnterior1Click();
    void PanelLocalizarWrap(const QString& word);
    void B_ExportaClick();
    void ExportaClick(const forms::PreviewExport& kind);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createToolBar();
    void createPagingPanel();
    void createZoomPanel();
    void createStatusPanel();
    void createPopupMenu();
    void createFindAndExport();
    void connectHandlers();
    void connectFindAndExport();
    bool isOutputBusy() const { return m_printing.busy() || m_exporting.busy(); }

    // The report's pages made anew, for a print job.
    forms::PageMaker m_makePages;
    // A print under way: the pages made again, the printer asked for, the pages sent.
    forms::ClickWork m_printing{this};
    forms::PreviewExports m_exports;
    // An export under way: the file asked for, then written.
    forms::ClickWork m_exporting{this};
};
