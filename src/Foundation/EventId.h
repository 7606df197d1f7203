/*
 * Holds event names as compile-time text constants, so a misspelt constant fails to compile
 * instead of silently never matching. Each is a pointer to a literal: compare the text, since ==
 * on two pointers compares addresses.
 */
#pragma once

namespace Orrin {

// The names of the events the system sends to the scripts' event function; each value is its name.
struct EventId {
    static constexpr const char* ET_TOUCH_BEGIN = "ET_TOUCH_BEGIN";
    // ET_TOUCH is also the start of ET_TOUCH_BEGIN and ET_TOUCH2, so match a name whole, not by
    // prefix.
    static constexpr const char* ET_TOUCH = "ET_TOUCH";
    static constexpr const char* ET_TOUCH_END = "ET_TOUCH_END";
    static constexpr const char* ET_SIMPLE_TAP = "ET_SIMPLE_TAP";
    static constexpr const char* ET_MULTIPLE_TAP = "ET_MULTIPLE_TAP";
    static constexpr const char* ET_LONG_TAP = "ET_LONG_TAP";
    static constexpr const char* ET_DRAG_BEGIN = "ET_DRAG_BEGIN";
    static constexpr const char* ET_DRAG_MOVE = "ET_DRAG_MOVE";
    static constexpr const char* ET_DRAG_END = "ET_DRAG_END";
    static constexpr const char* ET_TOUCH2_BEGIN = "ET_TOUCH2_BEGIN";
    static constexpr const char* ET_TOUCH2 = "ET_TOUCH2";
    static constexpr const char* ET_TOUCH2_END = "ET_TOUCH2_END";
    static constexpr const char* ET_PINCH = "ET_PINCH";
    static constexpr const char* ET_TWIST = "ET_TWIST";
    static constexpr const char* NETWORK_DEBUG_ENABLE = "NETWORK_DEBUG_ENABLE";
    static constexpr const char* ROUTINE_LOGOUT = "ROUTINE_LOGOUT";
};

} // namespace Orrin
