/*
 * Turns a dataset into tab-separated text: resultText writes the column names, then walks every
 * row from the first, and cellText renders each field by its type, with escaped keeping free text
 * on one line.
 */
#include "ResultText.h"

#include "dbaccess/DataSet.h"
#include "dbaccess/DateText.h"

#include <QStringList>

namespace {

// The backslash is doubled first, so the backslashes that the later replacements add are not
// doubled again.
QString escaped(QString text) {
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\r', QStringLiteral("\\r"));
}

QString cellText(const dbaccess::Field& field) {
    if (field.isNull())
        return QStringLiteral("\\N");
    switch (field.dataType()) {
    case dbaccess::DataType::Date:
    case dbaccess::DataType::DateTime:
        return dbaccess::toDbDateText(field.asDateTime());
    case dbaccess::DataType::Blob:
        // A blob is written as \x and the lowercase hex of its bytes; an empty blob is just \x.
        return QString::fromLatin1("\\x" + field.value().toByteArray().toHex());
    default:
        return escaped(field.asString());
    }
}

} // namespace

QString resultText(dbaccess::DataSet& dataSet) {
    QString text = dataSet.fieldNames().join(u'\t') + u'\n';
    for (dataSet.first(); !dataSet.eof(); dataSet.next()) {
        QStringList cells;
        for (int column = 0; column < dataSet.fieldCount(); ++column)
            cells << cellText(dataSet.field(column));
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}
