#include "FileInWriting.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace reportengine {

namespace {

QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Why nothing can be written at `path`, or nothing when a file may be written there.
QString refusal(const QFileInfo& target) {
    const QString folder = QDir::toNativeSeparators(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("é uma pasta; escolha um nome de arquivo dentro dela");
    if (target.exists() && !target.isFile())
        return QStringLiteral("não é um arquivo comum (é um dispositivo ou um canal); "
                              "escolha outro nome de arquivo");
    if (!QFileInfo(target.absolutePath()).isDir())
        return QStringLiteral("a pasta %1 não existe; crie-a ou escolha outra pasta").arg(folder);
    return {};
}

// A file replaced keeps who may read and change it (set-id bits aside: a report is no
// program); a new one is readable as any new file of the user's would be.
mode_t modeOnceInPlace(const QByteArray& path) {
    struct stat replaced {};
    if (stat(path.constData(), &replaced) == 0)
        return replaced.st_mode & 0777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

// The temporary name is short, so that any name the file system takes as the final name
// can be written (a name near its limit with a suffix added would not fit).
FileInWriting::FileInWriting(const QString& path)
    : m_path(QFileInfo(path).absoluteFilePath()),
      m_temporary(QFileInfo(m_path).absolutePath() + QStringLiteral("/.r14-XXXXXX")) {
    // A symbolic link counts as what it names.
    m_failure = refusal(QFileInfo(m_path));
    if (!m_failure.isEmpty())
        return;
    if (!m_temporary.open()) {
        m_failure = QStringLiteral("não é possível criar arquivos na pasta %1 (%2); "
                                   "escolha outra pasta")
                        .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()),
                             m_temporary.errorString());
        return;
    }
    m_temporary.close();
}

bool FileInWriting::putInPlace() {
    if (!m_failure.isEmpty())
        return false;
    // The target may have become something else than a file while this one was written.
    m_failure = refusal(QFileInfo(m_path));
    if (!m_failure.isEmpty())
        return false;
    const QByteArray temporary = QFile::encodeName(temporaryPath());
    const QByteArray target = QFile::encodeName(m_path);
    if (chmod(temporary.constData(), modeOnceInPlace(target)) != 0 ||
        std::rename(temporary.constData(), target.constData()) != 0) {
        m_failure =
            QStringLiteral("o arquivo não pôde ser posto no lugar (%1)").arg(systemReason());
        return false;
    }
    m_temporary.setAutoRemove(false);
    return true;
}

} // namespace reportengine
