#pragma once

#include "Runtime/Stream.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Core {

// The plain file operations that the directory and raw-path bundles share, on disk paths. A missing
// file raises a file-not-found exception and input or output errors an IO exception, after the file
// has been closed.
class DiskFile {
public:
    DiskFile() = delete;

    static std::shared_ptr<Runtime::Stream> OpenRead(const std::string& path);
    // The file created or cut to zero length.
    static std::shared_ptr<Runtime::Stream> OpenWrite(const std::string& path);
    // One read of `length` bytes into `buffer` at `offset`; true when exactly `length` bytes came.
    static bool Read(const std::string& path, std::span<uint8_t> buffer, int32_t offset, int32_t length);
    // The bytes as the file's whole new content.
    static void Write(const std::string& path, std::span<const uint8_t> buffer, int32_t offset,
                      int32_t length);
    static bool Exists(const std::string& path);
    // A length beyond 32 bits raises an overflow exception instead of wrapping.
    static int32_t Length(const std::string& path);
    // Nothing for a missing file.
    static void Delete(const std::string& path);
    static bool DirectoryExists(const std::string& path);
};

} // namespace Core
