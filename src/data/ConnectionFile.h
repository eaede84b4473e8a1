#pragma once

#include <QString>

namespace data {

// The connection-parameter text kept in a file, as the tools read it: a regular file of at
// most 64 KiB, so that a device or a pipe named by mistake never hangs a tool or fills its
// memory. Throws std::runtime_error saying what is wrong with the file.
QString readConnectionFile(const QString& path);

} // namespace data
