#pragma once

// Every test of the forms runs with one QApplication (offscreen under ctest), created
// before the first test and destroyed after the last.
namespace forms::testing {

// Processes the events already posted (focus changes, deferred deletions).
void settle();

} // namespace forms::testing
