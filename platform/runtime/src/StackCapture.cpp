#include "Runtime/StackCapture.h"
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

StackCapture::StackCapture(Token, int skipFrames) : skipFrames_(skipFrames) {}

// Never inlined, and the one to call backtrace: its own frame is how Text() finds where the caller's
// frames begin.
[[gnu::noinline]] std::shared_ptr<const StackCapture> StackCapture::Capture(int skipFrames) {
    auto capture = std::make_shared<StackCapture>(Token{}, skipFrames);
    capture->count_ = backtrace(capture->frames_, MAX_FRAMES);
    return capture;
}

const std::string& StackCapture::Text() const {
    std::call_once(once_, [this] {
        std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames_, count_), &std::free);
        if (!symbols)
            return;
        // Where Capture's own frame is depends on the build (inlining, a sanitizer's backtrace), so it
        // is found by name; without names, the first frame is taken to be the capturing one.
        int own = 0;
        for (int i = 0; i < count_ && i < 4; ++i) {
            if (FrameName(symbols.get()[i]).find("Runtime::StackCapture::Capture") != std::string::npos) {
                own = i;
                break;
            }
        }
        for (int i = own + 1 + skipFrames_; i < count_; ++i) {
            text_ += "  at ";
            text_ += FrameName(symbols.get()[i]);
            text_ += '\n';
        }
    });
    return text_;
}

} // namespace Runtime
