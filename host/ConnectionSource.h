#pragma once

#include <QByteArray>
#include <QString>

// The connection-parameter text to hand to the module, as the system's 8-bit text: the
// file's bytes unchanged when a file is given, else the value of R14_CONNECTION. Passwords
// never travel on the command line. Throws HostError when the file cannot be read.
QByteArray connectionText(const QString& file);
