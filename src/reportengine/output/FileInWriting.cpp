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

} // namespace

FileInWriting::FileInWriting(const QString& path)
    : m_path(QFileInfo(path).absoluteFilePath()),
      m_temporary(m_path + QStringLiteral(".gravando-XXXXXX")) {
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
    const mode_t mask = umask(0);
    umask(mask);
    const QByteArray temporary = QFile::encodeName(temporaryPath());
    if (chmod(temporary.constData(), 0666 & ~mask) != 0 ||
        std::rename(temporary.constData(), QFile::encodeName(m_path).constData()) != 0) {
        m_failure =
            QStringLiteral("o arquivo não pôde ser posto no lugar (%1)").arg(systemReason());
        return false;
    }
    m_temporary.setAutoRemove(false);
    return true;
}

} // namespace reportengine
