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

// Writes the text to a new file, readable and writable by its owner only, so the passwords are
// never readable by others, not even for a moment. An existing file is never overwritten: it
// may be another plant's connection or anything else of the user's. Throws std::runtime_error.
void writeConnectionFile(const QString& path, const QString& text);
