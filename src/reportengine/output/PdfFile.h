#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <vector>

namespace reportengine::pdf {

// A PDF file written front to back: objects are numbered when first needed, written once
// each wherever the writer is, and the cross-reference table that closes the file says where
// every one of them starts. Nothing of a page is kept once written, so a month of pages
// takes no more memory than one.
class PdfFile {
public:
    explicit PdfFile(const QString& path);
    ~PdfFile();
    PdfFile(const PdfFile&) = delete;
    PdfFile& operator=(const PdfFile&) = delete;

    // False once the file could not be created or a write failed.
    bool ok() const { return m_ok; }

    // A number for an object written later.
    int reserve();
    void writeObject(int number, const QByteArray& body);
    // A stream object; `dictionary` holds its entries but /Length, which is added.
    void writeStream(int number, const QByteArray& dictionary, const QByteArray& data);

    // The cross-reference table and the trailer naming the catalog and the document's
    // information; then the file is closed. False when anything could not be written or an
    // object reserved was never written.
    bool finish(int catalog, int info);

private:
    void startObject(int number);
    void append(const QByteArray& bytes);
    void flush();

    QFile m_file;
    QByteArray m_buffer;
    qint64 m_offset = 0;
    std::vector<qint64> m_offsets; // per object number; -1 while unwritten
    bool m_ok = true;
};

} // namespace reportengine::pdf
