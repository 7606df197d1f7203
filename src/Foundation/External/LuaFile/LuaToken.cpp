/*
 * Maps a token to its printable name through a table indexed by the token's distance from TK_AND.
 */
#include "Foundation/External/LuaFile/LuaToken.h"

#include <array>

namespace Orrin {

std::string_view TokenName(LuaToken token) noexcept {
    // The order must follow LuaToken entry by entry, since position is the sole link between them.
    // A name left out would shift those after it and leave an empty one at the end.
    static constexpr std::array<std::string_view, 51> names = {
        "TK_AND",
        "TK_BREAK",
        "TK_DO",
        "TK_ELSE",
        "TK_ELSEIF",
        "TK_END",
        "TK_FALSE",
        "TK_FOR",
        "TK_FUNCTION",
        "TK_IF",
        "TK_IN",
        "TK_LOCAL",
        "TK_NIL",
        "TK_NOT",
        "TK_OR",
        "TK_REPEAT",
        "TK_RETURN",
        "TK_THEN",
        "TK_TRUE",
        "TK_UNTIL",
        "TK_WHILE",
        "TK_CONCAT",
        "TK_DOTS",
        "TK_EQ",
        "TK_GE",
        "TK_LE",
        "TK_NE",
        "TK_NUMBER",
        "TK_NAME",
        "TK_STRING",
        "TK_ADD",
        "TK_SUB",
        "TK_MUL",
        "TK_DIV",
        "TK_MOD",
        "TK_POW",
        "TK_POUND",
        "TK_LT",
        "TK_GT",
        "TK_ASSIGN",
        "TK_BRACKET_LEFT",
        "TK_BRACKET_RIGHT",
        "TK_BRACE_OPEN",
        "TK_BRACE_CLOSE",
        "TK_SQUARE_BRACKET_LEFT",
        "TK_SQUARE_BRACKET_RIGHT",
        "TK_SEMICOLON",
        "TK_COLON",
        "TK_COMMA",
        "TK_DOT",
        "TK_EOF",
    };
    // TK_AND is 258, so TK_COMMA, 306, gives index 48. Numbers outside the enumeration, possible
    // through a cast, get TK_UNKNOWN instead of reading past the table.
    auto index = static_cast<int32_t>(token) - static_cast<int32_t>(LuaToken::TK_AND);
    if (index < 0 || index >= static_cast<int32_t>(names.size()))
        return "TK_UNKNOWN";
    return names[static_cast<size_t>(index)];
}

} // namespace Orrin
