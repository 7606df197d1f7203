/*
 * Returns the current call stack as text, adding one to skipFrames for its own frame.
 */
#include "Runtime/StackTrace.h"
#include "Runtime/StackCapture.h"

namespace Runtime {

std::string CurrentStackTrace(int skipFrames) {
    return StackCapture::Capture(skipFrames + 1)->Text();
}

} // namespace Runtime
