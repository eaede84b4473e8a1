#pragma once

// Makes sure a QApplication exists (offscreen in the tests) before fonts, printers or
// widgets are used; the first caller creates it for the whole test program.
namespace reportengine::testing {

void requireApplication();

} // namespace reportengine::testing
