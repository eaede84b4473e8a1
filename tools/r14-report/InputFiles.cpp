#include "InputFiles.h"

#include "PageNames.h"
#include "ReportArguments.h"

#include "data/ConnectionParams.h"
#include "data/ConnectionText.h"
#include "dbaccess/sqlite/SqliteDatabase.h"

#include <QFile>
#include <sys/stat.h>

namespace {

// Symbolic links followed: what a file written at `path` would replace.
bool identify(const QString& path, struct stat& identity) {
    return !path.isEmpty() && stat(QFile::encodeName(path).constData(), &identity) == 0;
}

} // namespace

InputFiles::InputFiles(const QString& connectionFile, const QString& connectionText) {
    // Only the server's name is read from the text, which also holds the passwords.
    const QString serverName = data::ConnectionText(connectionText).value(data::ServerNameKey);
    add(QStringLiteral("o banco de dados em uso"), dbaccess::sqlite::databaseFilePath(serverName));
    add(QStringLiteral("o arquivo de conexão"), connectionFile);
}

void InputFiles::add(const QString& what, const QString& path) {
    // A name that is no file here (an Oracle server) has nothing to protect.
    struct stat identity {};
    if (identify(path, identity))
        m_inputs.push_back({what, path, identity.st_dev, identity.st_ino});
}

void InputFiles::refuseAsOutput(const QString& path) const {
    struct stat identity {};
    if (!identify(path, identity))
        return;
    for (const Input& input : m_inputs) {
        if (input.device == identity.st_dev && input.inode == identity.st_ino)
            throw UsageError(QStringLiteral("\"%1\" não pode ser a saída: é %2 (\"%3\"), que o "
                                            "relatório destruiria; escolha outro nome de arquivo")
                                 .arg(path, input.what, input.path));
    }
}

void refuseOutputsOverInputs(const ReportRequest& request, const InputFiles& inputs) {
    // A report sent to a printer writes no file.
    if (request.out.isEmpty())
        return;
    if (request.format != ReportFormat::Png) {
        inputs.refuseAsOutput(request.out);
        return;
    }
    // The run's page count is not known yet; an input can only be a name already there.
    for (const auto& [number, page] : PageNames(request.out).existing())
        inputs.refuseAsOutput(page);
}
