/*
 * Sets up and runs r14-report for the fixture: SetUp writes the hand-made plant's connection text
 * to conexao.txt in the test's temporary folder, and each run starts the tool in that folder under
 * the C locale plus the fixture's extra variables.
 */
#include "ReportToolFixture.h"

#include "HandMadePlant.h"

#include <QFile>
#include <QProcess>

using namespace Qt::StringLiterals;

void ReportToolFixture::SetUp() {
    QFile file(dir.filePath(u"conexao.txt"_s));
    // ASSERT in SetUp stops the test before any run when the file cannot be written.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(handMadePlant().connectionText().toUtf8());
    connection = file.fileName();
}

QStringList ReportToolFixture::everyQuarter() {
    return {u"--line"_s, u"10"_s, u"--no-slaughter-filter"_s, u"--no-loading-filter"_s};
}

ToolRun ReportToolFixture::r14Report(const QStringList& arguments) const {
    return runR14Report(QStringList{u"--connection"_s, connection} + arguments);
}

ToolRun ReportToolFixture::runR14Report(const QStringList& arguments) const {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A machine without a locale of its own: the plant's Brazilian Portuguese.
    environment.insert(u"LC_ALL"_s, u"C"_s);
    // Inserted after LC_ALL, so a test's own variables override both it and the machine's.
    environment.insert(variables);
    process.setProcessEnvironment(environment);
    // A database named by a relative path is the one in the run's folder.
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(R14_BIN_DIR "/r14-report"), arguments);
    // A timeout or a crash returns the default ToolRun, status -1 with empty output, and skips the
    // checks below.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    const ToolRun run{process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                      QString::fromUtf8(process.readAllStandardError())};
    // Neither stream of a finished run may contain either of the two test strings.
    EXPECT_FALSE(run.out.contains(u"login-de-teste"_s) || run.err.contains(u"login-de-teste"_s));
    EXPECT_FALSE(run.out.contains(u"funcao-de-teste"_s) || run.err.contains(u"funcao-de-teste"_s));
    return run;
}
