#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// Keys by the engine's numbers (letters and digits as their ASCII codes).
enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    Alpha0 = 48,
    Alpha9 = 57,
    A = 97,
    Z = 122,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Home = 278,
    End = 279,
    F1 = 282,
    F12 = 293,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323,
    Mouse6 = 329,
};

// The key of an input name ("a", "5", "space", "left alt", "up", "f3", "mouse 0"...), or none.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);

} // namespace Engine
