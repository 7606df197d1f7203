/*
 * Keeps one process-wide current event and one first-in, first-out queue, and gives events
 * equality, hashing, text and parsing from a short key notation. Events are copied into the queue
 * and copied out again. Input drains the queue at the start of a frame and refills it with that
 * frame's key events, so a reader has to pop them before the next frame begins.
 */
#include "Engine/Services/Event.h"

#include "Runtime/Exception.h"
#include "Runtime/Format.h"
#include "Runtime/Value.h"

#include <deque>

ORRIN_DEFINE_TYPE(Engine::EventType, "EventType", Runtime::TypeKind::Enumeration)
ORRIN_DEFINE_TYPE(Engine::EventModifiers, "EventModifiers", Runtime::TypeKind::Enumeration)

namespace Engine {

ORRIN_DEFINE_OBJECT_TYPE(Event, "Event", Runtime::Object)

namespace {

struct EventState {
    std::shared_ptr<Event> current;
    std::deque<Event> queue;
};

EventState& State() {
    static EventState state;
    return state;
}

} // namespace

bool Event::get_isMouse() const {
    return type_ == EventType::MouseMove || type_ == EventType::MouseDown || type_ == EventType::MouseUp ||
           type_ == EventType::MouseDrag || type_ == EventType::ContextClick;
}

// Type and modifiers must match, then the key code for key events or the position for mouse
// events. The character is not compared, so key events that differ only in it are equal.
bool Event::Equals(const Runtime::Object* other) const {
    if (other == this)
        return true;
    const auto* event = dynamic_cast<const Event*>(other);
    if (event == nullptr || event->type_ != type_ || event->modifiers_ != modifiers_)
        return false;
    if (get_isKey())
        return event->keyCode_ == keyCode_;
    if (get_isMouse())
        return event->mousePosition_ == mousePosition_;
    return true;
}

// Has to agree with Equals, so it hashes only what is compared there. Mouse events at different
// positions share a hash, which costs collisions but not correctness.
size_t Event::GetHashCode() const {
    size_t hash = static_cast<size_t>(type_) * 31u + static_cast<size_t>(modifiers_);
    if (get_isKey())
        hash = hash * 31u + static_cast<size_t>(keyCode_);
    return hash;
}

std::string Event::ToString() const {
    std::string type = Runtime::Value::From(type_).ToString();
    std::string modifiers = Runtime::Value::From(modifiers_).ToString();
    if (get_isKey())
        return Runtime::Format("Event:{0}   Character:{1}   Modifiers:{2}   KeyCode:{3}", type,
                               static_cast<int>(character_), modifiers, static_cast<int>(keyCode_));
    if (get_isMouse())
        return Runtime::Format("Event: {0}   Position: {1} Modifiers: {2}", type, mousePosition_.ToString(),
                               modifiers);
    return "Event:" + type;
}

const std::shared_ptr<Event>& Event::get_current() {
    return State().current;
}

void Event::set_current(std::shared_ptr<Event> event) {
    State().current = std::move(event);
}

bool Event::PopEvent(Event* outEvent) {
    if (outEvent == nullptr)
        Runtime::ThrowNullReference();
    auto& queue = State().queue;
    if (queue.empty())
        return false;
    *outEvent = queue.front();
    queue.pop_front();
    return true;
}

int Event::GetEventCount() {
    return static_cast<int>(State().queue.size());
}

void Event::QueueEvent(const Event& event) {
    State().queue.push_back(event);
}

// Reads leading signs as modifiers and the rest as the key: "#f1" sets shift, stops at 'f' and
// looks up "f1". An empty string matches no key and throws.
std::shared_ptr<Event> Event::KeyboardEvent(std::string_view key) {
    auto event = std::make_shared<Event>();
    event->set_type(EventType::KeyDown);
    size_t i = 0;
    // Stops before the last character, so a sign standing last is the key itself: "^&" is control
    // with the ampersand key.
    for (; i < key.size() && i + 1 < key.size(); ++i) {
        char c = key[i];
        if (c == '&')
            event->set_alt(true);
        else if (c == '^')
            event->set_control(true);
        else if (c == '%')
            event->set_command(true);
        else if (c == '#')
            event->set_shift(true);
        else
            break;
    }
    std::string_view name = key.substr(i);
    if (name.size() == 1) {
        // Where char is signed, widening it directly would turn byte 0xE9 into 0xFFE9 instead of
        // 0x00E9.
        unsigned char c = static_cast<unsigned char>(name[0]);
        event->set_character(static_cast<char16_t>(c));
        // A character without a key code, such as '+', still gives a valid event.
        if (auto code = KeyCodeFromName(name))
            event->set_keyCode(*code);
        return event;
    }
    // "[+]" names the keypad's key of that character.
    if (name.size() == 3 && name.front() == '[' && name.back() == ']') {
        event->set_numeric(true);
        event->set_character(static_cast<char16_t>(static_cast<unsigned char>(name[1])));
        return event;
    }
    auto code = KeyCodeFromName(name);
    if (!code)
        throw Runtime::Exception(Runtime::Format("Unable to find key name that matches '{0}'", name),
                                 Runtime::ExceptionKind::Argument);
    event->set_keyCode(*code);
    // The flag is added to the modifiers already read, so "#f1" keeps its shift.
    if (*code >= KeyCode::F1 && *code <= KeyCode::F12)
        event->set_modifiers(static_cast<EventModifiers>(static_cast<int>(event->get_modifiers()) |
                                                         static_cast<int>(EventModifiers::FunctionKey)));
    return event;
}

void Event::Reset() {
    State() = EventState();
}

} // namespace Engine
