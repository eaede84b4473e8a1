/*
 * Times the stages of the report run on a plant. Every measure first builds an OpenWindow, which
 * connects the session, shows the report window and sets its loading-day filters, and only then
 * starts its clock. The measures differ in the stage they time: the queries alone, pagination over
 * rows read beforehand, the preview click, printing to a PDF, the preview's find bar and the xlsx
 * export. Modal dialogs are answered from inside their own event loops by ModalHook callbacks or
 * PrintDialogAnswer, and waitWhile runs events until a window or viewer flag clears. Timing.first
 * and last are seconds since that clock started.
 */
#include "RunMeasures.h"

#include "controls/DBLookupComboBox.h"
#include "controls/DateEdit.h"
#include "forms/Messages.h"
#include "forms/PreviewFindBar.h"
#include "forms/U_Preview7.h"
#include "module/core/LoadedModule.h"
#include "module/core/SessionEntries.h"
#include "reportengine/layout/Paginator.h"
#include "reportengine/output/PdfDevice.h"
#include "reportengine/viewer/PageViewer.h"
#include "reports/R14ColunasDetalhe.h"
#include "reports/R14ColunasLegenda.h"
#include "reports/R14Queries.h"
#include "reports/R14RunBinding.h"
#include "reports/U_RMapeamentoExpedicaoQuartosV8.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

// For example, 1500000000 elapsed nanoseconds give 1.5 seconds.
double seconds(const QElapsedTimer& clock) {
    return double(clock.nsecsElapsed()) / 1e9;
}

// Lets the event loop work until `busy` turns false, asleep between events as the ERP's own
// loop is (a loop that polls would take one of the two cores from the run it measures).
void waitWhile(const std::function<bool()>& busy) {
    // WaitForMoreEvents sleeps when nothing is pending, and busy is rechecked after each batch.
    // The flag must therefore change while an event is handled, or the loop keeps sleeping.
    while (busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Answers each print dialog once it is on screen, from the dialog's own event loop.
class PrintDialogAnswer : public QObject {
public:
    // The filter is installed on the whole application so it sees the Show event of any dialog,
    // including one created during a click.
    explicit PrintDialogAnswer(std::function<void(QPrintDialog&)> answer)
        : m_answer(std::move(answer)) {
        qApp->installEventFilter(this);
    }

protected:
    // The zero-delay timer defers the answer until the dialog's own exec loop runs, and naming the
    // dialog as context drops the call if the dialog is gone first. Returning false lets the Show
    // event still reach the dialog.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QPrintDialog*>(watched))
                QTimer::singleShot(0, dialog, [this, dialog] { m_answer(*dialog); });
        }
        return false;
    }

private:
    std::function<void(QPrintDialog&)> m_answer;
};

// The report window on the plant, as the ERP opens it, its filters set for the run.
class OpenWindow {
public:
    explicit OpenWindow(const RunCase& run) {
        // The session is connected before the window is created.
        boundary::connectSession(run.connectionText);
        window = std::make_unique<TF_RMapeamentoExpedicaoQuartosV8>();
        window->show();
        // Lets the events queued by show() run before the filters are set.
        QCoreApplication::processEvents();
        // The slaughter-date filter is turned off. The loading-day filter is turned on only when a
        // day is given, spanning 00:00 to 23:59:59 of that day.
        window->cbFiltrarDataAbate->setChecked(false);
        window->cbFiltrarDataCarregamento->setChecked(bool(run.loadingDay));
        if (run.loadingDay) {
            window->cxDtCarregamentoInicial->setDateTime(QDateTime(*run.loadingDay, QTime(0, 0)));
            window->cxDtCarregamentoFinal->setDateTime(
                QDateTime(*run.loadingDay, QTime(23, 59, 59)));
        }
    }

    // Clicks the button and waits for all the click does: the data read, the preview closed,
    // the print gone out.
    void click(forms::SpeedButton* button) {
        button->click();
        // click() returns only once BotaoClicado has cleared.
        waitWhile([this] { return window->BotaoClicado; });
    }

    boundary::LoadedModule module;
    // Keeps the message requests the run raises; measurePdf reads the last one when no file
    // appears.
    const forms::MessageHook messages;
    std::unique_ptr<TF_RMapeamentoExpedicaoQuartosV8> window;
};

// Previews the run and, once its pages are made, hands the preview to `use`.
void withMadePages(OpenWindow& opened, const std::function<void(TCF_Preview7&)>& use) {
    // The modal shown by the preview click is taken to be the preview window. use runs once
    // generation has stopped and while that modal is still open.
    const forms::ModalHook hook([&](QDialog& shown) {
        auto& preview = static_cast<TCF_Preview7&>(shown);
        waitWhile([&] { return preview.ppViewer1->isGenerating(); });
        use(preview);
    });
    opened.click(opened.window->B_Visualiza);
}

