#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace Runtime {

// A thread's stack taken cheaply as return addresses; the text is made from them once, when first
// asked, so that exceptions caught and handled never pay for naming their frames.
class StackCapture {
public:
    // The calling function's stack, without the `skipFrames` frames above it.
    static std::shared_ptr<const StackCapture> Capture(int skipFrames = 0);

    // One frame a line ("  at <function>"), innermost first.
    const std::string& Text() const;

    static constexpr int MAX_FRAMES = 64;

private:
    struct Token {};

public:
    StackCapture(Token, int skipFrames);

private:
    void* frames_[MAX_FRAMES];
    int count_ = 0;
    int skipFrames_;
    mutable std::once_flag once_;
    mutable std::string text_;
};

} // namespace Runtime
