#pragma once

#include <functional>

namespace forms {

// While one lives, the module's own code is running on the user-interface thread: a handler of
// one of its windows, a task going on, a call of the host. A window whose code is running may
// not be freed under it (a host timer calling the module's end from inside a message box of the
// module, say); what must wait for that code to return waits with afterModuleCode.
class ModuleCodeScope {
public:
    ModuleCodeScope();
    ~ModuleCodeScope();
    ModuleCodeScope(const ModuleCodeScope&) = delete;
    ModuleCodeScope& operator=(const ModuleCodeScope&) = delete;
};

bool moduleCodeRunning();

// Runs `action` at once when none of the module's code is running, otherwise as soon as the
// outermost of it returns. Actions run in the order they were given.
void afterModuleCode(std::function<void()> action);

} // namespace forms
