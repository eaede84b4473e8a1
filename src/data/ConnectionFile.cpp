/*
 * Reads a connection-text file only after checking that it exists, is a regular file and is within
 * the size limit. Each failure becomes a runtime_error whose Portuguese message names the path and
 * the reason.
 */
#include "ConnectionFile.h"

#include "ConnectionParams.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace data {

namespace {

[[noreturn]] void refuse(const QString& path, const QString& why) {
    throw std::runtime_error(QStringLiteral("não foi possível ler o arquivo de conexão \"%1\": %2")
                                 .arg(path, why)
                                 .toStdString());
}

} // namespace

QString readConnectionFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        refuse(path, QStringLiteral("o arquivo não existe"));
    if (!info.isFile())
        refuse(path, QStringLiteral("não é um arquivo comum"));
    if (info.size() > largestConnectionText)
        refuse(path, QStringLiteral("tem mais de 64 KiB, não é um texto de conexão"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(path, file.errorString());
    // Reading one byte past the limit catches a file that grew after the size check, without ever
    // reading more than the limit plus one.
    const QByteArray text = file.read(largestConnectionText + 1);
    if (text.size() > largestConnectionText)
        refuse(path, QStringLiteral("tem mais de 64 KiB, não é um texto de conexão"));
    // Bytes that are not valid UTF-8 become replacement characters, which applyConnectionText
    // refuses.
    return QString::fromUtf8(text);
}

} // namespace data
