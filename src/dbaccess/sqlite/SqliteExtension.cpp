/*
 * Keeps the single installed extension behind a mutex; readers get a shared_ptr copy, which keeps
 * it alive after a later replacement.
 */
#include "SqliteExtension.h"

#include <QMutex>

namespace dbaccess::sqlite {

namespace {

QMutex extensionMutex;
std::shared_ptr<SqliteExtension> extension;

} // namespace

void installExtension(std::shared_ptr<SqliteExtension> installed) {
    const QMutexLocker lock(&extensionMutex);
    extension = std::move(installed);
}

std::shared_ptr<SqliteExtension> installedExtension() {
    const QMutexLocker lock(&extensionMutex);
    return extension;
}

} // namespace dbaccess::sqlite
