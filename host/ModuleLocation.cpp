/*
 * The cleaned folder equal to the built-in installed folder gives the private module folder. Any
 * other gives ../lib, so /x/bin becomes /x/lib/libr14module.so.
 */
#include "ModuleLocation.h"

#include <QDir>

QString defaultModulePath(const QString& programFolder) {
    const QString folder = QDir::cleanPath(programFolder);
    const QString library = QStringLiteral("libr14module.so");
    if (folder == QStringLiteral(R14_INSTALLED_PROGRAM_FOLDER))
        return QDir(QStringLiteral(R14_INSTALLED_MODULE_FOLDER)).filePath(library);
    return QDir::cleanPath(QDir(folder).filePath(QStringLiteral("../lib/") + library));
}
