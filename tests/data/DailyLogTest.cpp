#include "data/DailyLog.h"
#include "data/U_Global_Library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QDateTime morning(QDate(2026, 3, 2), QTime(8, 5, 9));
const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

struct EntryCase {
    const char* name;
    const char* msg;
    const char* expected;
};

class DailyLogEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(DailyLogEntry, WritesTheLinesOfOneEntry) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(data::dailyLogEntry(QString::fromUtf8(c.msg), morning, brazil),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, DailyLogEntry,
    testing::Values(EntryCase{"Plain", "nota 152001 impressa",
                              "02/03/2026 08:05:09 - nota 152001 impressa\r\n"},
                    EntryCase{"Inicio", "INICIO da carga", "INICIO da carga\r\n"},
                    EntryCase{"InicioInsideAWord", "xINICIOx", "xINICIOx\r\n"},
                    EntryCase{"Fim", "FIM da carga", "FIM da carga\r\n\r\n"},
                    EntryCase{"BothIsInicio", "INICIO e FIM", "INICIO e FIM\r\n"},
                    EntryCase{"CaseSensitive", "fim e inicio",
                              "02/03/2026 08:05:09 - fim e inicio\r\n"},
                    EntryCase{"Empty", "", "02/03/2026 08:05:09 - \r\n"}),
    [](const testing::TestParamInfo<EntryCase>& info) { return info.param.name; });

TEST(DailyLog, TheStampUsesTheLocaleSeparators) {
    EXPECT_EQ(data::dailyLogEntry(QStringLiteral("x"), morning, QLocale(QLocale::German)),
              QStringLiteral("02.03.2026 08:05:09 - x\r\n"));
    EXPECT_EQ(data::dailyLogEntry(QStringLiteral("x"), morning, QLocale(QLocale::Finnish)),
              QStringLiteral("02.03.2026 08.05.09 - x\r\n"));
}

TEST(DailyLog, OneFilePerPrefixAndDay) {
    EXPECT_EQ(data::dailyLogFileName(QStringLiteral("Carga_"), QDate(2026, 3, 2)),
              QStringLiteral("Carga_260302.txt"));
    EXPECT_EQ(data::dailyLogFileName(QString(), QDate(2026, 12, 31)),
              QStringLiteral("Notificacoes_261231.txt"));
}

TEST(DailyLog, CreatesTheFolderAndAppendsTheSameDay) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("host/LogPDV"));
    data::appendToDailyLog(folder, morning, QStringLiteral("INICIO"), QString(), brazil);
    data::appendToDailyLog(folder, morning.addSecs(60), QStringLiteral("meio"), QString(), brazil);
    data::appendToDailyLog(folder, morning.addSecs(120), QStringLiteral("FIM"), QString(), brazil);
    EXPECT_EQ(contents(folder + QStringLiteral("/Notificacoes_260302.txt")),
              QByteArray("INICIO\r\n02/03/2026 08:06:09 - meio\r\nFIM\r\n\r\n"));
}

TEST(DailyLog, ANewDayOrPrefixStartsAnotherFile) {
    QTemporaryDir dir;
    data::appendToDailyLog(dir.path(), morning, QStringLiteral("a"), QStringLiteral("X_"), brazil);
    data::appendToDailyLog(dir.path(), morning.addDays(1), QStringLiteral("b"),
                           QStringLiteral("X_"), brazil);
    data::appendToDailyLog(dir.path(), morning, QStringLiteral("c"), QString(), brazil);
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("X_260302.txt"))),
              QByteArray("02/03/2026 08:05:09 - a\r\n"));
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("X_260303.txt"))),
              QByteArray("03/03/2026 08:05:09 - b\r\n"));
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("Notificacoes_260302.txt"))),
              QByteArray("02/03/2026 08:05:09 - c\r\n"));
}

TEST(DailyLog, WritesLatin1WithAQuestionMarkForOtherCharacters) {
    QTemporaryDir dir;
    data::appendToDailyLog(dir.path(), morning, QStringLiteral("INICIO Expedição €"), QString(),
                           brazil);
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("Notificacoes_260302.txt"))),
              QByteArray("INICIO Expedi\xE7\xE3o ?\r\n"));
}

TEST(DailyLog, AFolderThatCannotBeCreatedWritesNothingAndRaisesNothing) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("arquivo"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_NO_THROW(data::appendToDailyLog(blocker + QStringLiteral("/LogPDV"), morning,
                                           QStringLiteral("x"), QString(), brazil));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("arquivo")});
}

TEST(DailyLog, AFileThatCannotBeOpenedRaises) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Notificacoes_260302.txt")));
    EXPECT_THROW(
        data::appendToDailyLog(dir.path(), morning, QStringLiteral("x"), QString(), brazil),
        data::LogWriteError);
}

TEST(DailyLog, SaveLogWritesBesideTheRunningProgram) {
    const QString folder = data::hostLogFolder();
    const QString executableFolder =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
    EXPECT_EQ(folder, executableFolder + QStringLiteral("/LogPDV"));

    const bool folderExisted = QDir(folder).exists();
    TGlobal_Library library;
    const QString prefix =
        QStringLiteral("TesteSaveLog_%1_").arg(QCoreApplication::applicationPid());
    library.SaveLog(QStringLiteral("INICIO teste"), prefix);
    const QString path =
        QDir(folder).filePath(data::dailyLogFileName(prefix, QDate::currentDate()));
    EXPECT_EQ(contents(path), QByteArray("INICIO teste\r\n"));
    QFile::remove(path);
    if (!folderExisted)
        QDir().rmdir(folder);
}

} // namespace
