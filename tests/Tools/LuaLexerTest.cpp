/*
 * Runs LuaLexer over short texts and checks the tokens, string and number values, line numbers and
 * error messages it reports. Two helpers drive a lexer to TK_EOF, one gathering tokens and the
 * other catching the error text. Tests that need a value or a line step the lexer by hand, because
 * the getters describe the token read last.
 */
#include "Foundation/External/LuaFile/LuaLexer.h"

#include "Runtime/Exception.h"

#include <gtest/gtest.h>
#include <vector>

namespace Orrin {
namespace {

using enum LuaToken;

// TK_EOF ends the loop and is not stored, so an empty result means the text held no token at all.
std::vector<LuaToken> Tokens(const std::string& text) {
    LuaLexer lexer(text);
    std::vector<LuaToken> tokens;
    while (lexer.Next() != TK_EOF)
        tokens.push_back(lexer.GetLastToken());
    return tokens;
}

// Reads the whole text, since an error may come after some good tokens. A text that fails to throw
// yields "no error", which then shows up as a mismatch in the caller's comparison.
std::string ErrorOf(const std::string& text) {
    try {
        LuaLexer lexer(text);
        while (lexer.Next() != TK_EOF) {
        }
    } catch (const Runtime::Exception& e) {
        return e.Message();
    }
    return "no error";
}

TEST(LuaLexer, TokenNamesAreTheMemberNames) {
    // The numbers are pinned as well as the names: 258 to 278 spans the 21 keywords, and TK_CONCAT
    // follows at 279.
    EXPECT_EQ(static_cast<int>(TK_AND), 258);
    EXPECT_EQ(static_cast<int>(TK_WHILE), 278);
    EXPECT_EQ(static_cast<int>(TK_CONCAT), 279);
    EXPECT_EQ(static_cast<int>(TK_EOF), 308);
    EXPECT_EQ(TokenName(TK_COMMA), "TK_COMMA");
    EXPECT_EQ(TokenName(TK_SQUARE_BRACKET_RIGHT), "TK_SQUARE_BRACKET_RIGHT");
    EXPECT_EQ(TokenName(TK_EOF), "TK_EOF");
}

TEST(LuaLexer, ReadsEveryOperatorAndKeyword) {
    // The longest operator wins, so "..." is one TK_DOTS. Minus is absent because the lexer takes
    // it as the start of a number or a comment.
    EXPECT_EQ(Tokens("... .. . == <= >= ~= + * / % ^ # < > = ( ) { } [ ] ; : ,"),
              (std::vector<LuaToken>{TK_DOTS,
                                     TK_CONCAT,
                                     TK_DOT,
                                     TK_EQ,
                                     TK_LE,
                                     TK_GE,
                                     TK_NE,
                                     TK_ADD,
                                     TK_MUL,
                                     TK_DIV,
                                     TK_MOD,
                                     TK_POW,
                                     TK_POUND,
                                     TK_LT,
                                     TK_GT,
                                     TK_ASSIGN,
                                     TK_BRACKET_LEFT,
                                     TK_BRACKET_RIGHT,
                                     TK_BRACE_OPEN,
                                     TK_BRACE_CLOSE,
                                     TK_SQUARE_BRACKET_LEFT,
                                     TK_SQUARE_BRACKET_RIGHT,
                                     TK_SEMICOLON,
                                     TK_COLON,
                                     TK_COMMA}));
    // "goto" is no keyword here and keywords are case-sensitive, so the last two words are plain
    // names.
    EXPECT_EQ(Tokens("and break do else elseif end false for function if in local nil not or repeat return "
                     "then true until while goto True"),
              (std::vector<LuaToken>{TK_AND,   TK_BREAK, TK_DO,       TK_ELSE,   TK_ELSEIF, TK_END,
                                     TK_FALSE, TK_FOR,   TK_FUNCTION, TK_IF,     TK_IN,     TK_LOCAL,
                                     TK_NIL,   TK_NOT,   TK_OR,       TK_REPEAT, TK_RETURN, TK_THEN,
                                     TK_TRUE,  TK_UNTIL, TK_WHILE,    TK_NAME,   TK_NAME}));
}

TEST(LuaLexer, SkipsCharactersThatStartNoToken) {
    EXPECT_EQ(Tokens("! $ ? \\ @ & | ` \f \v"), std::vector<LuaToken>{});
    // The explicit length 3 keeps the NUL and the brace after it; without it the string would end
    // at "{".
    EXPECT_EQ(Tokens(std::string("{\0}", 3)), (std::vector<LuaToken>{TK_BRACE_OPEN, TK_BRACE_CLOSE}));
}

TEST(LuaLexer, NamesTakeLettersOfAnyAlphabet) {
    LuaLexer lexer("_名字1 x");
    EXPECT_EQ(lexer.Next(), TK_NAME);
    EXPECT_EQ(lexer.GetLastString(), "_名字1");
}

TEST(LuaLexer, Numbers) {
    struct Case {
        const char* text;
        double value;
    };
    // A leading minus belongs to the number token. Hex digits fill a signed 32-bit integer, so
    // 0xFFFFFFFF reads as -1.
    const Case cases[] = {
        {"0x1F", 31},
        {"0xFE", 254},
        {"0XfF", 255},
        {"0xFFFFFFFF", -1},
        {"1e3", 1000},
        {".5", 0.5},
        {"-7", -7},
        {"-.25", -0.25},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648.0},
        {"1E-05", 1e-5},
        {"1.5e+2", 150},
        {"0", 0},
    };
    for (const auto& c : cases) {
        LuaLexer lexer(c.text);
        ASSERT_EQ(lexer.Next(), TK_NUMBER) << c.text;
        EXPECT_EQ(lexer.GetLastNumber(), c.value) << c.text;
        EXPECT_EQ(lexer.GetLastString(), "");
        EXPECT_EQ(lexer.Next(), TK_EOF);
    }
}

TEST(LuaLexer, BadNumbersNameTheirText) {
    struct Case {
        const char* text;
        const char* buf;
    };
    // The buffer takes in more than a valid number could hold, so "1..2" and "5-3" fail whole
    // instead of splitting into tokens. 2147483648 is one past the largest int32, and 0x100000000
    // needs 33 bits.
    const Case cases[] = {
        {"12x", "12x"},
        {"1..2", "1..2"},
        {"5-3", "5-3"},
        {"- 5", "-"},
        {"-0x10", "-0x10"},
        {"2147483648", "2147483648"},
        {"0x100000000", "0x100000000"},
        {"1e", "1e"},
        {"0x", "0x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.text), std::string("Invalid number format in line 1, buf=\"") + c.buf + "\"")
            << c.text;
    EXPECT_EQ(ErrorOf("\n\n1e999"), "Invalid number format in line 3, buf=\"1e999\"");
}

TEST(LuaLexer, Comments) {
    EXPECT_EQ(Tokens("-- line\n{"), std::vector<LuaToken>{TK_BRACE_OPEN});
    // A block comment closes at "]]--", not at a bare "]]", and the number of equals signs must
    // match the opening.
    EXPECT_EQ(Tokens("--[[ a ]] still ]]-- {"), std::vector<LuaToken>{TK_BRACE_OPEN});
    EXPECT_EQ(Tokens("--[==[ ]] ]=] ]==]-- ,"), std::vector<LuaToken>{TK_COMMA});
    LuaLexer lexer("--[[\n\n]]--\n-- x\n}");
    EXPECT_EQ(lexer.Next(), TK_BRACE_CLOSE);
    EXPECT_EQ(lexer.GetCurrentLine(), 5);
}

TEST(LuaLexer, Strings) {
    struct Case {
        std::string text;
        std::string value;
    };
    // A three-digit escape is a decimal code point stored as UTF-8: \233 becomes U+00E9 and \999
    // becomes U+03E7. An unknown escape such as \q keeps its letter. Long strings keep a first
    // line end and "\r\n" unchanged.
    const Case cases[] = {
        {"\"a'b\"", "a'b"},
        {"'a\"b'", "a\"b"},
        {"\"\\a\\b\\f\\n\\r\\t\\v\"", "\a\b\f\n\r\t\v"},
        {"\"\\065\\q\\x\\\\\\\"\\'\"", "Aqx\\\"'"},
        {"\"\\000z\"", std::string("\0z", 2)},
        {"\"\\233\"", "\u00e9"},
        {"\"\\999\"", "\u03e7"},
        {"\"a\\\nb\"", "a\nb"},
        {"[[x]]", "x"},
        {"[[\nfirst\r\nkept]]", "\nfirst\r\nkept"},
        {"[==[a]]b]=]c]==]", "a]]b]=]c"},
        {"[=[]=]", ""},
    };
    for (const auto& c : cases) {
        LuaLexer lexer(c.text);
        ASSERT_EQ(lexer.Next(), TK_STRING) << c.text;
        EXPECT_EQ(lexer.GetLastString(), c.value) << c.text;
        EXPECT_EQ(lexer.Next(), TK_EOF) << c.text;
    }
}

TEST(LuaLexer, LinesAreCountedInsideLongStringsAndEscapedLineEnds) {
    // The line is the one where the token ends: 3 after the long string, 4 after the escaped line
    // end, 5 at the name.
    LuaLexer lexer("[[\n\n]] 'a\\\nb' \n x");
    lexer.Next();
    EXPECT_EQ(lexer.GetCurrentLine(), 3);
    lexer.Next();
    EXPECT_EQ(lexer.GetCurrentLine(), 4);
    lexer.Next();
    EXPECT_EQ(lexer.GetCurrentLine(), 5);
}

TEST(LuaLexer, ErrorsCarryTheirTexts) {
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"--[x", "Invalid block comment, expected '[', got 'x' in line 1"},
        {"--[==", "Invalid block comment, expected '[', got '0' in line 1"},
        {"--[[ ]]", "Unfinished block comment in line 1"},
        {"--[[\n ]=]--", "Unfinished block comment in line 2"},
        {"[=x", "Invalid long string, expected '[', got 'x' in line 1"},
        {"[==[ ]=]", "Unfinished long string in line 1"},
        {"'abc", "Expected character ''', got eof in line 1"},
        {"\"abc", "Expected character '\"', got eof in line 1"},
        {"\"a\nb\"", "Unfinished string, got unexpected char '\n' in line 1"},
        {"\"a\rb\"", "Unfinished string, got unexpected char '\r' in line 1"},
        {"\n\"\\12\"", "Invalid escaped character in line 2"},
        {"\"\\1\"", "Invalid escaped character in line 1"},
        {"-", "Unexpected eof got in line 1"},
        {"~", "Assert failed"},
        {"~x", "Assert failed"},
        {"\"\\", "Assert failed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf(c.text), c.message) << c.text;
}

TEST(LuaLexer, EndOfTextRepeats) {
    LuaLexer lexer("");
    // A fresh lexer already reports TK_EOF, before the first call to Next.
    EXPECT_EQ(lexer.GetLastToken(), TK_EOF);
    EXPECT_EQ(lexer.Next(), TK_EOF);
    EXPECT_EQ(lexer.Next(), TK_EOF);
    EXPECT_EQ(lexer.GetCurrentLine(), 1);
}

} // namespace
} // namespace Orrin
