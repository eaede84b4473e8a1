#pragma once

#include <QByteArray>

// The bare structure of PDF files, for the tests of what the engine writes in them.
namespace reportengine::testing {

// Whether every object in use of the file's last cross-reference table is where the table
// says ("N 0 obj" at its offset): a file whose table is off is repaired by readers, silently
// or not at all.
bool crossReferencesMatch(const QByteArray& pdf);

} // namespace reportengine::testing
