#include "Runtime/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

namespace Runtime {

namespace {

// backtrace_symbols gives "module(mangled+0x1f) [0x...]"; keep the demangled function, else the line.
std::string FrameName(const char* symbol) {
    std::string line(symbol);
    auto open = line.find('(');
    auto plus = line.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return line;
    std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

} // namespace

std::string CurrentStackTrace(int skipFrames) {
    constexpr int MAX_FRAMES = 64;
    void* frames[MAX_FRAMES];
    int count = backtrace(frames, MAX_FRAMES);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    if (!symbols)
        return {};
    // Where this function's own frame is depends on the build (a sanitizer's backtrace adds one), so
    // it is found by name; without names, frame 0 is taken to be backtrace's caller.
    int own = 0;
    for (int i = 0; i < count && i < 4; ++i) {
        if (FrameName(symbols.get()[i]).find("Runtime::CurrentStackTrace") != std::string::npos) {
            own = i;
            break;
        }
    }
    std::string text;
    for (int i = own + 1 + skipFrames; i < count; ++i) {
        text += "  at ";
        text += FrameName(symbols.get()[i]);
        text += '\n';
    }
    return text;
}

} // namespace Runtime
