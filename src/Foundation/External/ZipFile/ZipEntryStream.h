#pragma once

#include "Runtime/Stream.h"

#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Orrin {

// The uncompressed bytes of one archive entry, read in order. The stream keeps the library archive it
// reads from alive, so it stays readable after the archive's owner has committed a change or closed.
class ZipEntryStream final : public Runtime::Stream {
    ORRIN_OBJECT_TYPE(ZipEntryStream)

    struct Token {
        explicit Token() = default;
    };
    using FileHandle = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

public:
    // Opens the entry `name` of `archive`; null when the archive has no entry of that name.
    static std::shared_ptr<ZipEntryStream> Open(std::shared_ptr<zip_t> archive, const std::string& name,
                                                int64_t length);
    ZipEntryStream(Token, std::shared_ptr<zip_t> archive, FileHandle file, std::string name, int64_t length);
    ~ZipEntryStream() override;
    ZipEntryStream(const ZipEntryStream&) = delete;
    ZipEntryStream& operator=(const ZipEntryStream&) = delete;

    bool CanRead() const override { return file_ != nullptr; }
    bool CanWrite() const override { return false; }
    bool CanSeek() const override { return false; }
    // Fills the request up to the entry's end; a damaged entry (a CRC mismatch, bad compressed data)
    // raises an IO exception.
    size_t Read(void* buffer, size_t count) override;
    void Write(const void* buffer, size_t count) override;
    int64_t Length() const override { return length_; }
    int64_t Position() const override { return position_; }
    void Close() override;

private:
    std::shared_ptr<zip_t> archive_;
    FileHandle file_;
    std::string name_;
    int64_t length_;
    int64_t position_ = 0;
};

} // namespace Orrin
