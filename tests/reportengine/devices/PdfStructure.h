#pragma once

#include <QByteArray>
#include <QList>

// The bare structure of PDF files, for the tests of what the engine rewrites in them.
namespace reportengine::testing {

// A PDF 1.4 file holding these object bodies as objects 1, 2, ..., with one
// cross-reference table and a trailer whose dictionary also holds `trailerEntries`.
QByteArray pdfWithObjects(const QList<QByteArray>& bodies, const QByteArray& trailerEntries = {});

// Whether every object in use of the file's last cross-reference table is where the table
// says ("N 0 obj" at its offset): a file whose table is off is repaired by readers, silently
// or not at all.
bool crossReferencesMatch(const QByteArray& pdf);

} // namespace reportengine::testing
