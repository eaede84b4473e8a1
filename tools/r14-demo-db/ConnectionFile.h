#pragma once

#include <QString>

struct DemoConnection {
    QString database; // absolute path of the database file
    QString user;
    QString password;
    QString rolePassword;
    int company = 1;
};

// The connection-parameter text the host hands to the module, lines ended by CR LF.
QString connectionText(const DemoConnection& connection);

// Writes the text to the file, creating it readable and writable by its owner only (an
// existing file is truncated and its permissions reset), so the passwords are never
// readable by others, not even for a moment. Throws std::runtime_error.
void writeConnectionFile(const QString& path, const QString& text);
