// r14-host run as the user runs it, on the tiny demo plant.

#include "ModuleFiles.h"
#include "data/DemoPlantFile.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// status -1 and empty texts are what runHost returns when the host does not finish normally.
// Because the real statuses are only 0, 1 and 2, a hang or crash fails every case.
struct HostRun {
    int status = -1;
    QString errors;
    QString output;
};

HostRun runHost(const QStringList& arguments, const QString& connectionFromEnvironment = {}) {
    QProcess host;
    // The offscreen platform lets the report window open without a display.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Any inherited R14_CONNECTION is removed, so only the case's own text reaches the host. An
    // empty argument leaves the variable unset.
    environment.remove(QStringLiteral("R14_CONNECTION"));
    if (!connectionFromEnvironment.isEmpty())
        environment.insert(QStringLiteral("R14_CONNECTION"), connectionFromEnvironment);
    host.setProcessEnvironment(environment);
    host.start(hostProgramPath(), arguments);
    // Waits up to 60 seconds. A timeout or crash yields the default HostRun instead of the host's
    // output.
    if (!host.waitForFinished(60000) || host.exitStatus() != QProcess::NormalExit)
        return {};
    return {host.exitCode(), QString::fromUtf8(host.readAllStandardError()),
            QString::fromUtf8(host.readAllStandardOutput())};
}

// Writes the text to a named file beside the shared demo plant and returns that file's path.
QString connectionFile(const QString& name, const QString& text) {
    return DemoPlantFile::shared().writeConnectionFile(name, text);
}

struct HostCase {
    const char* name;
    QStringList arguments;
    QString connectionFromEnvironment;
    int status;
    QString expectedError;
    // Defaults to empty, because only runs that open the report print to stdout.
    QString expectedOutput = {};
};

// Statuses: 0 the report window opened and closed, 1 failure, 2 wrong arguments.
TEST(HostProgram, ExitStatusAndMessage) {
    const DemoPlantFile& plant = DemoPlantFile::shared();
    const QString good = connectionFile(QStringLiteral("good.txt"), plant.connectionText());
    QString missingText = plant.connectionText();
    // The database path is pointed at a file that does not exist, while the rest of the connection
    // text stays valid.
    missingText.replace(plant.path(), plant.path() + QStringLiteral(".missing"));
    const QStringList connection = {QStringLiteral("--connection")};
    // Writing an empty file only reserves a path. The file is then removed and replaced by a FIFO
    // with mode 0600, which has no writer, so a plain read would block. The host must reject it as
    // a file that is not regular.
    const QString fifo = plant.writeConnectionFile(QStringLiteral("canal.txt"), {});
    QFile::remove(fifo);
    EXPECT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Appending 70000 '#' characters pushes the file past the host's 64 KiB (65536-byte) limit.
    const QString huge =
        connectionFile(QStringLiteral("huge.txt"), plant.connectionText() + QString(70000, u'#'));
    // --close-after 300 makes a successful run close its window after 300 ms, so the host can end
    // with status 0.
    const QStringList closing = {QStringLiteral("--close-after"), QStringLiteral("300")};
    // The exact line the host prints to stdout when the report window opens.
    const QString reportWindow = QStringLiteral("janela: R14 - Mapeamento Expedição Quartos\n");
    const HostCase cases[] = {
        {"session opened, company set, report shown modal",
         connection + QStringList{good, QStringLiteral("--empresa"), QStringLiteral("2")} + closing,
         {},
         0,
         {},
         reportWindow},
        {"connection text from the environment, report shown modeless",
         closing + QStringList{QStringLiteral("--modeless")},
         plant.connectionText(),
         0,
         {},
         reportWindow},
        {"wrong role password",
         connection +
             QStringList{connectionFile(QStringLiteral("wrong-role.txt"),
                                        plant.connectionText(QStringLiteral("errada-123")))},
         {},
         1,
         QStringLiteral("r14-host: erro no módulo: ORA-01979")},
        {"missing database file",
         connection + QStringList{connectionFile(QStringLiteral("missing.txt"), missingText)},
         {},
         1,
         QStringLiteral("r14-host: erro no módulo: Arquivo do banco de dados não encontrado")},
        {"unreadable connection file",
         connection + QStringList{good + QStringLiteral(".none")},
         {},
         1,
         QStringLiteral("não foi possível ler o arquivo de conexão")},
        {"connection file that is a device",
         connection + QStringList{QStringLiteral("/dev/zero")},
         {},
         1,
         QStringLiteral("\"/dev/zero\": não é um arquivo comum")},
        {"connection file that is a pipe nobody writes to",
         connection + QStringList{fifo},
         {},
         1,
         QStringLiteral("não é um arquivo comum")},
        {"connection file over 64 KiB",
         connection + QStringList{huge},
         {},
         1,
         QStringLiteral("tem mais de 64 KiB")},
        {"missing module",
         connection + QStringList{good, QStringLiteral("--module"),
                                  QStringLiteral("/nenhum/libr14module.so")},
         {},
         1,
         QStringLiteral("não foi possível carregar o módulo /nenhum/libr14module.so")},
        {"library without the exports",
         connection + QStringList{good, QStringLiteral("--module"), QStringLiteral("libm.so.6")},
         {},
         1,
         QStringLiteral("o módulo libm.so.6 não exporta DBSyncXE")},
        {"no connection text", {}, {}, 2, QStringLiteral("informe --connection ARQUIVO")},
        {"company not a number",
         connection + QStringList{good, QStringLiteral("--empresa"), QStringLiteral("um")},
         {},
         2,
         QStringLiteral("--empresa precisa de um número")},
        {"closing time not a number",
         connection + QStringList{good, QStringLiteral("--close-after"), QStringLiteral("0")},
         {},
         2,
         QStringLiteral("--close-after precisa de um número de milissegundos")},
    };
    // For each case, only stderr is matched by substring. stdout must match exactly, so a failing
    // run must print nothing there.
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HostRun run = runHost(c.arguments, c.connectionFromEnvironment);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.errors.contains(c.expectedError)) << run.errors.toStdString();
        EXPECT_EQ(run.output, c.expectedOutput);
        // Whatever the outcome, stderr may never show either password or the wrong role password.
        EXPECT_FALSE(run.errors.contains(DemoPlantFile::password()));
        EXPECT_FALSE(run.errors.contains(DemoPlantFile::rolePassword()));
        EXPECT_FALSE(run.errors.contains(QStringLiteral("errada-123")));
    }
}

} // namespace
