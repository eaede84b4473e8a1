// The report window's own run (r14-report, offscreen) on the plant's Oracle path: the pages and
// the rows it makes through Oracle's ODBC driver (here the stand-in) are those it makes
// straight from the embedded database, groups, totals, legend, logo and footer alike.

#include "OracleDouble.h"
#include "OraclePlants.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OracleReportTool : public testing::Test {
protected:
    // The report of every quarter of the plant's line in `format`, read through `serverName`.
    QByteArray report(const Plant& plant, const QString& serverName, const QString& format) {
        const QString connection = m_dir.filePath(QStringLiteral("conexao-%1.txt").arg(++m_runs));
        const QString out = m_dir.filePath(QStringLiteral("mapa-%1.%2").arg(m_runs).arg(format));
        QFile file(connection);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(plant.connectionText(serverName).toUtf8()) < 0)
            return {};
        file.close();
        QProcess tool;
        QProcessEnvironment environment = OracleDouble::registered().environment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        tool.setProcessEnvironment(environment);
        tool.start(QStringLiteral(R14_BIN_DIR "/r14-report"),
                   {QStringLiteral("--connection"), connection, QStringLiteral("--out"), out,
                    QStringLiteral("--format"), format, QStringLiteral("--line"),
                    QString::number(plant.painel.IdLinhaProducao),
                    QStringLiteral("--no-slaughter-filter"),
                    QStringLiteral("--no-loading-filter")});
        if (!tool.waitForFinished(120000))
            return {};
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        QFile written(out);
        return written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
    int m_runs = 0;
};

// The footer's emission date and time is the workstation's clock, which moves between runs.
std::string withoutEmission(const QByteArray& pages) {
    static const QRegularExpression emission(QStringLiteral(R"("\d\d/\d\d/\d{4} \d\d:\d\d")"));
    return QString::fromUtf8(pages)
        .replace(emission, QStringLiteral("\"<emissão>\""))
        .toStdString();
}

TEST_F(OracleReportTool, PagesAndRowsAreThoseOfTheEmbeddedDatabase) {
    for (const Plant* plant : {&handMade(), &demo()}) {
        const OracleDataSource source = OracleDouble::registered().addDataSource(plant->path);
        for (const char* format : {"dump", "csv"}) {
            SCOPED_TRACE(std::string(plant->name) + " as " + format);
            const QByteArray embedded = report(*plant, plant->path, QString::fromLatin1(format));
            ASSERT_FALSE(embedded.isEmpty());
            EXPECT_EQ(withoutEmission(report(*plant, source.name, QString::fromLatin1(format))),
                      withoutEmission(embedded));
        }
    }
}

} // namespace
