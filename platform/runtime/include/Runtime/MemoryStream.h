/*
 * Keeps a stream's bytes in a vector it owns, with a single position for reading and writing and a
 * closed flag that turns all three capabilities off.
 */
#pragma once

#include "Runtime/Stream.h"

#include <cstdint>
#include <vector>

namespace Runtime {

// A growable byte buffer read and written at a position.
class MemoryStream final : public Stream {
    ORRIN_OBJECT_TYPE(MemoryStream)
public:
    MemoryStream() = default;
    // The position stays 0, so three initial bytes give Length() 3 and Position() 0.
    explicit MemoryStream(std::vector<uint8_t> bytes, bool writable = true)
        : bytes_(std::move(bytes)), writable_(writable) {}

    bool CanRead() const override { return !closed_; }
    bool CanWrite() const override { return !closed_ && writable_; }
    bool CanSeek() const override { return !closed_; }
    size_t Read(void* buffer, size_t count) override;
    void Write(const void* buffer, size_t count) override;
    int64_t Length() const override { return static_cast<int64_t>(bytes_.size()); }
    int64_t Position() const override { return static_cast<int64_t>(position_); }
    void SetPosition(int64_t position) override;
    // Sets only the flag, so a second call changes nothing and the bytes stay available through
    // Bytes() and ToArray().
    void Close() override { closed_ = true; }

    // Refers to the live buffer, so it must not outlive the stream; ToArray() returns an
    // independent copy.
    const std::vector<uint8_t>& Bytes() const noexcept { return bytes_; }
    std::vector<uint8_t> ToArray() const { return bytes_; }

private:
    void CheckOpen() const;

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
    bool writable_ = true;
    bool closed_ = false;
};

} // namespace Runtime
