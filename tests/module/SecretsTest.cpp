// A day of work with known passwords, then everything the programs showed, were given and
// left behind is read for them: argument lists and environments while they ran, standard
// output and error, error texts, the log folder, the page dump, the rows, the PDF's text and
// properties, and the files written.

#include "ModuleFiles.h"
#include "data/DemoPlantFile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QString wrongRolePassword = QStringLiteral("papel-errado-4");

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What one run of a program showed and was started with.
struct Seen {
    QString what;
    QByteArray text;
};

class Secrets : public ::testing::Test {
protected:
    // Runs the program, reading its argument list and environment as the system shows them
    // to any other user while it runs.
    void run(const QString& program, const QStringList& arguments, const QString& name) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("R14_CONNECTION"));
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted());
        const QString proc = QStringLiteral("/proc/%1/").arg(process.processId());
        seen.push_back({name + QStringLiteral(" argument list"), readAll(proc + "cmdline")});
        seen.push_back({name + QStringLiteral(" environment"), readAll(proc + "environ")});
        ASSERT_TRUE(process.waitForFinished(120000));
        seen.push_back({name + QStringLiteral(" output"), process.readAllStandardOutput()});
        seen.push_back({name + QStringLiteral(" errors"), process.readAllStandardError()});
    }

    void report(const QString& connection, const QString& format) {
        run(QStringLiteral(R14_BIN_DIR "/r14-report"),
            {QStringLiteral("--connection"), connection, QStringLiteral("--out"),
             work.filePath(QStringLiteral("mapa.") + format), QStringLiteral("--format"), format,
             QStringLiteral("--no-slaughter-filter"), QStringLiteral("--no-loading-filter")},
            QStringLiteral("r14-report ") + format);
    }

    static QByteArray pdfTool(const QString& tool, const QString& pdf) {
        QProcess process;
        process.start(tool, tool == QLatin1String("pdftotext")
                                ? QStringList{pdf, QStringLiteral("-")}
                                : QStringList{pdf});
        process.waitForFinished();
        return process.readAllStandardOutput();
    }

    QTemporaryDir work;
    std::vector<Seen> seen;
};

TEST_F(Secrets, NoPasswordInAnythingARunShowsOrLeaves) {
    const DemoPlantFile& plant = DemoPlantFile::shared();
    const QString good =
        plant.writeConnectionFile(QStringLiteral("segredos.txt"), plant.connectionText());
    const QString wrongRole = plant.writeConnectionFile(QStringLiteral("segredos-papel.txt"),
                                                        plant.connectionText(wrongRolePassword));
    const QString logFolder = QDir(QStringLiteral(R14_BIN_DIR)).filePath(QStringLiteral("LogPDV"));

    run(hostProgramPath(),
        {QStringLiteral("--connection"), good, QStringLiteral("--close-after"),
         QStringLiteral("300")},
        QStringLiteral("r14-host"));
    run(hostProgramPath(), {QStringLiteral("--connection"), wrongRole},
        QStringLiteral("r14-host, wrong role password"));
    for (const QString& format : {QStringLiteral("pdf"), QStringLiteral("dump"),
                                  QStringLiteral("csv"), QStringLiteral("png")})
        report(good, format);
    report(wrongRole, QStringLiteral("pdf"));
    ASSERT_TRUE(QFileInfo::exists(work.filePath(QStringLiteral("mapa.pdf"))));

    const QString pdf = work.filePath(QStringLiteral("mapa.pdf"));
    seen.push_back({QStringLiteral("PDF properties"), pdfTool(QStringLiteral("pdfinfo"), pdf)});
    seen.push_back({QStringLiteral("PDF text"), pdfTool(QStringLiteral("pdftotext"), pdf)});
    for (const QString& folder : {work.path(), logFolder}) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            seen.push_back({file, readAll(file)});
            // What the runs wrote is the user's to share: none of it holds a secret, and none
            // of it may be changed by others.
            EXPECT_FALSE(QFileInfo(file).permissions() & QFileDevice::WriteOther)
                << file.toStdString();
        }
    }

    for (const QString& secret :
         {DemoPlantFile::password(), DemoPlantFile::rolePassword(), wrongRolePassword}) {
        for (const Seen& s : seen)
            EXPECT_FALSE(s.text.contains(secret.toUtf8()))
                << secret.toStdString() << " in " << s.what.toStdString();
    }
    // The runs did run: a report was written and the wrong role password was told.
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                            [](const Seen& s) { return s.text.contains("ORA-01979"); }));
}

} // namespace
