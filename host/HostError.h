#pragma once

#include <QString>
#include <stdexcept>

// A failure of the host itself (arguments, connection file, library), as opposed to one that
// escapes from the module.
class HostError : public std::runtime_error {
public:
    explicit HostError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
