#pragma once

#include <string>

namespace Runtime {

// The calling thread's stack as text, one frame a line ("  at <function>"), innermost first, without
// the frames of this function and the `skipFrames` frames above it.
std::string CurrentStackTrace(int skipFrames = 0);

} // namespace Runtime
