#pragma once

#include "Foundation/External/LuaFile/LuaToken.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Orrin {

// Tokenizer of Lua-text, following the lexical conventions of Lua 5.1 with the format's own rules for
// numbers, comments and escapes. The text is UTF-8; every byte of a multi-byte sequence counts as a letter,
// so names may be written in any alphabet. It moves forward only.
class LuaLexer {
public:
    explicit LuaLexer(std::string content);

    // Reads the next token and records it as the last one; at the end of the text TK_EOF, again and again.
    LuaToken Next();
    LuaToken GetLastToken() const noexcept { return m_LastToken; }
    // The text of the last string, name or keyword; empty after a number.
    const std::string& GetLastString() const noexcept { return m_LastString; }
    double GetLastNumber() const noexcept { return m_LastNumber; }
    int32_t GetCurrentLine() const noexcept { return m_LineNo; }

private:
    LuaToken NextInternal();
    // Consumes one character; false (and the character '0') at the end of the text.
    bool Get(char& ch) noexcept;
    // Looks `position` places past the next unread character (-1: the one just consumed).
    bool Peek(char& ch, int64_t position) const noexcept;
    void Discard(int64_t n);

    LuaToken ReadNumber();
    LuaToken ReadName();
    LuaToken ReadString(char quote);
    LuaToken ReadLongString();
    void ReadEscape();
    void SkipComment();
    // After an opening "[": counts the "=" signs and consumes the second "["; `what` names the construct in
    // the message raised when that "[" is missing.
    size_t ReadLongBracketLevel(std::string_view what);

    [[noreturn]] void RaiseInvalidNumber(std::string_view text) const;

    std::string m_Content;
    int64_t m_Length;
    int64_t m_Offset = 0;
    int32_t m_LineNo = 1;
    LuaToken m_LastToken = LuaToken::TK_EOF;
    std::string m_LastString;
    double m_LastNumber = 0;

    static const std::array<std::pair<std::string_view, LuaToken>, 21> s_ReservedKeywords;
};

} // namespace Orrin
