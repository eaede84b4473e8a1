/*
 * Works out why a database path or an open SQLite file cannot be used, as messages for the user.
 * pathProblem looks only at the directory entry through stat and an access check, and records the
 * device and inode. openFileProblem borrows SQLite's own file object to read the size and the
 * first 100 bytes. It then hands these to headerProblem, which checks the header fields and
 * compares the size with the page count. Each returns nothing when it finds no problem.
 */
#include "DatabaseFileCheck.h"

#include "dbaccess/FileKind.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dbaccess::sqlite {

namespace {

constexpr int headerSize = 100;
constexpr char magic[] = "SQLite format 3";

// Reads `count` bytes as one unsigned big-endian number: bytes 16 and 0 give 4096.
quint32 bigEndian(const unsigned char* bytes, int count) {
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// EACCES and EPERM share one permission message; any other code carries the system's own text.
QString systemReason(int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("o arquivo não existe");
    case EACCES:
    case EPERM:
        return QStringLiteral("sem permissão para ler o arquivo");
    default:
        return QStringLiteral("erro do sistema ao ler o arquivo (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString incomplete(qint64 size, const QString& why) {
    return QStringLiteral("o arquivo está incompleto (cópia interrompida ou disco cheio?): "
                          "tem %1 bytes, %2")
        .arg(size)
        .arg(why);
}

bool recoveryPending(const QString& path) {
    return QFileInfo::exists(path + QLatin1String("-journal")) ||
           QFileInfo::exists(path + QLatin1String("-wal"));
}

// The header's own fields, as SQLite writes them, and the size they imply.
std::optional<QString> headerProblem(const unsigned char* header, qint64 size,
                                     const QString& path) {
    // sizeof magic counts the terminating zero, so all 16 bytes of the header string are compared.
    if (std::memcmp(header, magic, sizeof magic) != 0)
        return QStringLiteral("o arquivo não é um banco de dados SQLite");
    const quint32 storedPageSize = bigEndian(header + 16, 2);
    // Two bytes cannot hold 65536, so the header stores 1 for it.
    const qint64 pageSize = storedPageSize == 1 ? 65536 : storedPageSize;
    // A power of two has a single bit set: 4096 & 4095 is 0, while 3000 & 2999 is not.
    const bool pageSizeValid =
        pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
    const bool versionsValid =
        header[18] >= 1 && header[18] <= 2 && header[19] >= 1 && header[19] <= 2;
    const bool payloadValid = header[21] == 64 && header[22] == 32 && header[23] == 32;
    if (!pageSizeValid || !versionsValid || !payloadValid)
        return QStringLiteral("o cabeçalho do arquivo está danificado");
    if (recoveryPending(path))
        return std::nullopt;
    // A 5000-byte file with 4096-byte pages leaves 904 bytes over and is reported incomplete.
    if (size % pageSize != 0)
        return incomplete(
            size, QStringLiteral("que não formam páginas inteiras de %1 bytes").arg(pageSize));
    // The page count is trusted only when the writer that set it also set the change counter
    // beside it, as SQLite itself decides.
    const quint32 pages = bigEndian(header + 28, 4);
    const bool pagesValid = pages != 0 && bigEndian(header + 24, 4) == bigEndian(header + 92, 4);
    // Ten pages of 4096 bytes need 40960 bytes, so a 36864-byte file is cut short. The product is
    // taken in 64 bits so that it cannot overflow.
    if (pagesValid && qint64(pages) * pageSize > size)
        return incomplete(size, QStringLiteral("mas o banco de dados ocupa %1 páginas de %2 bytes")
                                    .arg(pages)
                                    .arg(pageSize));
    return std::nullopt;
}

} // namespace

std::optional<QString> pathProblem(const QString& path, DatabaseFileIdentity* identity) {
    // The kind check's message, when there is one, is returned before stat runs.
    if (const std::optional<QString> kind = notARegularFile(path))
        return kind;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // An empty path is reported as missing without calling stat.
    if (path.isEmpty() || ::stat(name.constData(), &status) != 0)
        return systemReason(path.isEmpty() ? ENOENT : errno);
    // The identity is filled as soon as stat succeeds, before the access check, so an unreadable
    // file still gets one.
    if (identity)
        *identity = {quint64(status.st_dev), quint64(status.st_ino)};
    // As the running user, not as the user who started the program.
    if (::faccessat(AT_FDCWD, name.constData(), R_OK, AT_EACCESS) != 0)
        return systemReason(errno);
    return std::nullopt;
}

std::optional<QString> openFileProblem(sqlite3* db, const QString& path) {
    sqlite3_file* file = nullptr;
    sqlite3_int64 size = 0;
    // Any failure here, including a file object with no methods, gives the same message.
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
        !file->pMethods || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return QStringLiteral("o tamanho do arquivo não pôde ser lido");
    // SQLite would take an empty file for an empty database; here it is always a mistake.
    if (size == 0)
        return QStringLiteral("o arquivo está vazio, não é um banco de dados SQLite");
    unsigned char header[headerSize] = {};
    const int read = file->pMethods->xRead(file, header, headerSize, 0);
    // A file of 50 bytes that starts with the magic string is a database cut short; one that does
    // not is no database at all. Only min(size, 16) bytes are compared, so a 10-byte file matching
    // the first 10 bytes counts as cut short.
    if (read == SQLITE_IOERR_SHORT_READ || size < headerSize)
        return std::memcmp(header, magic, size_t(qMin<qint64>(size, sizeof magic))) == 0
                   ? incomplete(size, QStringLiteral("menos que o cabeçalho de um banco de dados"))
                   : QStringLiteral("o arquivo não é um banco de dados SQLite");
    // Any other read error is reported apart from truncation.
    if (read != SQLITE_OK)
        return QStringLiteral("o cabeçalho do arquivo não pôde ser lido");
    return headerProblem(header, size, path);
}

} // namespace dbaccess::sqlite
