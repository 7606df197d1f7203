/*
 * Translates key names to key codes by trying single characters, a table of fixed names, "f"
 * numbers and "mouse" numbers in turn. Matching is exact and lower-case, and an unmatched name
 * gives an empty optional, leaving callers to decide whether that is an error.
 */
#include "Engine/Services/KeyCode.h"

#include <cstring>
#include <string>

namespace Engine {

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // Letters and digits are their own codes. Other single characters, such as "A" or "+", fall
    // through and end up without a code.
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z')
            return static_cast<KeyCode>(c);
        if (c >= '0' && c <= '9')
            return static_cast<KeyCode>(c);
    }
    struct Named {
        const char* name;
        KeyCode key;
    };
    static const Named table[] = {
        {"backspace", KeyCode::Backspace},   {"tab", KeyCode::Tab},
        {"return", KeyCode::Return},         {"enter", KeyCode::Return},
        {"escape", KeyCode::Escape},         {"space", KeyCode::Space},
        {"delete", KeyCode::Delete},         {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},        {"right", KeyCode::RightArrow},
        {"left", KeyCode::LeftArrow},        {"right shift", KeyCode::RightShift},
        {"left shift", KeyCode::LeftShift},  {"right ctrl", KeyCode::RightControl},
        {"left ctrl", KeyCode::LeftControl}, {"right alt", KeyCode::RightAlt},
        {"left alt", KeyCode::LeftAlt},      {"home", KeyCode::Home},
        {"end", KeyCode::End},
    };
    for (const auto& n : table) {
        if (name == n.name)
            return n.key;
    }
    // "f12" gives F1 + 11, so F1 to F12 must be consecutive. "f0", "f13" and "fx" give no key.
    if (name.size() >= 2 && name[0] == 'f') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 12)
            return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
        return std::nullopt;
    }
    // "mouse 3" gives Mouse0 + 3.
    if (name.size() == 7 && name.substr(0, 6) == "mouse " && name[6] >= '0' && name[6] <= '6')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + (name[6] - '0'));
    return std::nullopt;
}

} // namespace Engine
