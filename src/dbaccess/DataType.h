#pragma once

namespace dbaccess {

// Types of parameters and fields. Values travel as QVariant: Integer as qint64,
// Float as double, Text as QString, Date and DateTime as QDateTime, Blob as QByteArray.
enum class DataType { Unknown, Integer, Float, Text, Date, DateTime, Blob };

const char* dataTypeName(DataType type);

} // namespace dbaccess
