/*
 * Tests the daily log writer. dailyLogEntry formats one entry, dailyLogFileName names the day's
 * file, appendToDailyLog creates the folder and appends to that file, and withoutSecrets masks
 * passwords. Entries carry the given locale's short date and long time, unless the message marks a
 * block start or end. The last tests drive TGlobal_Library::SaveLog against the real log folder
 * beside the test executable. They read the file back, then remove it, and remove the folder too
 * if the test created it.
 */
#include "data/DailyLog.h"
#include "data/U_Global_Library.h"
#include "support/AsOrdinaryUser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QDateTime morning(QDate(2026, 3, 2), QTime(8, 5, 9));
// This locale writes the day first with slashes and uses colons in the time, as the expected
// stamps show.
const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);

// Returns raw bytes so the encoding is checked exactly. An unopenable file yields a marker that
// matches no expected content.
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

// The rows pin the marker rules. A message containing INICIO, even inside a word, is written bare,
// and INICIO wins when FIM is also present. A message with FIM alone is written bare and followed
// by an empty line. Matching is case sensitive. Anything else, including the empty message, gets
// the stamp, a dash and the message. Every entry ends in CR LF.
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

// German uses dots in the date only, and Finnish uses them in the time too, so the stamp follows
// the locale's own formats.
TEST(DailyLog, TheStampUsesTheLocaleSeparators) {
    EXPECT_EQ(data::dailyLogEntry(QStringLiteral("x"), morning, QLocale(QLocale::German)),
              QStringLiteral("02.03.2026 08:05:09 - x\r\n"));
    EXPECT_EQ(data::dailyLogEntry(QStringLiteral("x"), morning, QLocale(QLocale::Finnish)),
              QStringLiteral("02.03.2026 08.05.09 - x\r\n"));
}

// The name is the prefix, then the two-digit year, month and day, then .txt. An empty prefix falls
// back to Notificacoes_.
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
    // All three entries land in one file in call order. The middle one is stamped a minute later,
    // and the FIM entry adds the blank line.
    EXPECT_EQ(contents(folder + QStringLiteral("/Notificacoes_260302.txt")),
              QByteArray("INICIO\r\n02/03/2026 08:06:09 - meio\r\nFIM\r\n\r\n"));
}

TEST(DailyLog, ANewDayOrPrefixStartsAnotherFile) {
    QTemporaryDir dir;
    // addDays(1) changes the day part of the name, and the empty prefix selects Notificacoes_, so
    // the three calls give three files of one line each.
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
    // The two accented letters exist in Latin-1 and are written as single bytes. The euro sign
    // does not, so it becomes a question mark.
    EXPECT_EQ(contents(dir.filePath(QStringLiteral("Notificacoes_260302.txt"))),
              QByteArray("INICIO Expedi\xE7\xE3o ?\r\n"));
}

// A folder that cannot be created skips the entry; a file that cannot be opened or written
// raises. Either way nothing is half-written and what was there stays as it was.
TEST(DailyLog, AnEntryThatCannotBeWrittenLeavesNothingBehind) {
    // Each case spoils the target in its own way and states whether appendToDailyLog must throw
    // LogWriteError. It may also run the call with ordinary-user rights.
    const struct {
        const char* name;
        std::function<void(const QString& folder)> spoil;
        bool raises;
        bool asOrdinaryUser = false;
    } cases[] = {
        {"folder cannot be created: a file stands in its way",
         [](const QString& folder) {
             QFile blocker(folder);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         false},
        {"day's file is a folder",
         [](const QString& folder) {
             ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/Notificacoes_260302.txt")));
         },
         true},
        {"disk full",
         [](const QString& folder) {
             ASSERT_TRUE(QDir().mkpath(folder));
             // Writes through this link reach /dev/full, which opens but fails every write for
             // lack of space.
             ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"),
                                     folder + QStringLiteral("/Notificacoes_260302.txt")));
         },
         true},
        {"folder without write permission: the folder counts as one that cannot be created",
         [](const QString& folder) {
             ASSERT_TRUE(QDir().mkpath(folder));
             QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
         },
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ExeOther);
        const QString folder = dir.filePath(QStringLiteral("LogPDV"));
        c.spoil(folder);
        // The listing covers both the temporary folder and the log folder, with system entries so
        // links count. Equal listings before and after prove nothing was added or removed.
        const auto listing = [&] {
            return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System) +
                   QDir(folder).entryList(QDir::AllEntries | QDir::System);
        };
        const QStringList before = listing();
        bool raised = false;
        {
            const AsOrdinaryUser user(c.asOrdinaryUser);
            try {
                data::appendToDailyLog(folder, morning, QStringLiteral("x"), QString(), brazil);
            } catch (const data::LogWriteError& error) {
                // Only a LogWriteError whose message mentions the log counts as raised. Any other
                // exception escapes and fails the test.
                raised = QString::fromStdString(error.what()).contains(QStringLiteral("log"));
            }
        }
        EXPECT_EQ(raised, c.raises);
        EXPECT_EQ(listing(), before);
    }
}

