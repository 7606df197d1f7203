/*
 * Checks conversions between UTF-8, UTF-16 and code page 936, above all on malformed input. Such
 * input is expected to give a substitute rather than an exception: U+FFFD in Unicode text, a
 * question mark in code page 936. Text that the target can hold has to survive the round trip
 * unchanged.
 */
#include "Runtime/TextEncoding.h"

#include <gtest/gtest.h>

using Runtime::TextEncoding;

namespace {
const std::string FFFD = "\xEF\xBF\xBD";
}

TEST(TextEncoding, Utf8ValidationAndReplacementOfMalformedRuns) {
    struct Case {
        std::string input;
        bool valid;
        std::string decoded;
    };
    // A sequence that is merely cut short gives one replacement, as E4 B8 does. Where the second
    // byte already rules the sequence out, each byte gets its own: after ED only 80 to 9F may
    // follow, so ED A0 80 gives three. Some literals are split because a following a or b would be
    // read as part of the hex escape.
    const Case cases[] = {
        {"", true, ""},
        {"abc", true, "abc"},
        {"中文", true, "中文"},
        {"\xF0\x9F\x98\x80", true, "\xF0\x9F\x98\x80"},
        {FFFD, true, FFFD},
        {"a\xFF"
         "b",
         false, "a" + FFFD + "b"},
        {"\xE4\xB8", false, FFFD}, // cut off at the end
        {"\xE4\xB8"
         "a",
         false, FFFD + "a"},                                    // cut off by an ASCII byte
        {"\xC0\xAF", false, FFFD + FFFD},                       // overlong
        {"\xED\xA0\x80", false, FFFD + FFFD + FFFD},            // a surrogate
        {"\xF4\x90\x80\x80", false, FFFD + FFFD + FFFD + FFFD}, // past U+10FFFF
        {"\x80", false, FFFD},
        {std::string("a\0b", 3), true, std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextEncoding::IsValidUtf8(c.input), c.valid) << c.input;
        EXPECT_EQ(TextEncoding::DecodeUtf8(c.input), c.decoded) << c.input;
        EXPECT_TRUE(TextEncoding::IsValidUtf8(TextEncoding::DecodeUtf8(c.input)));
    }
    std::string big(5000, 'x');
    // The bad byte becomes three bytes, so the size is 4999 + 3 = 5002.
    big[2500] = '\xFE';
    EXPECT_EQ(TextEncoding::DecodeUtf8(big.data(), big.size()).size(), 5002u);
}

TEST(TextEncoding, Utf16RoundTripsWithSurrogatePairs) {
    std::string text = "A中\xF0\x9F\x98\x80z";
    std::u16string utf16 = TextEncoding::Utf8ToUtf16(text);
    // U+1F600 less 0x10000 is 0xF600: its upper ten bits, 0x3D, are added to 0xD800, and its lower
    // ten, 0x200, to 0xDC00.
    EXPECT_EQ(utf16, (std::u16string{u'A', u'中', char16_t(0xD83D), char16_t(0xDE00), u'z'}));
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(utf16), text);
    // Half a surrogate pair is replaced on its own, and the x after it is kept.
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(std::u16string{char16_t(0xD800), u'x'}), FFFD + "x");
    EXPECT_EQ(TextEncoding::Utf16ToUtf8(std::u16string{char16_t(0xDC00)}), FFFD);
    EXPECT_EQ(TextEncoding::Utf8ToUtf16("\xFF"), std::u16string{char16_t(0xFFFD)});
    EXPECT_EQ(TextEncoding::EncodeCodePoint(0x41), "A");
    // The highest code point is 0x10FFFF, so this is the first value past the range.
    EXPECT_EQ(TextEncoding::EncodeCodePoint(0x110000), FFFD);
}

TEST(TextEncoding, CodePage936RoundTripsChineseText) {
    EXPECT_EQ(TextEncoding::Utf8ToCp936("中文"), "\xD6\xD0\xCE\xC4");
    EXPECT_EQ(TextEncoding::Cp936ToUtf8("\xD6\xD0\xCE\xC4"), "中文");
    const std::string texts[] = {
        "打开子进程失败. workingDirectory={0}, path={1}",
        "无法获取当前调用栈信息. stackTrace={0}",
        "更新游戏失败.",
        "",
        "plain ASCII",
    };
    for (const auto& text : texts)
        EXPECT_EQ(TextEncoding::Cp936ToUtf8(TextEncoding::Utf8ToCp936(text)), text);
    // 3000 characters make 9000 bytes of UTF-8 and 6000 in the code page, and none may be lost.
    std::string longText;
    for (int i = 0; i < 3000; ++i)
        longText += "字";
    EXPECT_EQ(TextEncoding::Cp936ToUtf8(TextEncoding::Utf8ToCp936(longText)), longText);
}

TEST(TextEncoding, CodePage936SubstitutesWhatItCannotHold) {
    // All four bytes of the emoji become a single question mark, as does the one malformed byte
    // below.
    EXPECT_EQ(TextEncoding::Utf8ToCp936("a\xF0\x9F\x98\x80"
                                        "b"),
              "a?b");
    EXPECT_EQ(TextEncoding::Utf8ToCp936("a\xFF"
                                        "b"),
              "a?b");
    // 81 opens a two-byte character that never ends, while FF cannot open one, so the a after it
    // is kept.
    EXPECT_EQ(TextEncoding::Cp936ToUtf8("\xD6\xD0\x81"), "中" + FFFD);
    EXPECT_EQ(TextEncoding::Cp936ToUtf8("\xFF"
                                        "a"),
              FFFD + "a");
}
