/*
 * Checks both directions of the conversion between strings and raw UTF-8 buffers, including the
 * null cases and the repair of malformed input.
 */
#include "Foundation/UTF8.h"

#include <gtest/gtest.h>

#include <cstring>

using Orrin::UTF8;

TEST(UTF8, EncodeGivesAFreshNulTerminatedCopy) {
    EXPECT_EQ(UTF8::Encode(std::nullopt), nullptr);
    auto empty = UTF8::Encode("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty[0], '\0');

    auto astral = UTF8::Encode("\xF0\x9F\x98\x80");
    EXPECT_EQ(std::strlen(astral.get()), 4u);
    EXPECT_EQ(astral[4], '\0');
    // Both temporaries live until the comparison is done, so different addresses prove separate
    // allocations.
    EXPECT_NE(UTF8::Encode("x").get(), UTF8::Encode("x").get());
}

TEST(UTF8, DecodeByLengthOrUpToNul) {
    const char buffer[] = {'a', 'b', 'c', '\0', 'd', 'e'};
    EXPECT_EQ(UTF8::Decode(nullptr, 3), std::nullopt);
    EXPECT_EQ(UTF8::Decode(buffer, UTF8::UNTIL_NUL), "abc");
    EXPECT_EQ(UTF8::Decode(buffer, 0), "");
    // An explicit length reads past the NUL at index 3 and keeps it, unlike UNTIL_NUL.
    EXPECT_EQ(UTF8::Decode(buffer, 6), std::string(buffer, 6));

    // Two characters of three bytes, repeated 1000 times, give 6000 bytes.
    std::string large;
    for (int i = 0; i < 1000; ++i)
        large += "中文";
    ASSERT_GT(large.size(), 5000u);
    EXPECT_EQ(UTF8::Decode(large.data(), static_cast<uint32_t>(large.size())), large);
}

TEST(UTF8, MalformedSequencesBecomeReplacementCharacters) {
    const std::string R = "\xEF\xBF\xBD";
    // A valid but unfinished prefix becomes one replacement, as with E4 B8. Where the second byte
    // can never follow the first, as with ED A0, each byte is replaced on its own, so ED A0 80
    // gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"ok \xC3\xA9", "ok \xC3\xA9"},
        {"\xFF", R},
        {"a\x80z", "a" + R + "z"},
        {"\xC0\xAF", R + R},                 // overlong "/"
        {"\xED\xA0\x80", R + R + R},         // a surrogate
        {"\xE4\xB8", R},                     // cut short at the end
        {"\xE4\xB8z", R + "z"},              // cut short by a plain byte
        {"\xF4\x90\x80\x80", R + R + R + R}, // beyond U+10FFFF
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(UTF8::Decode(input.data(), static_cast<uint32_t>(input.size())), expected) << input;
}
