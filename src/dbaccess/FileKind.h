#pragma once

#include <QString>
#include <optional>

namespace dbaccess {

// What stands at a path that names something other than a regular file, in the words of a
// message: "é uma pasta", "é um dispositivo", "é um pipe (FIFO)", "é um socket". Nothing
// when the path is a regular file (symbolic links followed) or does not exist.
std::optional<QString> notARegularFile(const QString& path);

} // namespace dbaccess
