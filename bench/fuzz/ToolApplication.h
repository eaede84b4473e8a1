#pragma once

#include <QCoreApplication>

// The tools parse their command lines inside a running application (the help names the
// program from it); the targets of their parsers run inside one too.
namespace fuzz {

inline void ensureApplication(const char* program) {
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(program), nullptr};
    static const QCoreApplication application(argc, argv);
}

} // namespace fuzz