// A message that quotes a connection text or the statement that enables the role, or that
// holds the session's password anywhere, writes no password.
TEST(DailyLog, PasswordsAreHiddenFromEveryEntry) {
    const QStringList secrets{QStringLiteral("s3nha-do-login"), QStringLiteral("p4pel")};
    const struct {
        const char* msg;
        const char* logged;
    } cases[] = {
        {"falha com s3nha-do-login e p4pel", "falha com **** e ****"},
        {"SERVER NAME=x\r\nPASSWORD=outra\r\nROLE PASSWORD=mais uma\r\nUSER NAME=r14",
         "SERVER NAME=x\r\nPASSWORD=****\r\nROLE PASSWORD=****\r\nUSER NAME=r14"},
        {"SET ROLE ZELTA_USER IDENTIFIED BY \"segredo\"", "SET ROLE ZELTA_USER IDENTIFIED BY ****"},
        {"set role zelta_user identified by segredo;", "set role zelta_user identified by ****"},
        {"nota 152001 impressa", "nota 152001 impressa"},
    };
    // Listed secrets are masked wherever they appear. Values after PASSWORD=, ROLE PASSWORD= and
    // IDENTIFIED BY are masked even when unlisted, and the role statement also loses its quotes
    // and trailing semicolon.
    for (const auto& c : cases)
        EXPECT_EQ(data::withoutSecrets(QString::fromUtf8(c.msg), secrets).toStdString(), c.logged);
}

TEST(DailyLog, SaveLogWritesNoPasswordOfTheSession) {
    const bool folderExisted = QDir(data::hostLogFolder()).exists();
    TGlobal_Library library;
    library.DBXConnection.setPassword(QStringLiteral("s3nha-do-login"));
    library.DBXConnection.setParam(QStringLiteral("ROLE PASSWORD"), QStringLiteral("p4pel"));
    // The process id gives each run its own file, so parallel runs cannot mix into the checked
    // content.
    const QString prefix =
        QStringLiteral("TesteSegredo_%1_").arg(QCoreApplication::applicationPid());
    library.SaveLog(QStringLiteral("INICIO login s3nha-do-login papel p4pel"), prefix);
    const QString path =
        QDir(data::hostLogFolder()).filePath(data::dailyLogFileName(prefix, QDate::currentDate()));
    // Both the login password and the ROLE PASSWORD parameter set above are masked. The INICIO
    // marker drops the stamp, so the whole content is known.
    EXPECT_EQ(contents(path), QByteArray("INICIO login **** papel ****\r\n"));
    QFile::remove(path);
    if (!folderExisted)
        QDir().rmdir(data::hostLogFolder());
}

TEST(DailyLog, SaveLogWritesBesideTheRunningProgram) {
    const QString folder = data::hostLogFolder();
    // The /proc/self/exe link is resolved to the binary's real path, so the expected folder is the
    // executable's own directory.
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
