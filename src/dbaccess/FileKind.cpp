#include "FileKind.h"

#include <QFile>
#include <sys/stat.h>

namespace dbaccess {

std::optional<QString> notARegularFile(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    switch (status.st_mode & S_IFMT) {
    case S_IFREG:
        return std::nullopt;
    case S_IFDIR:
        return QStringLiteral("é uma pasta, não um arquivo");
    case S_IFCHR:
    case S_IFBLK:
        return QStringLiteral("é um dispositivo, não um arquivo");
    case S_IFIFO:
        return QStringLiteral("é um pipe (FIFO), não um arquivo");
    case S_IFSOCK:
        return QStringLiteral("é um socket, não um arquivo");
    default:
        return QStringLiteral("não é um arquivo comum");
    }
}

} // namespace dbaccess
