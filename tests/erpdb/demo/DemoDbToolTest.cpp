/*
 * Runs the built r14-demo-db program as a child process and checks what it prints, what exit code
 * it returns and which files it leaves behind. runTool starts the program with an environment from
 * withoutPasswords or withGivenPasswords, and collects the exit code and both output streams.
 * tinyPlant supplies the arguments for a small two-day build. contentOf, permissionsOf and valueOf
 * then read back the connection file. The exit codes the tests expect are 0 on success, 2 when the
 * command line is rejected, and 1 when the run is refused or fails.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The path is joined at compile time from the R14_BIN_DIR macro, so the program must be built into
// that folder before these tests run.
const QString toolPath = QStringLiteral(R14_BIN_DIR "/r14-demo-db");
// Fixed values, so the tests can look for them in the connection file and make sure they appear in
// neither output stream.
const QString givenPassword = QStringLiteral("Senha#Demo7");
const QString givenRolePassword = QStringLiteral("Papel#Demo7");

struct ToolRun {
    // Stays -1 when the program fails to start, times out or crashes, so a check for exit code 0
    // fails instead of passing on a default.
    int exitCode = -1;
    QString out;
    QString err;
};

ToolRun runTool(const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(toolPath, arguments);
    ToolRun run;
    // Gives up after 120000 ms, which is two minutes. waitForFinished also returns false when the
    // start failed, and in that case both output strings stay empty.
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = tool.exitCode();
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

QProcessEnvironment withoutPasswords() {
    // Starts from the inherited environment, then removes both variables so a value set in the
    // calling shell cannot reach the program.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("R14_DEMO_PASSWORD"));
    environment.remove(QStringLiteral("R14_DEMO_ROLE_PASSWORD"));
    return environment;
}

QProcessEnvironment withGivenPasswords() {
    // Builds on withoutPasswords, so only these two values change from the inherited environment.
    QProcessEnvironment environment = withoutPasswords();
    environment.insert(QStringLiteral("R14_DEMO_PASSWORD"), givenPassword);
    environment.insert(QStringLiteral("R14_DEMO_ROLE_PASSWORD"), givenRolePassword);
    return environment;
}

QStringList tinyPlant(const QString& database, const QString& connection) {
    // Two days of 20 head keeps each build quick. Arguments a test appends come after these, so a
    // bad value follows a valid one for the same option.
    return {QStringLiteral("--out"),          database,
            QStringLiteral("--connection"),   connection,
            QStringLiteral("--days"),         QStringLiteral("2"),
            QStringLiteral("--head-per-day"), QStringLiteral("20")};
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened yields an empty array, which never equals the expected
    // non-empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t permissionsOf(const QString& path) {
    struct stat status {};
    // A path that cannot be read gives 0, which never equals 0600, so a missing file fails the
    // permission check.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // The mask keeps only the permission bits and drops the file type. For example, a regular file
    // with mode 0100600 gives 0600.
    return status.st_mode & 0777;
}

// The value of a key of the connection text, which must end every line with CR LF.
QString valueOf(const QByteArray& text, const QString& key) {
    for (const QString& line : QString::fromUtf8(text).split(QStringLiteral("\r\n"))) {
        // The key must start the line and be followed by '='. For example, the key "PASSWORD" does
        // not match the line "ROLE PASSWORD=x", because that line begins with "ROLE". A missing
        // key gives an empty string, which then fails the check for a length of at least 16.
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return {};
}

TEST(DemoDbTool, WritesThePlantAndAConnectionFileOnlyItsOwnerCanRead) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("plant.db"));
    const QString connection = dir.filePath(QStringLiteral("connection.txt"));
    const ToolRun run = runTool(tinyPlant(database, connection), withGivenPasswords());
    // ASSERT stops the test on failure and prints the program's error output.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo(database).isFile());
    // After a successful run, no file with the ".building" suffix may remain beside the database.
    EXPECT_FALSE(QFile::exists(database + QStringLiteral(".building")));
    EXPECT_EQ(permissionsOf(connection), mode_t(0600));
    // Compares the exact bytes: the absolute database path, the key order and the CR LF after
    // every line, including the last.
    EXPECT_EQ(contentOf(connection),
              (QStringLiteral("SERVER NAME=") + QFileInfo(database).absoluteFilePath() +
               QStringLiteral("\r\nUSER NAME=R14DEMO\r\nPASSWORD=") + givenPassword +
               QStringLiteral("\r\nDEFAULT COMPANY=1\r\nROLE PASSWORD=") + givenRolePassword +
               QStringLiteral("\r\n"))
                  .toUtf8());
    for (const char* line : {"ZELTA_PCP.QUARTEIO", "Total rows", "Build time: ", "File size: "})
        EXPECT_TRUE(run.out.contains(QString::fromLatin1(line))) << line;
    // The report must name the connection file, but it must never contain either password.
    EXPECT_TRUE(run.out.contains(connection));
    for (const QString& secret : {givenPassword, givenRolePassword}) {
        EXPECT_FALSE(run.out.contains(secret));
        EXPECT_FALSE(run.err.contains(secret));
    }
}

TEST(DemoDbTool, DrawsFreshRandomPasswordsAndNeverShowsThem) {
    QTemporaryDir dir;
    QStringList passwords;
    // Both runs have no password variables, so the program must choose the passwords itself.
    for (const QString& name : {QStringLiteral("first"), QStringLiteral("second")}) {
        const QString connection = dir.filePath(name + QStringLiteral(".txt"));
        const ToolRun run = runTool(
            tinyPlant(dir.filePath(name + QStringLiteral(".db")), connection), withoutPasswords());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray text = contentOf(connection);
        for (const QString& key : {QStringLiteral("PASSWORD"), QStringLiteral("ROLE PASSWORD")}) {
            const QString secret = valueOf(text, key);
            // The value is read back from the connection file, because the program does not print
            // it.
            EXPECT_GE(secret.size(), 16) << key.toStdString();
            EXPECT_FALSE(run.out.contains(secret)) << key.toStdString();
            EXPECT_FALSE(run.err.contains(secret)) << key.toStdString();
            passwords << secret;
        }
    }
    passwords.removeDuplicates();
    // Four values left after removing duplicates means the two passwords of one run differ from
    // each other and from both of the other run.
    EXPECT_EQ(passwords.size(), 4);
}

TEST(DemoDbTool, RefusesBadArgumentsWithoutWritingAnything) {
    const struct {
        const char* what;
        QStringList arguments;
    } cases[] = {
        {"no output", {QStringLiteral("--connection"), QStringLiteral("c.txt")}},
        {"no connection file", {QStringLiteral("--out"), QStringLiteral("p.db")}},
        {"zero days", {QStringLiteral("--days"), QStringLiteral("0")}},
        {"days not a number", {QStringLiteral("--days"), QStringLiteral("3x")}},
        {"one head", {QStringLiteral("--head-per-day"), QStringLiteral("1")}},
        {"negative seed", {QStringLiteral("--seed"), QStringLiteral("-4")}},
        {"impossible first day", {QStringLiteral("--first-day"), QStringLiteral("2026-02-30")}},
        {"unknown option", {QStringLiteral("--fast"), QStringLiteral("yes")}},
        {"option without value", {QStringLiteral("--seed")}},
        {"database and connection file the same",
         {QStringLiteral("--out"), QStringLiteral("same"), QStringLiteral("--connection"),
          QStringLiteral("./same")}},
    };
    for (const auto& wrong : cases) {
        QTemporaryDir dir;
        QStringList arguments;
        // Cases that name --out or --connection are run with only their own arguments, so that the
        // other file is missing. All other cases get a complete valid command line first.
        if (!wrong.arguments.contains(QStringLiteral("--connection")) &&
            !wrong.arguments.contains(QStringLiteral("--out")))
            arguments = tinyPlant(dir.filePath(QStringLiteral("p.db")),
                                  dir.filePath(QStringLiteral("c.txt")));
        arguments += wrong.arguments;
        const ToolRun run = runTool(arguments, withGivenPasswords());
        EXPECT_EQ(run.exitCode, 2) << wrong.what;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("r14-demo-db: "))) << wrong.what;
        EXPECT_TRUE(run.err.contains(QStringLiteral("usage:"))) << wrong.what;
        // A rejected command line must not create anything in the test folder.
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << wrong.what;
    }
}

TEST(DemoDbTool, RefusesPasswordsTheSessionCouldNotUseWithoutShowingThem) {
    const struct {
        const char* variable;
        const char* value;
    } cases[] = {
        {"R14_DEMO_PASSWORD", "linha\r\nROLE PASSWORD=outra"},
        {"R14_DEMO_ROLE_PASSWORD", "papel com brancos"},
        {"R14_DEMO_ROLE_PASSWORD", "papel\"aspas"},
        {"R14_DEMO_ROLE_PASSWORD", "papel;DROP"},
    };
    for (const auto& wrong : cases) {
        QTemporaryDir dir;
        QProcessEnvironment environment = withGivenPasswords();
        // Only one variable is replaced, so the other keeps its valid value and the failure can
        // come only from this case.
        environment.insert(QString::fromLatin1(wrong.variable), QString::fromUtf8(wrong.value));
        const ToolRun run = runTool(
            tinyPlant(dir.filePath(QStringLiteral("p.db")), dir.filePath(QStringLiteral("c.txt"))),
            environment);
        EXPECT_EQ(run.exitCode, 1) << wrong.value;
        EXPECT_TRUE(run.err.contains(QString::fromLatin1(wrong.variable))) << wrong.value;
        // The error must name the variable but must never repeat its value, in either output
        // stream.
        EXPECT_FALSE(run.err.contains(QString::fromUtf8(wrong.value))) << wrong.value;
        EXPECT_FALSE(run.out.contains(QString::fromUtf8(wrong.value))) << wrong.value;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << wrong.value;
    }
}

// Neither the database nor the connection file replaces a file that is there: it may be the
// plant's real data or another plant's connection.
TEST(DemoDbTool, LeavesExistingFilesAlone) {
    // Runs twice, once with the database already present and once with the connection file already
    // present.
    for (const char* existingName : {"plant.db", "connection.txt"}) {
        SCOPED_TRACE(existingName);
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("plant.db"));
        const QString connection = dir.filePath(QStringLiteral("connection.txt"));
        const QString existing = dir.filePath(QString::fromLatin1(existingName));
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own data");
        file.close();
        const ToolRun run = runTool(tinyPlant(database, connection), withGivenPasswords());
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(QStringLiteral("already exists")));
        EXPECT_EQ(contentOf(existing), QByteArray("the user's own data"));
        // Only the file that was there before may remain, so a conflict on either file must leave
        // the other one unwritten.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
                  QStringList{QString::fromLatin1(existingName)});
    }
}

TEST(DemoDbTool, AFailedRunLeavesNoDatabaseBehind) {
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("plant.db"));
    // The folder does not exist, so writing the connection file fails. The test expects the
    // database, and any ".building" file, to be gone afterwards.
    const QString connection = dir.filePath(QStringLiteral("missing-folder/connection.txt"));
    const ToolRun run = runTool(tinyPlant(database, connection), withGivenPasswords());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("connection.txt"))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(database));
    EXPECT_FALSE(QFile::exists(database + QStringLiteral(".building")));
}

} // namespace
