#pragma once

#include "Runtime/Object.h"

#include <string_view>

namespace Runtime {

// Text written in order, as UTF-8. Close() flushes and is idempotent; writing after it raises
// ObjectDisposed.
class TextWriter : public Object {
    ORRIN_OBJECT_TYPE(TextWriter)
public:
    ~TextWriter() override = default;

    virtual void Write(std::string_view text) = 0;
    virtual void Flush() {}
    virtual void Close() {}

    // The text and "\n".
    void WriteLine(std::string_view text);
};

} // namespace Runtime
