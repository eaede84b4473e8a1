#pragma once

#include <functional>

namespace reportengine {

// Told after each page that went out; answering false stops the output there.
using OutputProgress = std::function<bool(int pagesDone, int pagesToDo)>;

enum class OutputResult { Done, Cancelled, Failed };

} // namespace reportengine
