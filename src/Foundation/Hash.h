#pragma once

#include "Runtime/Stream.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

// MD5 digests (RFC 1321). The Hex forms give 32 lower-case hexadecimal digits in byte order.
class Hash {
public:
    Hash() = delete;

    // The UTF-8 bytes of the text.
    static std::vector<uint8_t> Compute(std::string_view value);
    static std::vector<uint8_t> Compute(std::span<const uint8_t> bytes);
    // The stream from its current position to its end.
    static std::vector<uint8_t> Compute(Runtime::Stream& stream);
    // The whole file at a disk path; a file that cannot be opened raises the file's exception.
    static std::vector<uint8_t> ComputeFile(const std::string& path);

    static std::string ComputeHex(std::string_view value);
    static std::string ComputeHex(std::span<const uint8_t> bytes);
    static std::string ComputeHex(Runtime::Stream& stream);
    static std::string ComputeFileHex(const std::string& path);

    static std::string ToHex(std::span<const uint8_t> digest);
};

} // namespace Orrin
