// The connection-parameter text the host hands over: any text is read into a connection's
// settings. The input is a key, a NUL byte and the text.

#include "FuzzInput.h"
#include "data/ConnectionParams.h"
#include "data/ConnectionText.h"
#include "dbaccess/Connection.h"
#include "dbaccess/DbError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    const qsizetype split = input.indexOf('\0');
    const QString key = fuzz::text(split < 0 ? QByteArray() : input.left(split));
    const QString text = fuzz::text(split < 0 ? input : input.mid(split + 1));
    data::ConnectionText(text).value(key);
    dbaccess::Connection connection;
    try {
        data::applyConnectionText(connection, text);
    } catch (const dbaccess::DbError&) {
        // A text that is no connection text is refused: that is its answer, not a fault.
    }
    return 0;
}
