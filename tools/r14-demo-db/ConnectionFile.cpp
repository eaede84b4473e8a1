/*
 * Builds the connection-parameter text for a demo database and writes it into a newly created file
 * that only its owner can read or write. The file is opened with O_CREAT and O_EXCL, so nothing
 * already at the path is written through, not even a symbolic link. A FileDescriptor closes the
 * descriptor on every early exit. Each failing system call becomes a std::runtime_error that
 * carries the path and the strerror text of errno.
 */
#include "ConnectionFile.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The descriptor of the file being written, closed on every path.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Hands the descriptor over and leaves -1 behind, so the destructor skips close. The last step
    // uses it to close exactly once and check the result.
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Reads errno, so it must be called right after the failing call, before anything else can change
// errno.
[[noreturn]] void fail(const QString& path, const char* what) {
    throw std::runtime_error(
        QStringLiteral("cannot %1 %2: %3")
            .arg(QString::fromLatin1(what), path, QString::fromLocal8Bit(std::strerror(errno)))
            .toStdString());
}

} // namespace

QString connectionText(const DemoConnection& connection) {
    const QString lineEnd = QStringLiteral("\r\n");
    // For database "/d/p.db", user "u" and company 1, the text starts "SERVER NAME=/d/p.db\r\nUSER
    // NAME=u\r\n", and each of the five lines ends in CR LF.
    return QStringLiteral("SERVER NAME=") + connection.database + lineEnd +
           QStringLiteral("USER NAME=") + connection.user + lineEnd + QStringLiteral("PASSWORD=") +
           connection.password + lineEnd + QStringLiteral("DEFAULT COMPANY=") +
           QString::number(connection.company) + lineEnd + QStringLiteral("ROLE PASSWORD=") +
           connection.rolePassword + lineEnd;
}

void writeConnectionFile(const QString& path, const QString& text) {
    const QByteArray name = QFile::encodeName(path);
    FileDescriptor file(
        ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0)
        fail(path, "create");
    // The creation mode is reduced by the umask; fchmod then sets the mode to exactly 0600.
    if (::fchmod(file.get(), 0600) != 0)
        fail(path, "restrict the permissions of");
    const QByteArray bytes = text.toLocal8Bit();
    qsizetype written = 0;
    // A single write may store only part of the buffer, so the loop resumes at the offset already
    // written. An EINTR before anything is written is retried. Zero or any other error throws.
    while (written < bytes.size()) {
        const ssize_t step =
            ::write(file.get(), bytes.constData() + written, std::size_t(bytes.size() - written));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            fail(path, "write");
        written += step;
    }
    // A failed close is reported as a failed write, since data may only be found unwritten at
    // close.
    if (::close(file.release()) != 0)
        fail(path, "write");
}
