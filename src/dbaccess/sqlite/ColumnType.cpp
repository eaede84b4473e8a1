/*
 * Maps declared column types and the values SQLite holds to the layer's field types.
 * columnTypeFromDeclaration matches one declaration against a single pattern to get a type name, a
 * precision or size, and a scale. It then picks the type from fixed lists of names, sending the
 * number names through numberColumn. ColumnTypeGuess collects flags from values fed to it one at a
 * time and turns them into a type only in type().
 */
#include "ColumnType.h"

#include "OracleDates.h"

#include <QRegularExpression>
#include <QStringList>

namespace dbaccess::sqlite {

namespace {

// Oracle keeps whole numbers of up to 8 digits in 32 bits; wider ones stay decimal, which
// this layer reads as floats.
constexpr int widestIntegerPrecision = 8;

// NUMBER(8) and NUMBER(5,-2) give integers. NUMBER(9), NUMBER(5,2), NUMBER(*,0) and a bare NUMBER
// give floats, since an empty or starred precision counts as wide.
CatalogColumn numberColumn(const QString& precision, const QString& scale) {
    const bool whole = scale.isEmpty() || scale.toInt() <= 0;
    const bool narrow = !precision.isEmpty() && precision != QLatin1String("*") &&
                        precision.toInt() <= widestIntegerPrecision;
    return {whole && narrow ? DataType::Integer : DataType::Float, 0};
}

} // namespace

std::optional<CatalogColumn> columnTypeFromDeclaration(QStringView declared) {
    // Accepts a name, optionally followed by one space and PRECISION, then optional parentheses.
    // These hold digits or *, an optional BYTE or CHAR, and an optional signed scale: "VARCHAR2(60
    // CHAR)" gives name VARCHAR2 and precision 60.
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*([A-Z_][A-Z0-9_]*(?: PRECISION)?)\s*)"
                       R"((?:\(\s*(\d+|\*)\s*(?:BYTE|CHAR)?\s*(?:,\s*(-?\d+)\s*)?\))?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(declared.toString());
    if (!match.hasMatch())
        return std::nullopt;
    const QString name = match.captured(1).toUpper();
    const QString precision = match.captured(2);
    const QString scale = match.captured(3);

    static const QStringList numbers{"NUMBER", "NUMERIC", "DECIMAL"};
    // SQLite's own integer declarations read as integers, as the ODBC driver reads them.
    static const QStringList integers{"INTEGER", "INT", "SMALLINT", "BIGINT"};
    static const QStringList floats{"FLOAT", "REAL", "DOUBLE", "DOUBLE PRECISION", "BINARY_DOUBLE"};
    static const QStringList sizedTexts{"VARCHAR2", "VARCHAR", "NVARCHAR2", "CHAR", "NCHAR"};
    static const QStringList texts{"TEXT", "CLOB", "NCLOB", "LONG"};
    static const QStringList dates{"DATE", "DATETIME", "TIMESTAMP"};

    if (numbers.contains(name))
        return numberColumn(precision, scale);
    if (integers.contains(name))
        return CatalogColumn{DataType::Integer, 0};
    if (floats.contains(name))
        return CatalogColumn{DataType::Float, 0};
    // Without a length, as in a plain VARCHAR2, the empty precision gives size 0.
    if (sizedTexts.contains(name))
        return CatalogColumn{DataType::Text, precision.toInt()};
    if (texts.contains(name))
        return CatalogColumn{DataType::Text, 0};
    if (dates.contains(name))
        return CatalogColumn{DataType::DateTime, 0};
    if (name == QLatin1String("BLOB"))
        return CatalogColumn{DataType::Blob, 0};
    return std::nullopt;
}

void ColumnTypeGuess::addText(QByteArrayView utf8) {
    m_texts = true;
    // Once one text fails to parse as a date, the column can no longer be a date, so later texts
    // skip the parse.
    if (!m_nonDateTexts && !parseDbDateUtf8(utf8))
        m_nonDateTexts = true;
}

DataType ColumnTypeGuess::type() const {
    // A blob outweighs every other value seen.
    if (m_blobs)
        return DataType::Blob;
    // A number among the texts makes the column text even when every text is a date.
    if (m_texts)
        return m_nonDateTexts || m_numbers ? DataType::Text : DataType::DateTime;
    return m_numbers ? DataType::Float : DataType::Text;
}

} // namespace dbaccess::sqlite
