/*
 * Writes a PDF object by object into a buffer that is flushed to the file in 256 KiB steps,
 * recording each object's byte offset so finish can write the cross-reference table and trailer.
 * Object numbers are taken from reserve before their objects are written, in any order; number 0
 * is the free head of the table.
 */
#include "PdfFile.h"

#include <algorithm>

namespace reportengine::pdf {

namespace {

// 1 << 18 bytes is 256 KiB.
constexpr qsizetype FlushSize = 1 << 18;

} // namespace

PdfFile::PdfFile(const QString& path) : m_file(path), m_offsets{0} {
    // A failed open only clears m_ok: writing carries on into the buffer and finish returns false.
    m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The binary comment tells file transfers that the file is not text.
    append("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

PdfFile::~PdfFile() = default;

int PdfFile::reserve() {
    // -1 marks a number reserved but not yet written.
    m_offsets.push_back(-1);
    return int(m_offsets.size() - 1);
}

void PdfFile::startObject(int number) {
    // at() throws for a number that was never reserved.
    m_offsets.at(number) = m_offset;
    append(QByteArray::number(number) + " 0 obj\n");
}

void PdfFile::writeObject(int number, const QByteArray& body) {
    startObject(number);
    append(body);
    append("\nendobj\n");
}

void PdfFile::writeStream(int number, const QByteArray& dictionary, const QByteArray& data) {
    startObject(number);
    // The Length counts the data alone, not the newline before endstream.
    append("<<" + dictionary + "/Length " + QByteArray::number(data.size()) + ">>\nstream\n");
    append(data);
    append("\nendstream\nendobj\n");
}

void PdfFile::append(const QByteArray& bytes) {
    m_buffer += bytes;
    m_offset += bytes.size();
    if (m_buffer.size() >= FlushSize)
        flush();
}

void PdfFile::flush() {
    // After one failed write no later write is tried.
    if (m_ok && m_file.write(m_buffer) != m_buffer.size())
        m_ok = false;
    m_buffer.clear();
}

bool PdfFile::finish(int catalog, int info) {
    // Every reserved object must have been written; a missing one still gets an entry, with offset
    // 0, but the result is false.
    const bool complete = std::none_of(m_offsets.begin() + 1, m_offsets.end(),
                                       [](qint64 offset) { return offset < 0; });
    // startxref points here, where "xref" begins.
    const qint64 table = m_offset;
    QByteArray tail =
        "xref\n0 " + QByteArray::number(qsizetype(m_offsets.size())) + "\n0000000000 65535 f \n";
    for (std::size_t number = 1; number < m_offsets.size(); ++number)
        tail += QByteArray::number(qMax<qint64>(0, m_offsets[number])).rightJustified(10, '0') +
                " 00000 n \n";
    tail += "trailer\n<</Size " + QByteArray::number(qsizetype(m_offsets.size())) + "/Root " +
            QByteArray::number(catalog) + " 0 R/Info " + QByteArray::number(info) +
            " 0 R>>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    append(tail);
    flush();
    m_file.close();
    return m_ok && complete && m_file.error() == QFileDevice::NoError;
}

} // namespace reportengine::pdf
