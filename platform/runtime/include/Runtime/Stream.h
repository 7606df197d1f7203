#pragma once

#include "Runtime/Object.h"

#include <cstddef>
#include <cstdint>

namespace Runtime {

enum class SeekOrigin { Begin, Current, End };

// A sequence of bytes read or written in order: files, memory buffers, archive entries, response
// bodies. Operations a stream does not support raise a not-supported exception; I/O failures raise
// an IO exception. Close() is idempotent and the destructor closes.
class Stream : public Object {
    ORRIN_OBJECT_TYPE(Stream)
public:
    ~Stream() override = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    // Reads up to `count` bytes; returns how many were read, 0 only at the end of the stream.
    virtual size_t Read(void* buffer, size_t count) = 0;
    // Writes all `count` bytes or raises.
    virtual void Write(const void* buffer, size_t count) = 0;
    virtual void Flush() {}

    virtual int64_t Length() const;
    virtual int64_t Position() const;
    virtual void SetPosition(int64_t position);
    int64_t Seek(int64_t offset, SeekOrigin origin);

    virtual void Close() {}

    // Copies the rest of this stream into `destination`; returns the bytes copied.
    int64_t CopyTo(Stream& destination, size_t bufferSize = 1 << 16);
};

} // namespace Runtime
