#include "PopplerTools.h"

#include <QProcess>
#include <QRegularExpression>

namespace reportengine::testing {

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfPageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                    number, pdf, QStringLiteral("-")});
}

QString pdfInfo(const QString& pdf, const QString& field) {
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpression line(
        QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(field)),
        QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

QList<PdfFont> pdfFonts(const QString& pdf) {
    // Below two heading lines: name, type (which may hold spaces), encoding, then the emb,
    // sub and uni columns and the object number and generation.
    const QStringList lines =
        runTool(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QList<PdfFont> fonts;
    for (const QString& line : lines) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 7)
            continue;
        const qsizetype emb = columns.size() - 5;
        fonts.append({columns.front(), columns[emb] == u"yes", columns[emb + 1] == u"yes"});
    }
    return fonts;
}

} // namespace reportengine::testing
