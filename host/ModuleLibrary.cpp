/*
 * Wraps dlopen, dlsym and dlclose, opening the handle in the constructor and closing it in the
 * destructor.
 */
#include "ModuleLibrary.h"

#include "HostError.h"

#include <QFile>
#include <dlfcn.h>

ModuleLibrary::ModuleLibrary(const QString& path)
    : m_path(path), m_handle(dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle)
        throw HostError(QStringLiteral("não foi possível carregar o módulo %1: %2")
                            .arg(path, QString::fromLocal8Bit(dlerror())));
}

ModuleLibrary::~ModuleLibrary() {
    dlclose(m_handle);
}

void* ModuleLibrary::symbol(const char* name) const {
    return dlsym(m_handle, name);
}