// The SISBOV of a quarter `fraction` of the way through the report.
QString sisbovAt(const OpenWindow& opened, double fraction) {
    const dbaccess::Table& rows = opened.window->cds_Relatorio.table();
    // The row index is truncated. For example, with 1001 rows and fraction 0.9 it reads row 900 of
    // column NUMERO_DIA.
    return rows.text(int((rows.rowCount() - 1) * fraction),
                     rows.columnIndex(QStringLiteral("NUMERO_DIA")));
}

// The filters of the run as the window binds them.
TFiltroMapeamento filters(const OpenWindow& opened, const RunCase& run) {
    TFiltroMapeamento filtro;
    // The line comes from the window's combo key. The dates are set only for a one-day run, as in
    // the window.
    filtro.IdLinhaProducao = opened.window->DBLookupComboBoxLinha->keyValue().toDouble();
    if (run.loadingDay)
        filtro.DataCarregamento = {QDateTime(*run.loadingDay, QTime(0, 0)),
                                   QDateTime(*run.loadingDay, QTime(23, 59, 59))};
    return filtro;
}

void openReportRows(dbaccess::Query& query, dbaccess::ClientDataSet& rows,
                    const TFiltroMapeamento& filtro) {
    // The SQL is set before the filters are bound, then the dataset is opened.
    query.setSql(R14Queries::Q_Relatorio());
    PrepararQRelatorio(query, filtro);
    rows.open();
}

void openLegendRows(dbaccess::Query& query, dbaccess::ClientDataSet& rows,
                    const TFiltroMapeamento& filtro) {
    query.setSql(R14Queries::Q_Legenda());
    PrepararQLegenda(query, filtro);
    rows.open();
}

} // namespace

// The clock starts only after the window and both datasets exist, so session and window set-up
// stay off the clock. last is cumulative: report rows, then legend rows.
Timing measureQuery(const RunCase& run) {
    OpenWindow opened(run);
    dbaccess::Connection& connection = opened.window->Q_Relatorio.connection();
    const TFiltroMapeamento filtro = filters(opened, run);
    dbaccess::Query query(connection);
    dbaccess::ClientDataSet rows(query);
    dbaccess::Query legendQuery(connection);
    dbaccess::ClientDataSet legend(legendQuery);
    QElapsedTimer clock;
    clock.start();
    openReportRows(query, rows, filtro);
    Timing timing;
    timing.first = seconds(clock);
    openLegendRows(legendQuery, legend, filtro);
    timing.last = seconds(clock);
    timing.rows = rows.recordCount();
    return timing;
}

Timing measureEngine(const RunCase& run, const QString& pdf) {
    OpenWindow opened(run);
    const TFiltroMapeamento filtro = filters(opened, run);
    dbaccess::Connection& connection = opened.window->Q_Relatorio.connection();
    dbaccess::Query query(connection);
    dbaccess::ClientDataSet rows(query);
    // Both datasets are filled before the clock starts.
    openReportRows(query, rows, filtro);
    dbaccess::Query legendQuery(connection);
    dbaccess::ClientDataSet legend(legendQuery);
    openLegendRows(legendQuery, legend, filtro);

    TppRelatorioMapeamento report;
    R14Relatorio::AjustarColunasDetalhe(report, TColunasOpcionais());
    R14Relatorio::AjustarColunasLegenda(report, true);
    report.DefinirLegenda(&legend);
    reportengine::PaginateOptions options;
    bool first = true;
    QElapsedTimer clock;
    Timing timing;
    // pageFinished is called for every page, and std::exchange makes only the first call record
    // its time.
    options.pageFinished = [&](const reportengine::Document&, int) {
        if (std::exchange(first, false))
            timing.first = seconds(clock);
    };
    clock.start();
    const reportengine::Document pages = reportengine::paginate(report.ppRelatorio, rows, options);
    // With an empty pdf no file is written, and last marks the end of pagination.
    if (!pdf.isEmpty() &&
        reportengine::PdfDevice(pdf).draw(pages) != reportengine::OutputResult::Done)
        throw std::runtime_error("the PDF could not be written");
    timing.last = seconds(clock);
    timing.rows = rows.recordCount();
    timing.pages = pages.pageCount();
    return timing;
}

