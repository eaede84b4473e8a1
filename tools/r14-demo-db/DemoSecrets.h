#pragma once

#include <QString>

enum class SecretUse { Login, Role };

// A password for the demo plant: the environment variable's value when it is set, else a
// random one. Throws std::runtime_error (without the value) when the variable holds text
// that cannot stand in a connection-parameter line or, for the role, in the statement that
// enables it.
QString demoSecret(const char* environmentVariable, SecretUse use);
