#include "ConnectionSource.h"

#include "HostError.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A connection text is a handful of short lines: a larger file is not one.
constexpr qint64 largestConnectionText = 64 * 1024;

[[noreturn]] void refuse(const QString& file, const QString& why) {
    throw HostError(
        QStringLiteral("não foi possível ler o arquivo de conexão \"%1\": %2").arg(file, why));
}

} // namespace

QByteArray connectionText(const QString& file) {
    if (file.isEmpty()) {
        // Read once, then out of the environment, so nothing this program starts inherits
        // the passwords.
        const QByteArray text = qgetenv("R14_CONNECTION");
        qunsetenv("R14_CONNECTION");
        return text;
    }
    // A pipe would keep the program waiting and a device could feed it without end: only a
    // regular file is read.
    const QFileInfo info(file);
    if (info.exists() && !info.isFile())
        refuse(file, QStringLiteral("não é um arquivo comum"));
    if (info.size() > largestConnectionText)
        refuse(file, QStringLiteral("tem mais de 64 KiB, não é um texto de conexão"));
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        refuse(file, source.errorString());
    const QByteArray text = source.read(largestConnectionText + 1);
    if (text.size() > largestConnectionText)
        refuse(file, QStringLiteral("tem mais de 64 KiB, não é um texto de conexão"));
    return text;
}
