#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace Runtime {

class StackCapture;

enum class ExceptionKind {
    Exception,
    NullReference,
    InvalidCast,
    IndexOutOfRange,
    Argument,
    ArgumentNull,
    ArgumentOutOfRange,
    InvalidOperation,
    Overflow,
    KeyNotFound,
    Format,
    IO,
    FileNotFound,
    DirectoryNotFound,
    NotSupported,
    ObjectDisposed,
    Timeout,
};

// The error type of the runtime, the engine and the system: a kind, a message, the stack where it was
// made and, optionally, the exception it wraps.
class Exception : public std::exception {
public:
    explicit Exception(std::string message, ExceptionKind kind = ExceptionKind::Exception,
                       std::exception_ptr inner = nullptr);

    ExceptionKind Kind() const noexcept { return kind_; }
    const std::string& Message() const noexcept { return message_; }
    // The stack where the exception was made; its text is made on first request.
    const std::string& StackTrace() const;
    std::exception_ptr InnerException() const noexcept { return inner_; }

    // "<kind name>: <message>", then the stack on the following lines when one was captured.
    std::string FullText() const;
    const char* what() const noexcept override { return message_.c_str(); }

private:
    ExceptionKind kind_;
    std::string message_;
    std::shared_ptr<const StackCapture> stack_;
    std::exception_ptr inner_;
};

std::string_view KindName(ExceptionKind kind) noexcept;

// The full text of any exception: Runtime::Exception's own, or "Exception: <what()>" for others.
std::string FullTextOf(const std::exception& e);
// The full text of the exception held by `e`; "Exception: unknown exception" for a non-std one.
std::string FullTextOf(std::exception_ptr e);

[[noreturn]] void
ThrowNullReference(std::string_view what = "Object reference not set to an instance of an object.");

// Dereferences a pointer that may be null, raising a null-reference exception instead of crashing.
template <class P> auto& CheckNotNull(const P& p) {
    if (!p)
        ThrowNullReference();
    return *p;
}

} // namespace Runtime
