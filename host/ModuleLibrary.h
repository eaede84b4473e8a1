#pragma once

#include <QString>

// The module's shared library, loaded for the life of this object and unloaded after it.
class ModuleLibrary {
public:
    // Throws HostError with the loader's reason when the library cannot be loaded.
    explicit ModuleLibrary(const QString& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    QString path() const { return m_path; }
    // The address of an exported function, null when the library does not export it.
    void* symbol(const char* name) const;

private:
    QString m_path;
    void* m_handle;
};
