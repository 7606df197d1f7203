/*
 * Cuts Lua-text into tokens, one per call of Next. NextInternal consumes a token's first character
 * and either returns a punctuation token or hands over to a Read method, which therefore starts
 * one character past the token's beginning. The text of names and strings is left in m_LastString
 * and the value of numbers in m_LastNumber, so a caller must take them before it asks for the next
 * token. Code that consumes a line end also has to count it in m_LineNo, because the error
 * messages name that line.
 */
#include "Foundation/External/LuaFile/LuaLexer.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <charconv>
#include <cstring>
#include <system_error>

namespace Orrin {

// ReadName searches this table from front to back. Its length test relies on no keyword being
// longer than "function", with 8 characters.
const std::array<std::pair<std::string_view, LuaToken>, 21> LuaLexer::s_ReservedKeywords = {{
    {"and", LuaToken::TK_AND},       {"break", LuaToken::TK_BREAK},   {"do", LuaToken::TK_DO},
    {"else", LuaToken::TK_ELSE},     {"elseif", LuaToken::TK_ELSEIF}, {"end", LuaToken::TK_END},
    {"false", LuaToken::TK_FALSE},   {"for", LuaToken::TK_FOR},       {"function", LuaToken::TK_FUNCTION},
    {"if", LuaToken::TK_IF},         {"in", LuaToken::TK_IN},         {"local", LuaToken::TK_LOCAL},
    {"nil", LuaToken::TK_NIL},       {"not", LuaToken::TK_NOT},       {"or", LuaToken::TK_OR},
    {"repeat", LuaToken::TK_REPEAT}, {"return", LuaToken::TK_RETURN}, {"then", LuaToken::TK_THEN},
    {"true", LuaToken::TK_TRUE},     {"until", LuaToken::TK_UNTIL},   {"while", LuaToken::TK_WHILE},
}};

namespace {

bool IsDigit(char ch) noexcept {
    return ch >= '0' && ch <= '9';
}

// Bytes from 0x80 up count as letters, so a name may hold any UTF-8 character without being
// decoded.
bool IsNameStart(char ch) noexcept {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' ||
           static_cast<unsigned char>(ch) >= 0x80;
}

bool IsNamePart(char ch) noexcept {
    return IsNameStart(ch) || IsDigit(ch);
}

// Takes in hex digits, signs and the exponent letter together. It only marks how far a number may
// reach; the parse in ReadNumber decides whether the run is valid.
bool IsNumberPart(char ch) noexcept {
    return IsDigit(ch) || ch == '+' || ch == '-' || ch == '.' || ch == 'x' || ch == 'X' ||
           (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

[[noreturn]] void Raise(std::string message) {
    throw Runtime::Exception(std::move(message));
}

void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

} // namespace

LuaLexer::LuaLexer(std::string content)
    : m_Content(std::move(content)), m_Length(static_cast<int64_t>(m_Content.size())) {}

LuaToken LuaLexer::Next() {
    m_LastToken = NextInternal();
    return m_LastToken;
}

// At the end of the text ch becomes '0', so it holds a defined value even when the result is
// false.
bool LuaLexer::Get(char& ch) noexcept {
    if (m_Offset >= m_Length) {
        ch = '0';
        return false;
    }
    ch = m_Content[static_cast<size_t>(m_Offset++)];
    return true;
}

// Position 0 is the next unread character, not the one Get returned last.
bool LuaLexer::Peek(char& ch, int64_t position) const noexcept {
    int64_t at = m_Offset + position;
    if (at < 0 || at >= m_Length) {
        ch = '0';
        return false;
    }
    ch = m_Content[static_cast<size_t>(at)];
    return true;
}

// Landing exactly on the end is allowed; going past it raises. Lines are not counted here, so a
// line end must not be skipped this way.
void LuaLexer::Discard(int64_t n) {
    int64_t at = m_Offset + n;
    if (at < 0 || at > m_Length)
        Raise(Runtime::Format("Unexpected eof got in line {0}", m_LineNo));
    m_Offset = at;
}

// Inside the switch, continue goes on to the next character of the text, which is how white space
// and comments yield no token.
LuaToken LuaLexer::NextInternal() {
    char ch;
    char next;
    while (Get(ch)) {
        switch (ch) {
        case '\n':
            ++m_LineNo;
            continue;
        case ' ':
        case '\t':
        case '\r':
            continue;
        case '-':
            // A minus as the very last character raises here, because Discard cannot move past the
            // end.
            if (!Peek(next, 0))
                Discard(1);
            if (next == '-') {
                Discard(1);
                SkipComment();
                continue;
            }
            // A minus that opens no comment belongs to a number and must touch its digits: "-5" is
            // one token, and "- 5" raises as an invalid number.
            return ReadNumber();
        case '.':
            // ".5" is a number. At the end of the text Peek leaves '0' in next, so the test for a
            // second dot fails and a single dot is returned.
            if (Peek(next, 0) && IsDigit(next))
                return ReadNumber();
            if (next == '.') {
                Discard(1);
                if (Peek(next, 0) && next == '.') {
                    Discard(1);
                    return LuaToken::TK_DOTS;
                }
                return LuaToken::TK_CONCAT;
            }
            return LuaToken::TK_DOT;
        case '"':
        case '\'':
            return ReadString(ch);
        case '[':
            // The second character is only peeked at, since ReadLongString has to count the equals
            // signs itself.
            if (Peek(next, 0) && (next == '[' || next == '='))
                return ReadLongString();
            return LuaToken::TK_SQUARE_BRACKET_LEFT;
        case '=':
            if (Peek(next, 0) && next == '=') {
                Discard(1);
                return LuaToken::TK_EQ;
            }
            return LuaToken::TK_ASSIGN;
        case '<':
            if (Peek(next, 0) && next == '=') {
                Discard(1);
                return LuaToken::TK_LE;
            }
            return LuaToken::TK_LT;
        case '>':
            if (Peek(next, 0) && next == '=') {
                Discard(1);
                return LuaToken::TK_GE;
            }
            return LuaToken::TK_GT;
        case '~':
            if (!Peek(next, 0) || next != '=')
                Raise("Assert failed");
            Discard(1);
            return LuaToken::TK_NE;
        case '+':
            return LuaToken::TK_ADD;
        case '*':
            return LuaToken::TK_MUL;
        case '/':
            return LuaToken::TK_DIV;
        case '%':
            return LuaToken::TK_MOD;
        case '^':
            return LuaToken::TK_POW;
        case '#':
            return LuaToken::TK_POUND;
        case '(':
            return LuaToken::TK_BRACKET_LEFT;
        case ')':
            return LuaToken::TK_BRACKET_RIGHT;
        case '{':
            return LuaToken::TK_BRACE_OPEN;
        case '}':
            return LuaToken::TK_BRACE_CLOSE;
        case ']':
            return LuaToken::TK_SQUARE_BRACKET_RIGHT;
        case ';':
            return LuaToken::TK_SEMICOLON;
        case ':':
            return LuaToken::TK_COLON;
        case ',':
            return LuaToken::TK_COMMA;
        default:
            if (IsDigit(ch))
                return ReadNumber();
            if (IsNameStart(ch))
                return ReadName();
            // Characters that start no token are skipped without notice.
            continue;
        }
    }
    return LuaToken::TK_EOF;
}

// The first character is already consumed, hence the start one back. The run is taken greedily and
// must parse to its last character, so "1e+5" is one number, while "3-1" is also taken as one run
// and raises.
LuaToken LuaLexer::ReadNumber() {
    const char* data = m_Content.data();
    int64_t begin = m_Offset - 1;
    int64_t end = m_Offset;
    while (end < m_Length && IsNumberPart(data[end]))
        ++end;
    m_Offset = end;
    std::string_view text(data + begin, static_cast<size_t>(end - begin));
    const char* first = text.data();
    const char* last = first + text.size();

    // Hex is tested first because its digits may include 'e', which would otherwise select the
    // floating branch.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        uint32_t bits = 0;
        auto [ptr, ec] = std::from_chars(first + 2, last, bits, 16);
        if (ec != std::errc() || ptr != last)
            RaiseInvalidNumber(text);
        // The 32 bits are kept as they are, so 0xFFFFFFFF becomes -1. More than 32 bits raise
        // above.
        m_LastNumber = static_cast<int32_t>(bits);
    } else if (text.find_first_of(".eE") != std::string_view::npos) {
        double value = 0;
        auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
        if (ec != std::errc() || ptr != last)
            RaiseInvalidNumber(text);
        // A point or an exponent decides the type: "1.0" is stored as a double and "1" as an
        // int32.
        m_LastNumber = value;
    } else {
        // Whole numbers must fit an int32: 2147483648 raises, whereas 2147483648.0 is read as a
        // double.
        int32_t value = 0;
        auto [ptr, ec] = std::from_chars(first, last, value, 10);
        if (ec != std::errc() || ptr != last)
            RaiseInvalidNumber(text);
        m_LastNumber = value;
    }
    // Clears the text of an earlier name or string, so it is not taken for this token's.
    m_LastString.clear();
    return LuaToken::TK_NUMBER;
}

void LuaLexer::RaiseInvalidNumber(std::string_view text) const {
    Raise(Runtime::Format("Invalid number format in line {0}, buf=\"{1}\"", m_LineNo, text));
}

LuaToken LuaLexer::ReadName() {
    const char* data = m_Content.data();
    int64_t begin = m_Offset - 1;
    int64_t end = m_Offset;
    while (end < m_Length && IsNamePart(data[end]))
        ++end;
    m_Offset = end;
    m_LastString.assign(data + begin, static_cast<size_t>(end - begin));
    // Longer names cannot be keywords and skip the search. For a keyword, m_LastString still holds
    // its spelling.
    if (m_LastString.size() <= 8) {
        for (const auto& [keyword, token] : s_ReservedKeywords) {
            if (keyword == m_LastString)
                return token;
        }
    }
    return LuaToken::TK_NAME;
}

// Only the quote that opened the string closes it; the other kind is plain text inside it.
LuaToken LuaLexer::ReadString(char quote) {
    m_LastString.clear();
    const char* data = m_Content.data();
    for (;;) {
        // Copy the plain run up to the next quote, backslash or line end in one step.
        int64_t run = m_Offset;
        while (run < m_Length) {
            char c = data[run];
            if (c == quote || c == '\\' || c == '\n' || c == '\r')
                break;
            ++run;
        }
        m_LastString.append(data + m_Offset, static_cast<size_t>(run - m_Offset));
        m_Offset = run;

        char ch;
        if (!Get(ch))
            Raise(Runtime::Format("Expected character '{0}', got eof in line {1}", quote, m_LineNo));
        if (ch == quote)
            return LuaToken::TK_STRING;
        if (ch == '\n' || ch == '\r')
            Raise(Runtime::Format("Unfinished string, got unexpected char '{0}' in line {1}", ch, m_LineNo));
        // The run stops at four characters, and the quote and both line ends are dealt with above,
        // so ch is a backslash here.
        ReadEscape();
    }
}

// Starts after the backslash and appends the character that the escape stands for.
void LuaLexer::ReadEscape() {
    char ch;
    if (!Get(ch))
        Raise("Assert failed");
    switch (ch) {
    case 'a':
        m_LastString.push_back('\a');
        return;
    case 'b':
        m_LastString.push_back('\b');
        return;
    case 'f':
        m_LastString.push_back('\f');
        return;
    case 'n':
        m_LastString.push_back('\n');
        return;
    case 'r':
        m_LastString.push_back('\r');
        return;
    case 't':
        m_LastString.push_back('\t');
        return;
    case 'v':
        m_LastString.push_back('\v');
        return;
    case '\n':
        // An escaped line end is still a line of the text, so later messages name the right line.
        ++m_LineNo;
        m_LastString.push_back('\n');
        return;
    default:
        break;
    }
    // A character without a meaning of its own stands for itself, which covers escaped quotes and
    // the backslash.
    if (!IsDigit(ch)) {
        m_LastString.push_back(ch);
        return;
    }
    char d1;
    char d2;
    // A decimal escape needs exactly three digits: "\065" is 'A', and "\65" followed by a letter
    // raises.
    if (!Peek(d1, 0) || !IsDigit(d1) || !Peek(d2, 1) || !IsDigit(d2))
        Raise(Runtime::Format("Invalid escaped character in line {0}", m_LineNo));
    Discard(2);
    // The number is a code point, not a raw byte: "\233" appends the two bytes 0xC3 0xA9.
    AppendUtf8(m_LastString, static_cast<uint32_t>((ch - '0') * 100 + (d1 - '0') * 10 + (d2 - '0')));
}

// Expects the first '[' to be consumed already, and leaves the offset just after the second one.
// "[==[" gives level 2 and "[[" level 0.
size_t LuaLexer::ReadLongBracketLevel(std::string_view what) {
    size_t level = 0;
    char ch;
    while (Peek(ch, 0) && ch == '=') {
        Discard(1);
        ++level;
    }
    if (!Get(ch) || ch != '[')
        Raise(Runtime::Format("Invalid {0}, expected '[', got '{1}' in line {2}", what, ch, m_LineNo));
    return level;
}

// The content is copied as it stands, without escapes, up to a closing bracket with the same
// number of equals signs.
LuaToken LuaLexer::ReadLongString() {
    size_t level = ReadLongBracketLevel("long string");
    m_LastString.clear();
    const char* data = m_Content.data();
    int64_t begin = m_Offset;
    for (int64_t at = m_Offset; at < m_Length; ++at) {
        char c = data[at];
        if (c == '\n') {
            ++m_LineNo;
            continue;
        }
        if (c != ']')
            continue;
        // A failed match moves the search on by one character only, so a bracket inside the failed
        // attempt can still begin the real end: at level 1, "]]=]" closes at its second ']'.
        int64_t close = at + 1;
        size_t equals = 0;
        while (close < m_Length && data[close] == '=' && equals < level) {
            ++close;
            ++equals;
        }
        if (equals == level && close < m_Length && data[close] == ']') {
            m_LastString.assign(data + begin, static_cast<size_t>(at - begin));
            m_Offset = close + 1;
            return LuaToken::TK_STRING;
        }
    }
    // The scan has counted every line by now, so the message names the last line of the text, not
    // the one where the string began.
    m_Offset = m_Length;
    Raise(Runtime::Format("Unfinished long string in line {0}", m_LineNo));
}

// Called with both dashes consumed. A '[' right after them makes it a block comment, and anything
// else a line comment.
void LuaLexer::SkipComment() {
    char ch;
    if (Peek(ch, 0) && ch == '[') {
        // Consumes the first bracket, which is where ReadLongBracketLevel expects to start.
        Discard(1);
        size_t level = ReadLongBracketLevel("block comment");
        const char* data = m_Content.data();
        for (int64_t at = m_Offset; at < m_Length; ++at) {
            char c = data[at];
            if (c == '\n') {
                ++m_LineNo;
                continue;
            }
            if (c != ']')
                continue;
            int64_t close = at + 1;
            size_t equals = 0;
            while (close < m_Length && data[close] == '=' && equals < level) {
                ++close;
                ++equals;
            }
            // The closing bracket counts only with "--" directly behind it: "--[=[" runs to
            // "]=]--", and a "]]" on the way is part of the comment.
            if (equals == level && close + 2 < m_Length && data[close] == ']' && data[close + 1] == '-' &&
                data[close + 2] == '-') {
                m_Offset = close + 3;
                return;
            }
        }
        m_Offset = m_Length;
        Raise(Runtime::Format("Unfinished block comment in line {0}", m_LineNo));
    }
    // The line end is consumed here, so NextInternal will not see it and it has to be counted
    // here. The end of the text also ends a line comment, without an error.
    while (Get(ch)) {
        if (ch == '\n') {
            ++m_LineNo;
            return;
        }
    }
}

} // namespace Orrin
