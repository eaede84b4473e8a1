/*
 * Splits a report path into folder, base and extension, so that page names can be built and
 * existing ones found. existing() lists every entry of the folder and keeps those named base, a
 * dash, a number without a leading zero, and the extension.
 */
#include "PageNames.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

PageNames::PageNames(const QString& path) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    m_folder = info.path();
    // completeBaseName keeps every dot except the last: "a.b.png" gives base "a.b" and extension
    // ".png".
    m_base = suffix.isEmpty() ? info.fileName() : info.completeBaseName();
    m_extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
}

QString PageNames::page(int number) const {
    return m_folder + QLatin1Char('/') + m_base + QStringLiteral("-%1").arg(number) + m_extension;
}

std::map<int, QString> PageNames::existing() const {
    const QRegularExpression pageName(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(m_base) + QStringLiteral("-([1-9][0-9]*)") +
        QRegularExpression::escape(m_extension)));
    std::map<int, QString> pages;
    const QDir folder(m_folder);
    // Links, pipes and devices too: whatever stands under a page's name is looked at.
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch match = pageName.match(name);
        bool isNumber = false;
        // A number too large for an int fails toInt and is skipped, like any name that does not
        // match.
        const int number = match.hasMatch() ? match.captured(1).toInt(&isNumber) : 0;
        if (isNumber)
            pages.emplace(number, folder.filePath(name));
    }
    return pages;
}
