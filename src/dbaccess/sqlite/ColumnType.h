#pragma once

#include "Catalog.h"

#include <QByteArrayView>
#include <QStringView>
#include <optional>

namespace dbaccess::sqlite {

// The field type of a column declared with an Oracle type ("NUMBER(12,3)", "VARCHAR2(60)",
// "DATE", "BLOB"), after the connection's data-type map: decimals read as floats, whole
// numbers of up to 8 digits as integers, wider or unconstrained numbers as floats, dates as
// date-times. SQLite's own INTEGER, REAL and TEXT read as integer, float and text.
// Nullopt when the declaration names no type we know.
std::optional<CatalogColumn> columnTypeFromDeclaration(QStringView declared);

// The field type of a computed column, from the SQLite values it holds: numbers read as
// floats, blobs as blobs, text as text unless every value is a stored date
// ("YYYY-MM-DD HH:MM:SS"); a column of nulls only is text.
class ColumnTypeGuess {
public:
    // The values as read from SQLite; nulls tell nothing. Each distinct text needs to be
    // added once only.
    void addNumber() { m_numbers = true; }
    void addText(QByteArrayView utf8);
    void addBlob() { m_blobs = true; }
    DataType type() const;

private:
    bool m_numbers = false;
    bool m_texts = false;
    bool m_nonDateTexts = false;
    bool m_blobs = false;
};

} // namespace dbaccess::sqlite
