#pragma once

namespace forms {

// From now on, a statement of the user-interface thread that finds its connection busy with
// another thread's statement (a report's query read beside its window) waits for its turn
// without freezing the program: the windows repaint, take no input, and once the wait has
// lasted a moment a small window says what they wait for. Other threads simply wait.
void installStatementWait();

} // namespace forms
