/*
 * Checks trimming, splitting and case-blind comparison through tables of inputs and expected
 * results. All three work on bytes and treat only ASCII specially, so UTF-8 text passes through
 * unchanged.
 */
#include "Foundation/StringUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Orrin::StringUtil;
using Fields = std::vector<std::string>;

TEST(StringUtil, TrimDropsAsciiWhiteSpaceAtBothEndsOnly) {
    struct Case {
        std::string text, expected;
    };
    // The last case gives its length explicitly because a plain literal would end at the NUL. NUL
    // is not white space, so it also shields the space after it.
    const Case cases[] = {
        {"", ""},
        {" \t\r\n\v\f", ""},
        {"  a b  ", "a b"},
        {"\t42\r\n", "42"},
        {"x", "x"},
        // A no-break space and ideographic space are not ASCII white space, so they stay.
        {"\xC2\xA0x\xE3\x80\x80", "\xC2\xA0x\xE3\x80\x80"},
        {std::string("\0 a", 3), std::string("\0 a", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtil::Trim(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StringUtil, SplitKeepsEmptyFields) {
    struct Case {
        std::string text;
        char separator;
        Fields expected;
    };
    // The field count is one more than the separator count: "|a|" has two separators and gives
    // three fields, and an empty text gives one empty field.
    const Case cases[] = {
        {"", '|', {""}},
        {"1.0.1|abc|42", '|', {"1.0.1", "abc", "42"}},
        {"a||b", '|', {"a", "", "b"}},
        {"|a|", '|', {"", "a", ""}},
        {"--loglevel  info", ' ', {"--loglevel", "", "info"}},
        {"no separator", '|', {"no separator"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtil::Split(c.text, c.separator), c.expected) << '"' << c.text << '"';
}

TEST(StringUtil, EqualsIgnoreCaseFoldsAsciiLettersOnly) {
    struct Case {
        std::string a, b;
        bool expected;
    };
    // "@" (0x40) and "`" (0x60) differ by 0x20 just as "A" and "a" do, so folding that bit without
    // a letter check would match them.
    const Case cases[] = {
        {"", "", true},
        {"True", "true", true},
        {"D41D8CD98F00B204E9800998ECF8427E", "d41d8cd98f00b204e9800998ecf8427e", true},
        {"true", "true ", false},
        {"abc", "abd", false},
        // "@" and "`" sit next to the letters but are no letters.
        {"@", "`", false},
        {"\xC3\x84", "\xC3\xA4", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtil::EqualsIgnoreCase(c.a, c.b), c.expected) << c.a << " / " << c.b;
}
