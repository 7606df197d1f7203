#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Services/KeyCode.h"
#include "Runtime/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The kind of an immediate-mode event.
enum class EventType : int {
    MouseDown = 0,
    MouseUp = 1,
    MouseMove = 2,
    MouseDrag = 3,
    KeyDown = 4,
    KeyUp = 5,
    ScrollWheel = 6,
    Repaint = 7,
    Layout = 8,
    Ignore = 11,
    Used = 12,
    ContextClick = 16,
};

// Modifier keys held during an event, as flags.
enum class EventModifiers : int {
    None = 0,
    Shift = 1,
    Control = 2,
    Alt = 4,
    Command = 8,
    Numeric = 16,
    CapsLock = 32,
    FunctionKey = 64,
};

// One event of the immediate-mode interface: a mouse, key or command event with its modifiers. A runner
// queues events; the interface takes them one at a time. Main thread only.
class Event : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Event)

public:
    Event() = default;
    explicit Event(int displayIndex) : displayIndex_(displayIndex) {}
    Event(const Event& other) = default;
    Event& operator=(const Event& other) = default;

    EventType get_type() const { return type_; }
    void set_type(EventType type) { type_ = type; }
    EventModifiers get_modifiers() const { return modifiers_; }
    void set_modifiers(EventModifiers modifiers) { modifiers_ = modifiers; }
    KeyCode get_keyCode() const { return keyCode_; }
    void set_keyCode(KeyCode key) { keyCode_ = key; }

    const Vector2& get_mousePosition() const { return mousePosition_; }
    void set_mousePosition(const Vector2& value) { mousePosition_ = value; }
    const Vector2& get_delta() const { return delta_; }
    void set_delta(const Vector2& value) { delta_ = value; }
    int get_button() const { return button_; }
    void set_button(int value) { button_ = value; }
    float get_pressure() const { return pressure_; }
    void set_pressure(float value) { pressure_ = value; }
    float get_twist() const { return twist_; }
    void set_twist(float value) { twist_ = value; }
    const Vector2& get_tilt() const { return tilt_; }
    void set_tilt(const Vector2& value) { tilt_ = value; }
    int get_clickCount() const { return clickCount_; }
    void set_clickCount(int value) { clickCount_ = value; }
    char16_t get_character() const { return character_; }
    void set_character(char16_t value) { character_ = value; }
    int get_displayIndex() const { return displayIndex_; }
    void set_displayIndex(int value) { displayIndex_ = value; }
    const std::string& get_commandName() const { return commandName_; }
    void set_commandName(std::string value) { commandName_ = std::move(value); }

    bool get_shift() const { return Has(EventModifiers::Shift); }
    void set_shift(bool value) { Set(EventModifiers::Shift, value); }
    bool get_control() const { return Has(EventModifiers::Control); }
    void set_control(bool value) { Set(EventModifiers::Control, value); }
    bool get_alt() const { return Has(EventModifiers::Alt); }
    void set_alt(bool value) { Set(EventModifiers::Alt, value); }
    bool get_command() const { return Has(EventModifiers::Command); }
    void set_command(bool value) { Set(EventModifiers::Command, value); }
    bool get_capsLock() const { return Has(EventModifiers::CapsLock); }
    void set_capsLock(bool value) { Set(EventModifiers::CapsLock, value); }
    bool get_numeric() const { return Has(EventModifiers::Numeric); }
    void set_numeric(bool value) { Set(EventModifiers::Numeric, value); }
    bool get_functionKey() const { return Has(EventModifiers::FunctionKey); }
    bool get_isKey() const { return type_ == EventType::KeyDown || type_ == EventType::KeyUp; }
    bool get_isMouse() const;
    bool get_isScrollWheel() const { return type_ == EventType::ScrollWheel; }

    // Marks the event as handled: its type becomes Used.
    void Use() { type_ = EventType::Used; }

    // Equal events have the same type and modifiers, and the same key (key events) or position (mouse
    // events).
    bool Equals(const Runtime::Object* other) const override;
    size_t GetHashCode() const override;
    std::string ToString() const override;

    // The event being processed; null when there is none.
    static const std::shared_ptr<Event>& get_current();
    static void set_current(std::shared_ptr<Event> event);
    // Copies the next queued event into `outEvent` and reports whether there was one; a null target
    // raises a null reference and leaves the queue as it is.
    static bool PopEvent(Event* outEvent);
    static int GetEventCount();
    static void QueueEvent(const Event& event);
    // A key-down event from a description: modifier prefixes ("&" Alt, "^" Control, "%" Command, "#"
    // Shift), then a key name ("a", "return", "f3", "[+]"...). A single character also sets the event's
    // character. An unknown key name raises an argument failure.
    static std::shared_ptr<Event> KeyboardEvent(std::string_view key);
    // No current event and an empty queue.
    static void Reset();

private:
    bool Has(EventModifiers flag) const {
        return (static_cast<int>(modifiers_) & static_cast<int>(flag)) != 0;
    }
    void Set(EventModifiers flag, bool on) {
        int bits = static_cast<int>(modifiers_);
        modifiers_ =
            static_cast<EventModifiers>(on ? bits | static_cast<int>(flag) : bits & ~static_cast<int>(flag));
    }

    EventType type_ = EventType::Layout;
    EventModifiers modifiers_ = EventModifiers::None;
    KeyCode keyCode_ = KeyCode::None;
    Vector2 mousePosition_;
    Vector2 delta_;
    int button_ = 0;
    float pressure_ = 0.0f;
    float twist_ = 0.0f;
    Vector2 tilt_;
    int clickCount_ = 0;
    char16_t character_ = 0;
    int displayIndex_ = 0;
    std::string commandName_;
};

} // namespace Engine

ORRIN_DECLARE_TYPE(Engine::EventType);
ORRIN_DECLARE_TYPE(Engine::EventModifiers);
