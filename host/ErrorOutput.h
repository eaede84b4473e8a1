#pragma once

#include <QByteArray>

// Writes "r14-host: " and the UTF-8 message as one line on the standard error.
void printError(const QByteArray& utf8Message);
