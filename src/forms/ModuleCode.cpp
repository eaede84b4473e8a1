#include "ModuleCode.h"

#include <vector>

namespace forms {

namespace {

// The user-interface thread's only.
int depth = 0;
std::vector<std::function<void()>> waiting;

} // namespace

ModuleCodeScope::ModuleCodeScope() {
    ++depth;
}

ModuleCodeScope::~ModuleCodeScope() {
    if (--depth > 0)
        return;
    // An action may give others; they run in turn.
    while (!waiting.empty() && depth == 0) {
        const std::function<void()> action = std::move(waiting.front());
        waiting.erase(waiting.begin());
        action();
    }
}

bool moduleCodeRunning() {
    return depth > 0;
}

void afterModuleCode(std::function<void()> action) {
    if (depth == 0) {
        action();
        return;
    }
    waiting.push_back(std::move(action));
}

} // namespace forms
