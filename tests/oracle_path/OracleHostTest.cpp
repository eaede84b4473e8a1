// r14-host opening the module as the plant does, on a data source of Oracle's ODBC driver
// (here the stand-in) named in "SERVER NAME": the session set up, the company switched and the
// report window shown, then closed as a check without a user closes it.

#include "OracleDouble.h"
#include "ReceivedText.h"
#include "data/DemoPlantFile.h"
#include "module/ModuleFiles.h"
#include "reports/R14Queries.h"

#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(OracleHost, OpensTheModuleOnADataSourceOfOraclesDriver) {
    const DemoPlantFile& plant = DemoPlantFile::shared();
    const OracleDataSource source = OracleDouble::registered().addDataSource(plant.path());
    QString text = plant.connectionText();
    text.replace(plant.path(), source.name);
    const QString file = plant.writeConnectionFile(QStringLiteral("oracle.txt"), text);

    QProcess host;
    QProcessEnvironment environment = OracleDouble::registered().environment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.remove(QStringLiteral("R14_CONNECTION"));
    host.setProcessEnvironment(environment);
    host.start(hostProgramPath(),
               {QStringLiteral("--connection"), file, QStringLiteral("--empresa"),
                QStringLiteral("2"), QStringLiteral("--close-after"), QStringLiteral("300")});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString errors = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitCode(), 0) << errors.toStdString();
    EXPECT_TRUE(QString::fromUtf8(host.readAllStandardOutput())
                    .contains(QStringLiteral("janela: R14 - Mapeamento Expedição Quartos")));
    EXPECT_FALSE(errors.contains(DemoPlantFile::password()));
    EXPECT_FALSE(errors.contains(DemoPlantFile::rolePassword()));
    EXPECT_EQ(source.logins(), QStringList{DemoPlantFile::user()});
    // The session set-up and the host's company, then what the window reads as it opens: the
    // server's clock and its two lists, as the module writes them.
    const std::vector<std::string> received = receivedText(source);
    ASSERT_GE(received.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(received.begin(), received.begin() + 6),
              std::vector<std::string>({
                  "SET ROLE ZELTA_USER IDENTIFIED BY \"***\"",
                  "BEGIN ZELTA.SET_NLS_PARAMETERS; END;",
                  "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(?); END;",
                  "  1 SQL_C_DOUBLE SQL_DOUBLE 15 0 = 1",
                  "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(?); END;",
                  "  1 SQL_C_DOUBLE SQL_DOUBLE 15 0 = 2",
              }));
    for (const QStringList& list : {R14Queries::Q_LinhaProducao(), R14Queries::Q_Familia()})
        EXPECT_NE(std::find(received.begin(), received.end(), list.join(u'\n').toStdString()),
                  received.end())
            << list.first().toStdString();
}

} // namespace
