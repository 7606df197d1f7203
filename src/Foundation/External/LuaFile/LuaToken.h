#pragma once

#include <cstdint>
#include <string_view>

namespace Orrin {

// Tokens of Lua-text: the 21 keywords of Lua 5.1 first, then the other tokens. The numbers are part of the
// format's description and stay fixed.
enum class LuaToken : int32_t {
    TK_AND = 258,
    TK_BREAK,
    TK_DO,
    TK_ELSE,
    TK_ELSEIF,
    TK_END,
    TK_FALSE,
    TK_FOR,
    TK_FUNCTION,
    TK_IF,
    TK_IN,
    TK_LOCAL,
    TK_NIL,
    TK_NOT,
    TK_OR,
    TK_REPEAT,
    TK_RETURN,
    TK_THEN,
    TK_TRUE,
    TK_UNTIL,
    TK_WHILE,
    TK_CONCAT,
    TK_DOTS,
    TK_EQ,
    TK_GE,
    TK_LE,
    TK_NE,
    TK_NUMBER,
    TK_NAME,
    TK_STRING,
    TK_ADD,
    TK_SUB, // never produced: "-" only starts numbers and comments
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
    TK_COMMA,
    TK_DOT,
    TK_EOF,
};

// The member name ("TK_COMMA"), as messages print a token.
std::string_view TokenName(LuaToken token) noexcept;

} // namespace Orrin
