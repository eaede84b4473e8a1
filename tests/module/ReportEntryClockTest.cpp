// The report entry through the built library, loaded by r14-host as the ERP loads it, with
// this computer's clock held still (libfaketime) and the database server's clock set apart
// from it, so "three hours apart" is exact to the second.

#include "ModuleFiles.h"
#include "data/DemoPlantFile.h"
#include "erpdb/ServerClock.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime workstationNow(QDate(2026, 12, 15), QTime(10, 0, 0));

// The server's clock set apart while it lives; the server's own clock again afterwards.
class ServerClockApart {
public:
    ServerClockApart(const QString& database, qint64 secondsAhead) : m_database(database) {
        erpdb::setServerFixedDate(database, workstationNow.addSecs(secondsAhead));
    }
    ~ServerClockApart() { erpdb::setServerFixedDate(m_database, QDateTime()); }
    ServerClockApart(const ServerClockApart&) = delete;
    ServerClockApart& operator=(const ServerClockApart&) = delete;

private:
    QString m_database;
};

// r14-host's standard output: the windows and messages it closed, in order.
QString runHostAtWorkstationNow(const QStringList& arguments) {
    QProcess host;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"LD_PRELOAD"_s, QStringLiteral(R14_FAKETIME_LIBRARY));
    environment.insert(u"FAKETIME"_s, workstationNow.toString(u"yyyy-MM-dd HH:mm:ss"_s));
    // Timers still run: only the date and time of day stand still.
    environment.insert(u"FAKETIME_DONT_FAKE_MONOTONIC"_s, u"1"_s);
    host.setProcessEnvironment(environment);
    host.start(hostProgramPath(), arguments);
    if (!host.waitForFinished(60000) || host.exitStatus() != QProcess::NormalExit ||
        host.exitCode() != 0)
        return u"r14-host failed: "_s + QString::fromUtf8(host.readAllStandardError());
    return QString::fromUtf8(host.readAllStandardOutput());
}

TEST(ReportEntry, ModalOnlyWhenTheServersClockIsWithinThreeHoursModelessAlways) {
    const DemoPlantFile& plant = DemoPlantFile::shared();
    const QString connection = plant.writeConnectionFile(u"clock.txt"_s, plant.connectionText());
    const QString opened = u"janela: R14 - Mapeamento Expedição Quartos\n"_s;
    const QString refused =
        u"mensagem: Data/hora do servidor é muito diferente do computador local.\n"_s;
    const qint64 threeHours = 3 * 3600;
    const struct {
        const char* name;
        qint64 serverAhead;
        bool modeless;
        QString closed;
    } cases[] = {
        {"clocks agree", 0, false, opened},
        {"server exactly three hours ahead", threeHours, false, opened},
        {"server exactly three hours behind", -threeHours, false, opened},
        {"server three hours and a second ahead", threeHours + 1, false, refused},
        {"server three hours and a second behind", -threeHours - 1, false, refused},
        {"modeless, clocks a day apart", 24 * 3600, true, opened},
    };
    for (const auto& c : cases) {
        const ServerClockApart apart(plant.path(), c.serverAhead);
        QStringList arguments = {u"--connection"_s, connection, u"--close-after"_s, u"300"_s};
        if (c.modeless)
            arguments << u"--modeless"_s;
        EXPECT_EQ(runHostAtWorkstationNow(arguments), c.closed) << c.name;
    }
}

} // namespace
