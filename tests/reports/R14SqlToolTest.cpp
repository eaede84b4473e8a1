/*
 * Runs the built r14-sql program as a child process against the demo plant and checks what it
 * prints. r14Sql writes a connection file through the shared DemoPlantFile, starts the program
 * with --connection before the test's own arguments, waits up to two minutes and returns the exit
 * code with both output streams decoded as UTF-8. The tests cover the tab-separated output of a
 * query, typed parameter binding, a block that prints nothing, and failures that go only to
 * standard error with a non-zero exit and no password in either stream.
 */
#include "data/DemoPlantFile.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The SQL console, run as a user runs it, on the demo plant.

namespace {

using namespace Qt::StringLiterals;

// exitCode stays -1 unless the process ended normally, so a crash never reads as success or as a
// real exit code.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The connection text defaults to the demo plant's own; only the wrong-password case passes
// another. It is written to the file named r14-sql.txt on every call, before the program starts.
ToolRun r14Sql(const QStringList& arguments,
               const QString& connectionText = DemoPlantFile::shared().connectionText()) {
    const QString program = QStringLiteral(R14_BIN_DIR "/r14-sql");
    // Throwing stops the test with a message naming the target to build, instead of a string of
    // output mismatches.
    if (!QFileInfo::exists(program))
        throw std::runtime_error("r14-sql is not built: build the r14-sql target first");
    const QString connectionFile =
        DemoPlantFile::shared().writeConnectionFile(u"r14-sql.txt"_s, connectionText);
    QProcess process;
    process.start(program, QStringList{u"--connection"_s, connectionFile} + arguments);
    // Waits up to 120000 ms, two minutes; a run still going then throws rather than returning
    // partial output.
    if (!process.waitForFinished(120000))
        throw std::runtime_error("r14-sql did not finish");
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Each of the two passwords, the plain one and the role one, is searched for in both streams.
void expectNoPassword(const ToolRun& run) {
    for (const QString& secret : {DemoPlantFile::password(), DemoPlantFile::rolePassword()}) {
        EXPECT_FALSE(run.out.contains(secret));
        EXPECT_FALSE(run.err.contains(secret));
    }
}

TEST(R14Sql, PrintsAHeaderLineAndOneTabSeparatedLinePerRow) {
    const ToolRun run =
        r14Sql({u"SELECT 1 \"Um\", NULL \"Nada\", 'a' || 'b' \"Texto\" FROM DUAL"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One header line, then one row; NULL prints as \N and every line, header included, ends with
    // a newline.
    EXPECT_EQ(run.out, u"Um\tNada\tTexto\n1\t\\N\tab\n"_s);
    EXPECT_TRUE(run.err.isEmpty());
}

TEST(R14Sql, BindsTypedParametersAndPrintsDatesInFull) {
    // n has no declared type, so 2,5 comes back exactly as given; quando is declared a date, so
    // the comparison with SYSDATE is between dates.
    const ToolRun run =
        r14Sql({u"--param"_s, u"n=2,5"_s, u"--param"_s, u"quando=2026-03-02"_s, u"--type"_s,
                u"quando=date"_s,
                u"SELECT :n \"N\", SYSDATE \"Agora\" FROM DUAL WHERE SYSDATE > :quando"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << run.out.toStdString();
    EXPECT_EQ(lines[0], u"N\tAgora"_s);
    // A date column prints with its time of day, as four-digit year, month, day, then hours,
    // minutes and seconds.
    EXPECT_TRUE(QRegularExpression(u"^2,5\t\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"_s)
                    .match(lines[1])
                    .hasMatch())
        << lines[1].toStdString();
}

TEST(R14Sql, ExecutesBlocksWithoutPrinting) {
    const ToolRun run = r14Sql({u"--param"_s, u"empresa=2"_s, u"--type"_s, u"empresa=float"_s,
                                u"BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(:empresa); END;"_s});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // A block yields no result set, so a successful run leaves standard output empty.
    EXPECT_TRUE(run.out.isEmpty());
}

TEST(R14Sql, FailuresGoToStandardErrorWithANonZeroExit) {
    // Each case carries its own connection text, so the wrong role password is tried alongside the
    // statement and parameter failures.
    const struct {
        const char* name;
        QStringList arguments;
        QString connectionText;
    } cases[] = {
        {"bad statement", {u"SELEC 1 FROM DUAL"_s}, DemoPlantFile::shared().connectionText()},
        {"missing table",
         {u"SELECT * FROM ZELTA_PCP.NAO_EXISTE"_s},
         DemoPlantFile::shared().connectionText()},
        {"value not of its type",
         {u"--param"_s, u"n=doze"_s, u"--type"_s, u"n=integer"_s, u"SELECT :n FROM DUAL"_s},
         DemoPlantFile::shared().connectionText()},
        {"unknown type",
         {u"--param"_s, u"n=1"_s, u"--type"_s, u"n=money"_s, u"SELECT :n FROM DUAL"_s},
         DemoPlantFile::shared().connectionText()},
        {"parameter not in the statement",
         {u"--param"_s, u"x=1"_s, u"SELECT 1 FROM DUAL"_s},
         DemoPlantFile::shared().connectionText()},
        {"wrong role password",
         {u"SELECT 1 FROM DUAL"_s},
         DemoPlantFile::shared().connectionText(u"senha-errada-da-funcao"_s)},
    };
    for (const auto& c : cases) {
        // Tags every failed expectation below with the case's name.
        SCOPED_TRACE(c.name);
        const ToolRun run = r14Sql(c.arguments, c.connectionText);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        // Every error message starts with the program's name and a colon.
        EXPECT_TRUE(run.err.startsWith(u"r14-sql: "_s)) << run.err.toStdString();
        // The wrong role password given in the connection text must not be echoed either, besides
        // the plant's real passwords checked next.
        EXPECT_FALSE(run.err.contains(u"senha-errada-da-funcao"_s));
        expectNoPassword(run);
    }
}

} // namespace
