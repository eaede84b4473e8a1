#pragma once

#include <QByteArray>
#include <QString>

// The connection-parameter text to hand to the module, as the system's 8-bit text: the
// file's bytes unchanged when a file is given, else the value of R14_CONNECTION. Passwords
// never travel on the command line, and R14_CONNECTION is taken out of the environment once
// read. Throws HostError when the file cannot be read, is no regular file (a pipe, a device,
// a folder) or is larger than 64 KiB.
QByteArray connectionText(const QString& file);
