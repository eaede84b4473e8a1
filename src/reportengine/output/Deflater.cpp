/*
 * Keeps one zlib deflate stream that is reset and reused on each call, so the compressor is set up
 * only once per Deflater; each call still returns a complete zlib stream of its own.
 */
#include "Deflater.h"

#include <stdexcept>
#include <zlib.h>

namespace reportengine::pdf {

struct Deflater::Stream {
    z_stream zlib{};
};

Deflater::Deflater(int level) : m_stream(std::make_unique<Stream>()) {
    // Any failure, including a level outside zlib's range, surfaces as std::bad_alloc.
    if (deflateInit(&m_stream->zlib, level) != Z_OK)
        throw std::bad_alloc();
}

Deflater::~Deflater() {
    deflateEnd(&m_stream->zlib);
}

QByteArray Deflater::deflate(const QByteArray& data) {
    z_stream& zlib = m_stream->zlib;
    // Resetting first makes each output an independent stream with nothing carried over from the
    // last call.
    deflateReset(&zlib);
    // deflateBound is the worst case for this input size, so the buffer can always hold the
    // finished stream.
    QByteArray out(qsizetype(deflateBound(&zlib, uLong(data.size()))), Qt::Uninitialized);
    zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    zlib.avail_in = uInt(data.size());
    zlib.next_out = reinterpret_cast<Bytef*>(out.data());
    zlib.avail_out = uInt(out.size());
    // The bound holds the whole output, so one call finishes the stream.
    if (::deflate(&zlib, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate did not finish a stream within its bound");
    // total_out counts from the reset, so it is exactly this stream's length.
    out.truncate(qsizetype(zlib.total_out));
    return out;
}

} // namespace reportengine::pdf
