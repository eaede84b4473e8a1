#pragma once

#include <QString>

// The built module and host, found from the test program's own folder.
inline QString moduleLibraryPath() {
    return QStringLiteral(R14_BIN_DIR "/../lib/libr14module.so");
}

inline QString hostProgramPath() {
    return QStringLiteral(R14_BIN_DIR "/r14-host");
}
