#pragma once

#include "Runtime/Object.h"

#include <cstddef>
#include <string>

namespace Runtime {

// Text read in order, as UTF-8. Close() is idempotent; reading after it raises ObjectDisposed.
class TextReader : public Object {
    ORRIN_OBJECT_TYPE(TextReader)
public:
    ~TextReader() override = default;

    // Reads up to `count` bytes of UTF-8 text; returns how many, 0 only at the end of the text.
    virtual size_t Read(char* buffer, size_t count) = 0;
    virtual void Close() {}

    // The rest of the text.
    std::string ReadToEnd();
};

} // namespace Runtime
