#pragma once

#include <QString>

// Where r14-host finds the module when no --module names it. Installed, the programs are in
// the install's program folder and the module in the package's private library folder, out
// of the system's library search path; anywhere else, as in the build tree, the module is in
// ../lib beside the program.
QString defaultModulePath(const QString& programFolder);
