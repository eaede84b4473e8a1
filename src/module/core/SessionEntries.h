#pragma once

class QString;

namespace boundary {

// Fills the main connection from the host's connection-parameter text and opens it, which
// sets up the session. A failed opening leaves the connection closed, ready to try again.
void connectSession(const QString& parameterText);

// Makes the company the company of the open session through a temporary query.
void setSessionCompany(double codigo_empresa);

} // namespace boundary
