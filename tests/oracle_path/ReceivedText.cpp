/*
 * Turns what an OracleDataSource recorded into comparable text lines: receivedText walks the
 * received statements in order and, after each statement, adds one indented line per binding,
 * formatted by bindingText.
 */
#include "ReceivedText.h"

#include <QJsonObject>

std::string bindingText(const QJsonValue& binding) {
    const QJsonObject b = binding.toObject();
    const QJsonValue value = b.value(QStringLiteral("value"));
    const QString shown = value.isNull()     ? QStringLiteral("null")
                          : value.isString() ? value.toString()
                                             : QString::number(value.toDouble());
    const QString serverType = b.value(QStringLiteral("serverType")).toString();
    // arg fills the lowest placeholders first, so the two-argument calls fill %2 %3 and then %6
    // %7. Giving the server type its own leading space lets an empty one vanish, leaving "… 4 0 =
    // 1234" with a single space.
    return QStringLiteral("%1 %2 %3 %4 %5%6 = %7")
        .arg(b.value(QStringLiteral("position")).toInt())
        .arg(b.value(QStringLiteral("cType")).toString(),
             b.value(QStringLiteral("sqlType")).toString())
        .arg(b.value(QStringLiteral("columnSize")).toInteger())
        .arg(b.value(QStringLiteral("decimalDigits")).toInt())
        .arg(serverType.isEmpty() ? QString() : QLatin1Char(' ') + serverType, shown)
        .toStdString();
}

std::vector<std::string> receivedText(const OracleDataSource& source) {
    std::vector<std::string> lines;
    for (const ReceivedStatement& received : source.received()) {
        lines.push_back(received.statement.toStdString());
        for (const QJsonValue& binding : received.binds)
            lines.push_back("  " + bindingText(binding));
    }
    return lines;
}
