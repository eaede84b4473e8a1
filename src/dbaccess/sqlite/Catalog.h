#pragma once

#include "dbaccess/DataType.h"

#include <QString>
#include <optional>

namespace dbaccess::sqlite {

struct CatalogColumn {
    DataType type = DataType::Unknown;
    int size = 0;
};

// The columns of the tables of one database, as the statement translation needs them to
// apply Oracle's implicit conversions. Names are upper case ("ZELTA_PCP.FAMILIA", "ATIVO").
class Catalog {
public:
    virtual ~Catalog() = default;
    virtual bool hasTable(const QString& table) const = 0;
    virtual std::optional<CatalogColumn> column(const QString& table,
                                                const QString& column) const = 0;
};

} // namespace dbaccess::sqlite
