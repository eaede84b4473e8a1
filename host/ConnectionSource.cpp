#include "ConnectionSource.h"

#include "HostError.h"

#include <QFile>

QByteArray connectionText(const QString& file) {
    if (file.isEmpty())
        return qgetenv("R14_CONNECTION");
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw HostError(QStringLiteral("não foi possível ler o arquivo de conexão \"%1\": %2")
                            .arg(file, source.errorString()));
    return source.readAll();
}
