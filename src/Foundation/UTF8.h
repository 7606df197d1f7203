#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Orrin {

// Text conversion for native calls. Texts are UTF-8 already, so encoding is a NUL-terminated copy and
// decoding repairs malformed bytes.
class UTF8 {
public:
    // The length that means "up to the first NUL byte".
    static constexpr uint32_t UNTIL_NUL = 0xFFFFFFFF;

    UTF8() = delete;

    // A fresh NUL-terminated copy of the text; it stays valid as long as the caller holds it, which
    // covers the native call it is passed to. A null text gives a null pointer.
    static std::unique_ptr<char[]> Encode(std::optional<std::string_view> content);

    // The text of `length` UTF-8 bytes at `p` (or up to the first NUL for UNTIL_NUL). Malformed sequences
    // become U+FFFD. A null pointer gives no text. Safe on any thread: nothing is shared.
    static std::optional<std::string> Decode(const void* p, uint32_t length);

    // The bytes with every malformed sequence replaced by U+FFFD (one per maximal invalid subpart).
    static std::string Sanitize(std::string_view bytes);
};

} // namespace Orrin
