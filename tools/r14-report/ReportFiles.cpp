#include "ReportFiles.h"

#include "dbaccess/CellText.h"
#include "dbaccess/DataSet.h"
#include "reportengine/output/FileInWriting.h"
#include "reportengine/output/PdfDevice.h"
#include "reportengine/page/PageDump.h"
#include "reportengine/render/RasterDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr int pngDotsPerInch = 150;

// The file could be made but not written to its end; the system says no more than that.
const QString unfinished =
    QStringLiteral("a gravação não terminou (disco cheio?); libere espaço ou escolha outra pasta");

[[noreturn]] void cannotWrite(const QString& path, const QString& why) {
    throw std::runtime_error(
        QStringLiteral("não foi possível gravar \"%1\": %2").arg(path, why).toStdString());
}

// A file being written beside its final name, put in place once whole; what cannot be written
// there is refused with the reason.
class FileInWriting {
public:
    explicit FileInWriting(const QString& path) : m_path(path), m_file(path) {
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

void writeText(const QString& path, const QByteArray& bytes) {
    FileInWriting file(path);
    QFile out(file.temporaryPath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush())
        cannotWrite(path, unfinished);
    out.close();
    file.putInPlace();
}

QString pagePath(const QString& path, int page) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString base = suffix.isEmpty()
                             ? info.filePath()
                             : info.path() + QLatin1Char('/') + info.completeBaseName();
    return base + QStringLiteral("-%1").arg(page) +
           (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QString csvField(QString text) {
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

void writePdf(const reportengine::Document& document, const QString& path) {
    FileInWriting file(path);
    if (reportengine::PdfDevice(file.temporaryPath()).draw(document) !=
        reportengine::OutputResult::Done)
        cannotWrite(path, unfinished);
    file.putInPlace();
}

void writePngPages(const reportengine::Document& document, const QString& path) {
    reportengine::RasterDevice raster(document, pngDotsPerInch);
    std::vector<std::unique_ptr<FileInWriting>> pages;
    for (int index = 0; index < document.pageCount(); ++index) {
        const QString target = pagePath(path, index + 1);
        auto file = std::make_unique<FileInWriting>(target);
        QImageWriter writer(file->temporaryPath(), "png");
        if (!writer.write(raster.draw(document.page(index))))
            cannotWrite(target, unfinished);
        pages.push_back(std::move(file));
    }
    // Every page made: only now do they take their names.
    for (const auto& page : pages)
        page->putInPlace();
}

void writeDump(const reportengine::Document& document, const QString& path) {
    writeText(path, reportengine::dumpDocument(document).join(QLatin1Char('\n')).toUtf8() + '\n');
}

void writeCsv(dbaccess::DataSet& rows, const QString& path) {
    const QLocale decimalComma(QLocale::Portuguese, QLocale::Brazil);
    const dbaccess::Table& table = rows.table();
    QStringList lines;
    QStringList header;
    for (const QString& name : rows.fieldNames())
        header << csvField(name);
    lines << header.join(QLatin1Char(';'));
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < table.columnCount(); ++column)
            fields << csvField(dbaccess::cellText(table, row, column, decimalComma));
        lines << fields.join(QLatin1Char(';'));
    }
    writeText(path, QByteArrayLiteral("\xEF\xBB\xBF") +
                        lines.join(QStringLiteral("\r\n")).toUtf8() + "\r\n");
}
