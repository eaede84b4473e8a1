#include "ReportFiles.h"

#include "InputFiles.h"
#include "PageNames.h"

#include "dbaccess/CellText.h"
#include "dbaccess/DataSet.h"
#include "reportengine/output/FileInWriting.h"
#include "reportengine/output/PdfDevice.h"
#include "reportengine/page/PageDump.h"
#include "reportengine/render/RasterDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int pngDotsPerInch = 150;
// Qt's PNG writer takes a compression of 0 to 100 for zlib's levels 0 to 9: this is level 1.
constexpr int pngFastestCompression = 11;
constexpr int pngThreadsAtMost = 4;

// The file could be made but not written to its end; the system says no more than that.
const QString unfinished =
    QStringLiteral("a gravação não terminou (disco cheio?); libere espaço ou escolha outra pasta");

[[noreturn]] void cannotWrite(const QString& path, const QString& why) {
    throw std::runtime_error(
        QStringLiteral("não foi possível gravar \"%1\": %2").arg(path, why).toStdString());
}

const QString& notAnInput(const QString& path, const InputFiles& inputs) {
    inputs.refuseAsOutput(path);
    return path;
}

// A file being written beside its final name, put in place once whole; a name that is one of
// the run's inputs is refused before anything is made, what cannot be written there with the
// reason.
class FileInWriting {
public:
    FileInWriting(const QString& path, const InputFiles& inputs)
        : m_path(notAnInput(path, inputs)), m_file(m_path) {
        if (!m_file.failure().isEmpty())
            cannotWrite(m_path, m_file.failure());
    }

    QString temporaryPath() const { return m_file.temporaryPath(); }

    void putInPlace() {
        if (!m_file.putInPlace())
            cannotWrite(m_path, m_file.failure());
    }

private:
    QString m_path;
    reportengine::FileInWriting m_file;
};

// A text file written piece by piece as `write` hands the pieces over: a month of the report
// is hundreds of megabytes of text, never held whole.
void writeText(const QString& path, const InputFiles& inputs,
               const std::function<void(const std::function<void(const QByteArray&)>&)>& write) {
    FileInWriting file(path, inputs);
    QFile out(file.temporaryPath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        cannotWrite(path, unfinished);
    write([&](const QByteArray& piece) {
        if (out.write(piece) != piece.size())
            cannotWrite(path, unfinished);
    });
    if (!out.flush())
        cannotWrite(path, unfinished);
    out.close();
    file.putInPlace();
}

// The pages an earlier run of that name wrote beyond this run's last one would sit beside its
// pages as if they were the same report's. Only regular files are taken away.
void removePagesAfter(const PageNames& names, int lastPage) {
    for (const auto& [number, page] : names.existing()) {
        const QFileInfo file(page);
        if (number <= lastPage || file.isSymLink() || !file.isFile())
            continue;
        QFile earlier(page);
        if (!earlier.remove())
            throw std::runtime_error(
                QStringLiteral("as páginas novas foram gravadas, mas a página \"%1\" de uma "
                               "gravação anterior não pôde ser apagada (%2); apague-a à mão")
                    .arg(page, earlier.errorString())
                    .toStdString());
    }
}

QString csvField(QString text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

void writePdf(const reportengine::Document& document, const QString& path,
              const InputFiles& inputs) {
    FileInWriting file(path, inputs);
    if (reportengine::PdfDevice(file.temporaryPath()).draw(document) !=
        reportengine::OutputResult::Done)
        cannotWrite(path, unfinished);
    file.putInPlace();
}

// Compressing a page's picture is nearly all its cost: the fastest level makes files no larger
// than the default one for these pages of text and rules, in half the time, and the pages are
// made on every core.
void writePngPages(const reportengine::Document& document, const QString& path,
                   const InputFiles& inputs) {
    const PageNames names(path);
    std::vector<std::unique_ptr<FileInWriting>> pages;
    for (int index = 0; index < document.pageCount(); ++index)
        pages.push_back(std::make_unique<FileInWriting>(names.page(index + 1), inputs));
    std::atomic<int> next = 0;
    std::atomic<int> failed = -1; // a page that could not be written
    const auto makePages = [&] {
        reportengine::RasterDevice raster(document, pngDotsPerInch);
        for (int index = next++; index < document.pageCount() && failed < 0; index = next++) {
            QImage picture = raster.draw(document.page(index));
            // The paper is opaque: three channels, not four.
            picture.convertTo(QImage::Format_RGB32);
            QImageWriter writer(pages[index]->temporaryPath(), "png");
            writer.setCompression(pngFastestCompression);
            if (!writer.write(picture)) {
                int none = -1;
                failed.compare_exchange_strong(none, index);
            }
        }
    };
    std::vector<std::thread> helpers;
    for (int helper = 1; helper < std::min(QThread::idealThreadCount(), pngThreadsAtMost); ++helper)
        helpers.emplace_back(makePages);
    makePages();
    for (std::thread& helper : helpers)
        helper.join();
    if (failed >= 0)
        cannotWrite(names.page(failed + 1), unfinished);
    // Every page made: only now do they take their names.
    for (const auto& page : pages)
        page->putInPlace();
    removePagesAfter(names, document.pageCount());
}

void writeDump(const reportengine::Document& document, const QString& path,
               const InputFiles& inputs) {
    writeText(path, inputs, [&](const auto& write) {
        for (int page = 0; page < document.pageCount(); ++page) {
            const QStringList lines = reportengine::dumpPage(document, page);
            if (!lines.isEmpty())
                write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        }
    });
}

void writeCsv(dbaccess::DataSet& rows, const QString& path, const InputFiles& inputs) {
    const QLocale decimalComma(QLocale::Portuguese, QLocale::Brazil);
    const dbaccess::Table& table = rows.table();
    const auto line = [](const QStringList& fields) {
        return fields.join(QLatin1Char(';')).toUtf8() + "\r\n";
    };
    writeText(path, inputs, [&](const auto& write) {
        QStringList header;
        for (const QString& name : rows.fieldNames())
            header << csvField(name);
        write(QByteArrayLiteral("\xEF\xBB\xBF") + line(header));
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList fields;
            for (int column = 0; column < table.columnCount(); ++column)
                fields << csvField(dbaccess::cellText(table, row, column, decimalComma));
            write(line(fields));
        }
    });
}

void writeXlsx(const forms::ExportWriting& writing, const QString& path, const InputFiles& inputs) {
    FileInWriting file(path, inputs);
    const std::atomic<bool> never = false;
    try {
        writing(
            file.temporaryPath(), [](const QString&) {}, never);
    } catch (const std::runtime_error& failure) {
        cannotWrite(path, QString::fromUtf8(failure.what()));
    }
    file.putInPlace();
}
