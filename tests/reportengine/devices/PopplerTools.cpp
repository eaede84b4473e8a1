/*
 * Runs command-line PDF tools through QProcess and turns their output into values the tests
 * compare: qpdf and Poppler's pdftotext, pdfinfo, pdffonts and pdftoppm. runTool returns only the
 * standard output of a clean run. runWhole keeps the exit state, output and errors, so pdfProblems
 * can report why a tool objected.
 */
#include "PopplerTools.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QRegularExpression>

namespace reportengine::testing {

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits up to 60 s; a timeout, a crash or a nonzero exit all give an empty string, which fails
    // the callers' comparisons.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

struct ToolRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
    QString errors;
};

ToolRun runWhole(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolRun run;
    // This is false on a timeout or crash, but the exit code and both outputs are read regardless.
    run.finished = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

QString pdfProblems(const QString& pdf) {
    QString problems;
    const ToolRun check = runWhole(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf});
    if (!check.finished || check.exitCode != 0 ||
        !check.output.contains(QStringLiteral("No syntax or stream encoding errors found")))
        problems += QStringLiteral("qpdf --check: ") + check.output + check.errors;
    const ToolRun text = runWhole(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Any text on standard error counts as a problem, even when the exit code is 0.
    if (!text.finished || text.exitCode != 0 || !text.errors.isEmpty())
        problems += QStringLiteral("pdftotext: ") + text.errors;
    // Drawing the pages loads the embedded font programs, which reading the text does not.
    QTemporaryDir pages;
    // 10 dpi keeps the drawing quick, and the images go into a temporary folder that is removed
    // when it leaves scope.
    const ToolRun drawn = runWhole(QStringLiteral("pdftoppm"),
                                   {QStringLiteral("-r"), QStringLiteral("10"), pdf,
                                    pages.filePath(QStringLiteral("page"))});
    if (!drawn.finished || drawn.exitCode != 0 || !drawn.errors.isEmpty())
        problems += QStringLiteral("pdftoppm: ") + drawn.errors;
    return problems;
}

QString pdfPageText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    // -f and -l both set to the page restrict the text to that page, and "-" writes it to standard
    // output.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                    number, pdf, QStringLiteral("-")});
}

QString pdfInfo(const QString& pdf, const QString& field) {
    const QString info = runTool(QStringLiteral("pdfinfo"), {pdf});
    // The escaped field is matched at the start of a line, with the multiline option so ^ and $
    // hold per line: "Pages:   3" yields "3", and no match yields an empty string.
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
        // The type may hold spaces, so emb is counted from the end: "ABCDEF+X CID TrueType
        // Identity-H yes yes yes 12 0" has 9 columns, which puts emb at 4.
        const qsizetype emb = columns.size() - 5;
        fonts.append({columns.front(), columns[emb] == u"yes", columns[emb + 1] == u"yes"});
    }
    return fonts;
}

} // namespace reportengine::testing
