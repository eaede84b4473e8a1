// r14-host opening the module as the plant does, on a data source of Oracle's ODBC driver
// (here the stand-in) named in "SERVER NAME".

#include "OracleDouble.h"
#include "ReceivedText.h"
#include "data/DemoPlantFile.h"
#include "module/ModuleFiles.h"

#include <QProcess>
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
    host.start(hostProgramPath(), {QStringLiteral("--connection"), file,
                                   QStringLiteral("--empresa"), QStringLiteral("2")});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString errors = QString::fromUtf8(host.readAllStandardError());
    // Status 3: the session is open and the company set, and the module has no report entry yet.
    EXPECT_EQ(host.exitCode(), 3) << errors.toStdString();
    EXPECT_FALSE(errors.contains(DemoPlantFile::password()));
    EXPECT_FALSE(errors.contains(DemoPlantFile::rolePassword()));
    EXPECT_EQ(source.logins(), QStringList{DemoPlantFile::user()});
    EXPECT_EQ(receivedText(source), std::vector<std::string>({
                                        "SET ROLE ZELTA_USER IDENTIFIED BY \"***\"",
                                        "BEGIN ZELTA.SET_NLS_PARAMETERS; END;",
                                        "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(?); END;",
                                        "  1 SQL_C_DOUBLE SQL_DOUBLE 15 0 = 1",
                                        "BEGIN ZELTA.PKG_ZELTA.SET_EMPRESA(?); END;",
                                        "  1 SQL_C_DOUBLE SQL_DOUBLE 15 0 = 2",
                                    }));
}

} // namespace