Timing measurePreview(const RunCase& run) {
    OpenWindow opened(run);
    QElapsedTimer clock;
    Timing timing;
    const forms::ModalHook hook([&](QDialog& shown) {
        auto& preview = static_cast<TCF_Preview7&>(shown);
        reportengine::PageViewer& viewer = *preview.ppViewer1;
        // The wait also ends when generation finishes with no page. That case reaches the pages
        // check below and throws.
        waitWhile([&] { return viewer.pageCount() == 0 && viewer.isGenerating(); });
        timing.first = seconds(clock);
        waitWhile([&] { return viewer.isGenerating(); });
        timing.last = seconds(clock);
        timing.pages = viewer.pageCount();
    });
    clock.start();
    // The clock runs from before the click, and click() returns after the preview has been closed.
    opened.click(opened.window->B_Visualiza);
    timing.rows = opened.window->cds_Relatorio.recordCount();
    if (timing.pages == 0)
        throw std::runtime_error("the preview showed no page");
    return timing;
}

Timing measurePdf(const RunCase& run, const QString& pdf) {
    // The print dialog would ask whether to replace a file left by an earlier run.
    QFile::remove(pdf);
    OpenWindow opened(run);
    QElapsedTimer clock;
    // The printer's dialog answered the moment it shows, as the user who prints to a file: the
    // file entry of the printer list (its last), the file's name, OK.
    const PrintDialogAnswer answer([&pdf](QPrintDialog& dialog) {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        // Picks the last entry of the printer list.
        printers->setCurrentIndex(printers->count() - 1);
        dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(pdf);
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    clock.start();
    // click() waits until the print has finished.
    opened.click(opened.window->B_Imprime);
    Timing timing;
    timing.first = timing.last = seconds(clock);
    timing.rows = opened.window->cds_Relatorio.recordCount();
    // When no file appears, the error adds the text of the last message the window raised, if
    // there was one.
    if (!QFile::exists(pdf))
        throw std::runtime_error(
            "no PDF was written" +
            (opened.messages.requests().empty()
                 ? std::string()
                 : ": " + opened.messages.requests().back().text.toStdString()));
    return timing;
}

Timing measureFind(const RunCase& run) {
    OpenWindow opened(run);
    Timing timing;
    withMadePages(opened, [&](TCF_Preview7& preview) {
        timing.pages = preview.ppViewer1->pageCount();
        preview.B_LocalizaClick();
        QLineEdit* text = preview.PanelLocalizar->findText();
        // The SISBOV at 0.9 of the report is timed into first, and the one at 0.6 into last.
        for (const auto& [fraction, measured] :
             {std::pair{0.9, &timing.first}, std::pair{0.6, &timing.last}}) {
            const QString sisbov = sisbovAt(opened, fraction);
            QElapsedTimer clock;
            // Only setText is timed, so the search runs inside the text change for the time to
            // count.
            clock.start();
            text->setText(sisbov);
            *measured = seconds(clock);
            if (preview.PanelLocalizar->search().count() == 0)
                throw std::runtime_error("the SISBOV was not found");
        }
        // Goes to stderr so stdout keeps only the result line. The index size is divided by 1 <<
        // 20 bytes per MiB.
        std::fprintf(stderr, "folded page texts: %.1f MiB\n",
                     double(preview.PanelLocalizar->search().index().size()) / (1 << 20));
    });
    timing.rows = opened.window->cds_Relatorio.recordCount();
    return timing;
}

Timing measureXlsx(const RunCase& run, const QString& xlsx) {
    // An earlier file is removed so that the existence check at the end reflects this run only.
    QFile::remove(xlsx);
    OpenWindow opened(run);
    Timing timing;
    withMadePages(opened, [&](TCF_Preview7& preview) {
        timing.pages = preview.ppViewer1->pageCount();
        QElapsedTimer clock;
        const forms::ModalHook chooser([&](QDialog& shown) {
            auto& dialog = static_cast<QFileDialog&>(shown);
            dialog.selectFile(xlsx);
            // The clock starts as the dialog is accepted, so time spent in the dialog is not
            // counted.
            clock.start();
            shown.accept();
        });
        preview.B_ExportaClick();
        for (QAction* item : preview.PopupExporta->actions()) {
            // The menu entry is matched by its visible text; if no entry matches, nothing is
            // triggered and no file appears.
            if (item->text() == QStringLiteral("Planilha Excel (.xlsx)"))
                item->trigger();
        }
        waitWhile([&] { return preview.isExporting(); });
        timing.first = timing.last = seconds(clock);
    });
    timing.rows = opened.window->cds_Relatorio.recordCount();
    if (!QFile::exists(xlsx))
        throw std::runtime_error("no workbook was written");
    return timing;
}
