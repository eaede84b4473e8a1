// A report file written beside its name and put in place once whole: what the file it replaces
// keeps, and which names it can be written under.

#include "reportengine/output/FileInWriting.h"
#include "OutputFolderTest.h"

#include <QDir>
#include <QFile>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace reportengine {
namespace {

class FileInWritingTest : public testing::OutputFolderTest {};

// The process's file-creation mask for one test, given back when it ends.
class UmaskForTest {
public:
    explicit UmaskForTest(mode_t mask) : m_earlier(umask(mask)) {}
    ~UmaskForTest() { umask(m_earlier); }
    UmaskForTest(const UmaskForTest&) = delete;
    UmaskForTest& operator=(const UmaskForTest&) = delete;

private:
    mode_t m_earlier;
};

// The permission bits in octal, as chmod takes them ("644"); empty when there is no file.
std::string permissionsOf(const QString& path) {
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return QString::number(status.st_mode & 07777, 8).toStdString();
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes `bytes` at `path` as the report's writers do; the failure, or nothing.
QString writeInPlace(const QString& path, const QByteArray& bytes) {
    FileInWriting file(path);
    if (!file.failure().isEmpty())
        return file.failure();
    QFile out(file.temporaryPath());
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return out.errorString();
    out.close();
    return file.putInPlace() ? QString() : file.failure();
}

TEST_F(FileInWritingTest, AReplacedFileKeepsItsPermissionsANewOneFollowsTheUmask) {
    const struct {
        const char* name;
        std::optional<mode_t> earlier; // the mode of the file replaced, if there is one
        mode_t mask;
        std::string expected;
    } cases[] = {
        {"new, shared with the group and others", std::nullopt, 022, "644"},
        {"new, kept to its owner", std::nullopt, 077, "600"},
        {"replacing one kept to its owner", 0600, 022, "600"},
        {"replacing one shared with the group", 0640, 077, "640"},
        {"replacing one marked read-only", 0444, 022, "444"},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path(QStringLiteral("mapa-%1.pdf").arg(++run));
        if (c.earlier) {
            QFile earlier(target);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("o mapa de ontem");
            earlier.close();
            ASSERT_EQ(chmod(QFile::encodeName(target).constData(), *c.earlier), 0);
        }
        const UmaskForTest mask(c.mask);
        ASSERT_EQ(writeInPlace(target, "o mapa de hoje"), QString());
        EXPECT_EQ(contents(target), QByteArray("o mapa de hoje"));
        EXPECT_EQ(permissionsOf(target), c.expected);
    }
}

// The file system takes names of up to 255 bytes; the name given is the only one that has to
// fit, whatever its letters take in UTF-8.
TEST_F(FileInWritingTest, AnyNameTheFileSystemTakesCanBeWritten) {
    const struct {
        const char* name;
        QString fileName;
    } cases[] = {
        {"250 letters", QString(246, QLatin1Char('m')) + QStringLiteral(".pdf")},
        {"255 bytes, most of two bytes each",
         QString(125, QChar(0x00E7)) + QStringLiteral("a.pdf")}, // "ç"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = path(c.fileName);
        ASSERT_LE(QFile::encodeName(c.fileName).size(), 255);
        ASSERT_GE(QFile::encodeName(c.fileName).size(), 250);
        EXPECT_EQ(writeInPlace(target, "o mapa"), QString());
        EXPECT_EQ(contents(target), QByteArray("o mapa"));
        EXPECT_EQ(QDir(path(QString())).entryList(QDir::Files | QDir::Hidden),
                  QStringList{c.fileName})
            << "nothing left beside it";
        ASSERT_TRUE(QFile::remove(target));
    }
}

} // namespace
} // namespace reportengine
