#include "PreviewGeneration.h"

#include "OwnerThreadCall.h"
#include "PageViewer.h"

#include <QPointer>
#include <exception>

namespace reportengine {

PreviewGeneration::PreviewGeneration(PageViewer* viewer) : QObject(viewer), m_viewer(viewer) {
    // The viewer may outlive this object: it holds a guarded pointer, not `this`.
    viewer->setRegenerateHandler([generation = QPointer<PreviewGeneration>(this)] {
        if (generation && generation->m_generate)
            generation->start(generation->m_generate);
    });
}

PreviewGeneration::~PreviewGeneration() {
    stopWorker();
}

void PreviewGeneration::stopWorker() {
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
}

void PreviewGeneration::start(Generate generate) {
    stopWorker();
    m_generate = generate;
    m_cancel = false;
    m_running = true;
    const int run = ++m_run;
    m_shown = std::make_shared<Document>();
    m_viewer->showDocument(m_shown, false);

    PaginateOptions options;
    options.cancel = &m_cancel;
    options.pageFinished = [this, run](const Document& document, int pageIndex) {
        pageFinished(run, document, pageIndex);
    };
    options.eventRunner = [this](const std::function<void()>& event) {
        callOnOwnerThread(this, event, m_cancel);
    };
    m_worker = std::thread([this, run, options, generate = std::move(generate)] {
        std::shared_ptr<const Document> document;
        QString error;
        try {
            document = std::make_shared<const Document>(generate(options));
        } catch (const OwnerCallAbandoned&) {
            // Stopped while an event waited for this object's thread: ends as cancelled.
        } catch (const std::exception& failure) {
            error = QString::fromUtf8(failure.what());
        } catch (...) {
            error = QStringLiteral("Erro desconhecido ao gerar o relatório.");
        }
        const bool cancelled = m_cancel;
        QMetaObject::invokeMethod(
            this, [=, this] { complete(run, document, cancelled, error); }, Qt::QueuedConnection);
    });
}

void PreviewGeneration::cancel() {
    m_cancel = true;
}

// On the worker: the finished page is shared with the viewer's thread, which shows it from
// a document of its own, since the paginator goes on growing its document.
void PreviewGeneration::pageFinished(int run, const Document& document, int pageIndex) {
    QMetaObject::invokeMethod(
        this,
        [this, run, page = document.pages.at(pageIndex), fonts = document.fonts,
         width = document.pageWidth, height = document.pageHeight, name = document.name]() mutable {
            if (run != m_run)
                return;
            m_shown->fonts = std::move(fonts);
            m_shown->pageWidth = width;
            m_shown->pageHeight = height;
            m_shown->name = name;
            m_shown->pages.push_back(std::move(page));
            m_viewer->pagesAdded();
        },
        Qt::QueuedConnection);
}

void PreviewGeneration::complete(int run, std::shared_ptr<const Document> document, bool cancelled,
                                 const QString& error) {
    if (run != m_run)
        return;
    if (m_worker.joinable())
        m_worker.join();
    m_running = false;
    // The final document has the page counts filled in; a stop keeps the pages already shown,
    // but a failure drops them: they are part of a report that could not be made whole (its
    // totals missing, say), never to be printed as if it were.
    if (!error.isEmpty())
        document = std::make_shared<const Document>();
    m_viewer->generationFinished(document);
    m_shown.reset();
    if (!error.isEmpty())
        emit failed(error);
    emit finished(cancelled);
}

} // namespace reportengine
