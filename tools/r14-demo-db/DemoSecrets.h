#pragma once

#include <QString>

// A password for the demo plant: the environment variable's value when it is set, else a
// random one. Throws std::runtime_error (without the value) when the variable holds text
// that cannot stand in a connection-parameter line.
QString demoSecret(const char* environmentVariable);
