/*
 * Maps each DataType to a lowercase name. Unknown, and any value outside the listed cases, falls
 * through to "unknown".
 */
#include "DataType.h"

namespace dbaccess {

const char* dataTypeName(DataType type) {
    switch (type) {
    case DataType::Integer:
        return "integer";
    case DataType::Float:
        return "float";
    case DataType::Text:
        return "text";
    case DataType::Date:
        return "date";
    case DataType::DateTime:
        return "datetime";
    case DataType::Blob:
        return "blob";
    case DataType::Unknown:
        break;
    }
    return "unknown";
}

} // namespace dbaccess
