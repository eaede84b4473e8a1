#pragma once

// Every test of the controls runs with one QApplication (offscreen under ctest) in the
// plant's locale, Brazilian Portuguese: "," for decimals and "." between thousands.
namespace controls::testing {

// Processes the events already posted (focus changes, repaints).
void settle();

} // namespace controls::testing
