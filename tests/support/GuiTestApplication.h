#pragma once

// Every widget test program runs with one QApplication (offscreen under ctest) in the plant's
// locale, Brazilian Portuguese, created before the first test and destroyed after the last.
namespace testsupport {

// Processes the events already posted: focus changes, repaints, deferred deletions.
void settle();

} // namespace testsupport
