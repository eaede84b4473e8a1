#pragma once

#include <QByteArray>
#include <memory>

namespace reportengine::pdf {

// zlib's deflate for the streams of a PDF (FlateDecode), one compressor kept for a whole
// file: setting one up for each page would cost more than compressing the page.
class Deflater {
public:
    explicit Deflater(int level);
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    QByteArray deflate(const QByteArray& data);

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
};

} // namespace reportengine::pdf
