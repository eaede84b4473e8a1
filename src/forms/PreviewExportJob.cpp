/*
 * Runs a report export as a coroutine task. It asks for the file in a non-native save dialog,
 * awaited without blocking, then opens a FileInWriting for the chosen path. The export's prepare
 * reads the window on this thread, and awaited BackgroundWork writes the temporary file. Only
 * after that is the file put in place.
 */
#include "PreviewExportJob.h"

#include "BackgroundWork.h"
#include "Messages.h"
#include "ModalShow.h"
#include "Task.h"
#include "reportengine/output/FileInWriting.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>
#include <stdexcept>

namespace forms {

namespace {

QString cannotWrite(const QString& path, const QString& why) {
    return QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), why);
}

} // namespace

// kind and suggestedName are taken by value, so their copies live in the coroutine frame across
// both suspensions.
Task exportReport(QWidget* window, PreviewExport kind, QString suggestedName) {
    QFileDialog chooser(window, QStringLiteral("Exportar o relatório"), suggestedName, kind.filter);
    chooser.setObjectName(QStringLiteral("DlgExporta"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix(kind.suffix);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    // Nothing but the dialog in the awaited expression: GCC 12 destroys its temporaries twice.
    const int answer = co_await showModal(chooser);
    const QStringList chosen = chooser.selectedFiles();
    if (answer != QDialog::Accepted || chosen.isEmpty())
        co_return;
    const QString path = chosen.constFirst();

    reportengine::FileInWriting file(path);
    if (!file.failure().isEmpty()) {
        showError(window, cannotWrite(path, file.failure()));
        co_return;
    }
    const ExportWriting writing = kind.prepare();
    // stop lives in the frame: the cancel callback sets it and the writing reads it through a
    // reference for as long as the work is awaited.
    std::atomic<bool> stop = false;
    const QString temporary = file.temporaryPath();
    BackgroundWork work(
        window, QStringLiteral("Exportando o relatório..."),
        [&](const ProgressText& say) { writing(temporary, say, stop); }, [&stop] { stop = true; });
    try {
        co_await work;
    } catch (const std::runtime_error& failure) {
        showError(window, cannotWrite(path, QString::fromUtf8(failure.what())));
        co_return;
    }
    // When the file cannot take its name, the reason comes from the FileInWriting itself.
    if (!file.putInPlace())
        showError(window, cannotWrite(path, file.failure()));
}

} // namespace forms
