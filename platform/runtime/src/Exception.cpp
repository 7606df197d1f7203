/*
 * Builds the runtime's exception object and turns exceptions into readable text. Construction
 * records the raw call stack, and the frames are turned into names only when the text is first
 * requested. FullText joins kind, message and stack, and the FullTextOf overloads give foreign and
 * unknown exceptions a text that also starts with a kind name.
 */
#include "Runtime/Exception.h"
#include "Runtime/StackCapture.h"

namespace Runtime {

// The 1 skips this constructor's own frame: with Capture at frame 0, the text starts at frame 0 +
// 1 + 1 = 2, the code that made the exception.
Exception::Exception(std::string message, ExceptionKind kind, std::exception_ptr inner)
    : kind_(kind), message_(std::move(message)), stack_(StackCapture::Capture(1)), inner_(std::move(inner)) {}

// The first call does the slow symbol lookup and later calls reuse its result. The reference
// points into the capture, so it must not outlive it.
const std::string& Exception::StackTrace() const {
    return stack_->Text();
}

std::string Exception::FullText() const {
    std::string text(KindName(kind_));
    text += ": ";
    text += message_;
    // The line break is added only when there is a stack, so the text without one is just
    // "ArgumentException: message". The inner exception is not part of the text.
    if (const std::string& stack = StackTrace(); !stack.empty()) {
        text += '\n';
        text += stack;
    }
    return text;
}

std::string_view KindName(ExceptionKind kind) noexcept {
    switch (kind) {
    case ExceptionKind::Exception:
        return "Exception";
    case ExceptionKind::NullReference:
        return "NullReferenceException";
    case ExceptionKind::InvalidCast:
        return "InvalidCastException";
    case ExceptionKind::IndexOutOfRange:
        return "IndexOutOfRangeException";
    case ExceptionKind::Argument:
        return "ArgumentException";
    case ExceptionKind::ArgumentNull:
        return "ArgumentNullException";
    case ExceptionKind::ArgumentOutOfRange:
        return "ArgumentOutOfRangeException";
    case ExceptionKind::InvalidOperation:
        return "InvalidOperationException";
    case ExceptionKind::Overflow:
        return "OverflowException";
    case ExceptionKind::KeyNotFound:
        return "KeyNotFoundException";
    case ExceptionKind::Format:
        return "FormatException";
    case ExceptionKind::IO:
        return "IOException";
    case ExceptionKind::FileNotFound:
        return "FileNotFoundException";
    case ExceptionKind::DirectoryNotFound:
        return "DirectoryNotFoundException";
    case ExceptionKind::NotSupported:
        return "NotSupportedException";
    case ExceptionKind::ObjectDisposed:
        return "ObjectDisposedException";
    case ExceptionKind::Timeout:
        return "TimeoutException";
    }
    // Reached only by a value outside the enumerators above. With no default case, a compiler can
    // warn when a new kind is left out of the switch.
    return "Exception";
}

std::string FullTextOf(const std::exception& e) {
    if (auto* own = dynamic_cast<const Exception*>(&e))
        return own->FullText();
    return std::string("Exception: ") + e.what();
}

// An exception_ptr can't be inspected directly, so it is rethrown and caught here to reach the
// object. A null pointer and a type not derived from std::exception both fall through to the fixed
// text at the end.
std::string FullTextOf(std::exception_ptr e) {
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return FullTextOf(ex);
    } catch (...) {
    }
    return "Exception: unknown exception";
}

void ThrowNullReference(std::string_view what) {
    throw Exception(std::string(what), ExceptionKind::NullReference);
}

} // namespace Runtime
