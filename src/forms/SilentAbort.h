#pragma once

#include <exception>

namespace forms {

// Ends the action under way without a further message: the user was already told why
// (a message box before it), or there is nothing to tell (a click that came too soon).
// The handler guard swallows it; outside a handler it travels like any other failure.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

[[noreturn]] inline void abortSilently() {
    throw SilentAbort();
}

} // namespace forms
