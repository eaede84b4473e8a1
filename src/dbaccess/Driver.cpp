#include "Driver.h"

#include "DbError.h"

#include <QFileInfo>

namespace dbaccess {

namespace sqlite {
std::unique_ptr<DriverSession> openSession(const ConnectSettings& settings);
}

QString ConnectSettings::param(const QString& name) const {
    for (const QString& line : params) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = eq < 0 ? line : line.left(eq);
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return eq < 0 ? QString() : line.mid(eq + 1);
    }
    return QString();
}

std::unique_ptr<DriverSession> openDriverSession(const ConnectSettings& settings) {
    if (settings.database.startsWith(QLatin1String("sqlite:")) ||
        QFileInfo(settings.database).isFile())
        return sqlite::openSession(settings);
    throw DbError(QStringLiteral("Banco de dados '%1' não encontrado: informe o caminho de um "
                                 "banco embutido ou \"sqlite:CAMINHO\"")
                      .arg(settings.database));
}

} // namespace dbaccess
