/*
 * Parses an ODBC connection string into upper-cased keys and their values, then fills
 * ConnectAttributes from them, falling back to the data source's odbc.ini entry for settings the
 * string leaves empty. pairsOf walks the text pair by pair: it finds the '=', takes the key before
 * it, and lets valueAt read the value and move the index to the next pair. connectAttributes reads
 * DSN first, because every fallback lookup needs the data source name.
 */
#include "ConnectAttributes.h"

#include <QHash>
#include <odbcinst.h>

namespace oracledouble {

namespace {

// The index just past the ';' that ends the pair holding `i`.
qsizetype pastPair(const QString& text, qsizetype i) {
    // With no further ';' the result is the text's size, which ends the loop in pairsOf.
    const qsizetype end = text.indexOf(u';', i);
    return end < 0 ? text.size() : end + 1;
}

// The value that starts at `i`, moving `i` to the next pair.
QString valueAt(const QString& text, qsizetype& i) {
    // A plain value runs to the next ';' or the end, untrimmed; for "UID=R14;PWD=x" with `i` at 4
    // it gives "R14" and leaves `i` at 8.
    if (i >= text.size() || text.at(i) != u'{') {
        const qsizetype end = text.indexOf(u';', i);
        const QString value = text.mid(i, end < 0 ? -1 : end - i);
        i = pastPair(text, i);
        return value;
    }
    // In braces up to the first single '}'; a doubled one stands for itself.
    QString value;
    // Without a closing '}' the value runs to the end of the text; "{a}}b}" gives "a}b".
    for (++i; i < text.size(); ++i) {
        if (text.at(i) != u'}') {
            value += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == u'}') {
            value += u'}';
            ++i;
        } else {
            break;
        }
    }
    // Anything between the closing '}' and the next ';' is skipped.
    i = pastPair(text, i);
    return value;
}

QHash<QString, QString> pairsOf(const QString& text) {
    QHash<QString, QString> pairs;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype equals = text.indexOf(u'=', i);
        if (equals < 0)
            break;
        // Trimming and upper-casing make " uid" and "UID" the same key.
        const QString key = text.mid(i, equals - i).trimmed().toUpper();
        i = equals + 1;
        const QString value = valueAt(text, i);
        // A key seen once stays, even with an empty value, so a later repeat never replaces it.
        if (!key.isEmpty() && !pairs.contains(key))
            pairs.insert(key, value);
    }
    return pairs;
}

QString dataSourceAttribute(const QString& dataSource, const char* key) {
    if (dataSource.isEmpty())
        return {};
    // An entry or key missing from odbc.ini yields the empty default "".
    char value[4096] = {};
    SQLGetPrivateProfileString(dataSource.toUtf8().constData(), key, "", value, sizeof value,
                               "odbc.ini");
    return QString::fromUtf8(value);
}

} // namespace

ConnectAttributes connectAttributes(const QString& connectionString) {
    const QHash<QString, QString> pairs = pairsOf(connectionString);
    ConnectAttributes attributes;
    attributes.dataSource = pairs.value(QStringLiteral("DSN"));
    // The connection string's keyword, or the entry's key when the string has none.
    const auto pick = [&](const char* key, const char* entryKey = nullptr) {
        const QString given = pairs.value(QString::fromLatin1(key).toUpper());
        return given.isEmpty()
                   ? dataSourceAttribute(attributes.dataSource, entryKey ? entryKey : key)
                   : given;
    };
    attributes.database = pick("Database");
    // The login is taken only from the string, never from odbc.ini.
    attributes.userName = pairs.value(QStringLiteral("UID"));
    attributes.password = pairs.value(QStringLiteral("PWD"));
    attributes.charset = pick("Charset").toUpper();
    if (attributes.charset.isEmpty())
        attributes.charset = QStringLiteral("AL32UTF8");
    attributes.recordFile = pick("RecordFile");
    // Only "T" in either case counts; "TRUE" or "1" leave the setting off.
    attributes.bindTimestampAsDate =
        pick("BTD", "BindAsDATE").compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
    attributes.aggregateSqlType = pick("AggregateSQLType").toUpper();
    return attributes;
}

} // namespace oracledouble
