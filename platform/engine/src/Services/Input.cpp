/*
 * Turns injected device state into per-frame input that scripts can query. The setters and Inject
 * methods collect the coming frame in pending fields; BeginFrame compares them with the current
 * frame, works out which keys went down or up, and makes them current. Queries read the current
 * fields, so answers about keys, touches and text stay the same between two BeginFrame calls
 * unless ResetInputAxes or Reset steps in. Mouse buttons are stored as key codes in the same sets
 * as keys. BeginFrame also refills the Event queue and moves the smoothed axes.
 */
#include "Engine/Services/Input.h"
#include "Engine/Loop/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Services/Event.h"
#include "Runtime/Exception.h"
#include "Runtime/Format.h"

#include <set>

ORRIN_DEFINE_TYPE(Engine::Touch, "Touch", Runtime::TypeKind::Struct)
ORRIN_DEFINE_TYPE(Engine::TouchPhase, "TouchPhase", Runtime::TypeKind::Enumeration)
ORRIN_DEFINE_TYPE(Engine::TouchType, "TouchType", Runtime::TypeKind::Enumeration)
ORRIN_DEFINE_TYPE(Engine::AccelerationEvent, "AccelerationEvent", Runtime::TypeKind::Struct)

namespace Engine {

// An instance holds nothing; scripts make one only to have an object of the type.
ORRIN_DEFINE_OBJECT_TYPE(Input, "Input", Runtime::Object)

namespace {

// Acceleration, the composition cursor and the flags have no pending copy, so setting them shows
// at once.
struct InputState {
    // The coming frame, as injected.
    std::set<int> pendingHeld;
    std::vector<Touch> pendingTouches;
    std::string pendingText;
    Vector3 pendingMouse;
    Vector2 pendingScroll;
    std::vector<AccelerationEvent> pendingAccelerationEvents;
    // The current frame.
    std::set<int> held, down, up;
    std::vector<Touch> touches;
    std::string text;
    Vector3 mouse;
    Vector3 mouseDelta;
    Vector2 scroll;
    // Reported until the first SetAcceleration call: one unit along negative z.
    Vector3 acceleration{0.0f, 0.0f, -1.0f};
    std::vector<AccelerationEvent> accelerationEvents;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    bool simulateMouseWithTouches = true;
    bool multiTouchEnabled = true;
    bool compensateSensors = true;
    bool backButtonLeavesApp = false;
    Vector2 compositionCursorPos;
    std::string compositionString;
};

InputState& S() {
    static InputState state;
    return state;
}

bool Held(KeyCode k) {
    return S().held.count(static_cast<int>(k)) > 0;
}
bool Down(KeyCode k) {
    return S().down.count(static_cast<int>(k)) > 0;
}
bool Up(KeyCode k) {
    return S().up.count(static_cast<int>(k)) > 0;
}

// Turns an unknown name into an argument exception, so a misspelt key name does not pass for a key
// that is not pressed.
KeyCode KeyNamed(std::string_view name) {
    auto key = KeyCodeFromName(name);
    if (!key)
        throw Runtime::Exception(Runtime::Format("Input Key named: {0} is unknown", name),
                                 Runtime::ExceptionKind::Argument);
    return *key;
}

// Button 2 becomes Mouse0 + 2, which relies on the codes Mouse0 to Mouse6 being consecutive.
// Numbers outside 0 to 6 throw.
KeyCode MouseKey(int button) {
    if (button < 0 || button > 6)
        throw Runtime::Exception("Invalid mouse button index.", Runtime::ExceptionKind::ArgumentOutOfRange);
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}

// Gives the unsmoothed value of an axis. Key axes are -1, 0 or 1; mouse axes scale this frame's
// movement by 0.1, so a move of 20 gives 2. Unknown names throw.
float RawAxis(std::string_view axis) {
    auto& s = S();
    // Two keys for the same side count once, and opposite sides cancel: left with 'a' gives -1,
    // left with 'd' gives 0.
    auto pair = [](KeyCode negative, KeyCode positive, KeyCode negative2, KeyCode positive2) {
        float v = 0.0f;
        if (Held(negative) || Held(negative2))
            v -= 1.0f;
        if (Held(positive) || Held(positive2))
            v += 1.0f;
        return v;
    };
    if (axis == "Horizontal")
        return pair(KeyCode::LeftArrow, KeyCode::RightArrow, static_cast<KeyCode>('a'),
                    static_cast<KeyCode>('d'));
    if (axis == "Vertical")
        return pair(KeyCode::DownArrow, KeyCode::UpArrow, static_cast<KeyCode>('s'),
                    static_cast<KeyCode>('w'));
    if (axis == "Mouse X")
        return s.mouseDelta.x * 0.1f;
    if (axis == "Mouse Y")
        return s.mouseDelta.y * 0.1f;
    if (axis == "Mouse ScrollWheel")
        return s.scroll.y * 0.1f;
    throw Runtime::Exception(Runtime::Format("Input Axis {0} is not setup.", axis),
                             Runtime::ExceptionKind::Argument);
}

// The fixed table of virtual buttons and the keys behind them. GetButton, GetButtonDown and
// GetButtonUp all look names up here, so a new button needs just one entry.
std::vector<KeyCode> ButtonKeys(std::string_view button) {
    if (button == "Fire1")
        return {KeyCode::LeftControl, KeyCode::Mouse0};
    if (button == "Fire2")
        return {KeyCode::LeftAlt, static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + 1)};
    if (button == "Fire3")
        return {KeyCode::LeftShift, static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + 2)};
    if (button == "Jump")
        return {KeyCode::Space};
    if (button == "Submit")
        return {KeyCode::Return};
    if (button == "Cancel")
        return {KeyCode::Escape};
    throw Runtime::Exception(Runtime::Format("Input Button {0} is not setup.", button),
                             Runtime::ExceptionKind::Argument);
}

// Each key is tested on its own. For Fire1, GetButtonUp is true when left control is released even
// if the mouse button is still held.
template <class F> bool AnyOf(std::string_view button, F test) {
    for (KeyCode k : ButtonKeys(button)) {
        if (test(k))
            return true;
    }
    return false;
}

// Each key that went down this frame is one key event, with the character it types and the modifiers
// held; key events last one frame, so a field focused later never sees old keys.
void QueueKeyEvents() {
    // Empties the queue first, so events nobody popped do not pile up behind the new ones.
    Event leftover;
    while (Event::PopEvent(&leftover)) {
    }
    const auto& s = S();
    // Held must already describe the new frame here, so that shift and 'a' pressed in the same
    // frame give 'A'.
    const bool shift = Held(KeyCode::LeftShift) || Held(KeyCode::RightShift);
    const bool control = Held(KeyCode::LeftControl) || Held(KeyCode::RightControl);
    const bool alt = Held(KeyCode::LeftAlt) || Held(KeyCode::RightAlt);
    // The set is ordered, so events come out by ascending key code, not in the order the keys were
    // pressed.
    for (int k : s.down) {
        // Mouse buttons share the down set with keys but are not key events.
        if (k >= static_cast<int>(KeyCode::Mouse0) && k <= static_cast<int>(KeyCode::Mouse6))
            continue;
        Event e;
        e.set_type(EventType::KeyDown);
        e.set_keyCode(static_cast<KeyCode>(k));
        e.set_shift(shift);
        e.set_control(control);
        e.set_alt(alt);
        // Letter codes equal their lower-case characters, so with shift 'b' becomes 98 - 97 + 65 =
        // 66, which is 'B'. Digits and space ignore shift, and other keys leave the character
        // unset.
        if (k >= 'a' && k <= 'z')
            e.set_character(static_cast<char16_t>(shift ? k - 'a' + 'A' : k));
        else if ((k >= '0' && k <= '9') || k == ' ')
            e.set_character(static_cast<char16_t>(k));
        Event::QueueEvent(e);
    }
}

} // namespace

bool Input::get_simulateMouseWithTouches() {
    return S().simulateMouseWithTouches;
}
void Input::set_simulateMouseWithTouches(bool value) {
    S().simulateMouseWithTouches = value;
}
bool Input::get_anyKey() {
    return !S().held.empty();
}
bool Input::get_anyKeyDown() {
    return !S().down.empty();
}
const std::string& Input::get_inputString() {
    return S().text;
}
Vector3 Input::get_mousePosition() {
    return S().mouse;
}
Vector2 Input::get_mouseScrollDelta() {
    return S().scroll;
}
const std::string& Input::get_compositionString() {
    return S().compositionString;
}
bool Input::get_imeIsSelected() {
    return false;
}
Vector2 Input::get_compositionCursorPos() {
    return S().compositionCursorPos;
}
void Input::set_compositionCursorPos(const Vector2& value) {
    S().compositionCursorPos = value;
}
bool Input::get_mousePresent() {
    return true;
}
int Input::get_penEventCount() {
    return 0;
}
int Input::get_touchCount() {
    return static_cast<int>(S().touches.size());
}
bool Input::get_touchPressureSupported() {
    return false;
}
bool Input::get_stylusTouchSupported() {
    return false;
}
bool Input::get_touchSupported() {
    return true;
}
bool Input::get_multiTouchEnabled() {
    return S().multiTouchEnabled;
}
// Takes effect at the next BeginFrame; touches already in the current frame are not trimmed.
void Input::set_multiTouchEnabled(bool value) {
    S().multiTouchEnabled = value;
}
Vector3 Input::get_acceleration() {
    return S().acceleration;
}
bool Input::get_compensateSensors() {
    return S().compensateSensors;
}
void Input::set_compensateSensors(bool value) {
    S().compensateSensors = value;
}
int Input::get_accelerationEventCount() {
    return static_cast<int>(S().accelerationEvents.size());
}
const std::vector<AccelerationEvent>& Input::get_accelerationEvents() {
    return S().accelerationEvents;
}
bool Input::get_backButtonLeavesApp() {
    return S().backButtonLeavesApp;
}
void Input::set_backButtonLeavesApp(bool value) {
    S().backButtonLeavesApp = value;
}
// Refers to the live list, which the next BeginFrame replaces; copy it to keep touches longer.
const std::vector<Touch>& Input::get_touches() {
    return S().touches;
}

// Only the two key axes are smoothed, and their values move once per BeginFrame. Mouse axes and
// unknown names go to RawAxis, which throws for the latter.
float Input::GetAxis(std::string_view axisName) {
    if (axisName == "Horizontal")
        return S().horizontal;
    if (axisName == "Vertical")
        return S().vertical;
    return RawAxis(axisName);
}

float Input::GetAxisRaw(std::string_view axisName) {
    return RawAxis(axisName);
}

bool Input::GetButton(std::string_view buttonName) {
    return AnyOf(buttonName, Held);
}
bool Input::GetButtonDown(std::string_view buttonName) {
    return AnyOf(buttonName, Down);
}
bool Input::GetButtonUp(std::string_view buttonName) {
    return AnyOf(buttonName, Up);
}
bool Input::GetMouseButton(int button) {
    return Held(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return Down(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return Up(MouseKey(button));
}

// Pending keys are cleared too, or the next BeginFrame would report every key still held as newly
// down. A key counts again only after another SetKey call. Mouse position, scroll, touches and
// text are kept.
void Input::ResetInputAxes() {
    auto& s = S();
    s.horizontal = s.vertical = 0.0f;
    s.held.clear();
    s.down.clear();
    s.up.clear();
    s.pendingHeld.clear();
}

std::vector<std::string> Input::GetJoystickNames() {
    return {};
}

// Valid indices run from 0 to get_touchCount() - 1; others throw. The sign is tested before the
// cast, since a negative int would turn into a huge size_t.
Touch Input::GetTouch(int index) {
    auto& touches = S().touches;
    if (index < 0 || static_cast<size_t>(index) >= touches.size())
        throw Runtime::Exception("Index out of bounds.", Runtime::ExceptionKind::IndexOutOfRange);
    return touches[static_cast<size_t>(index)];
}

bool Input::GetKey(std::string_view name) {
    return Held(KeyNamed(name));
}
bool Input::GetKeyDown(std::string_view name) {
    return Down(KeyNamed(name));
}
bool Input::GetKeyUp(std::string_view name) {
    return Up(KeyNamed(name));
}
bool Input::GetKey(KeyCode key) {
    return Held(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Down(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Up(key);
}

// Holds until told otherwise: a key stays down over frames until it is released here, and
// repeating a call changes nothing. The change shows at the next BeginFrame.
void Input::SetKey(KeyCode key, bool held) {
    if (held)
        S().pendingHeld.insert(static_cast<int>(key));
    else
        S().pendingHeld.erase(static_cast<int>(key));
}

void Input::SetMouseButton(int button, bool held) {
    SetKey(MouseKey(button), held);
}

void Input::SetMousePosition(const Vector3& position) {
    S().pendingMouse = position;
}

// A second call before BeginFrame replaces the first; the amounts are not added up.
void Input::SetMouseScrollDelta(const Vector2& delta) {
    S().pendingScroll = delta;
}

// Touches last one frame, so a finger that stays down has to be injected again for each frame.
void Input::InjectTouch(const Touch& touch) {
    S().pendingTouches.push_back(touch);
}

void Input::InjectText(std::string_view text) {
    S().pendingText += text;
}

// Each reading also becomes one of the next frame's acceleration events.
void Input::SetAcceleration(const Vector3& acceleration) {
    // Readable at once, while the matching event waits for BeginFrame, which also fills in its
    // deltaTime.
    S().acceleration = acceleration;
    S().pendingAccelerationEvents.push_back({acceleration, 0.0f});
}

// Call once per frame, after the frame's input is injected and Time holds the new unscaled delta.
void Input::BeginFrame() {
    auto& s = S();
    s.down.clear();
    s.up.clear();
    // Down and up are the differences between the old and new held sets. With 'a' held before and
    // 'a' and 'b' pending, 'b' is down and nothing is up.
    for (int k : s.pendingHeld) {
        if (!s.held.count(k))
            s.down.insert(k);
    }
    for (int k : s.held) {
        if (!s.pendingHeld.count(k))
            s.up.insert(k);
    }
    // Replaced only after both differences are taken. It is a copy, because the pending set
    // carries on into the next frame.
    s.held = s.pendingHeld;
    // Needs the new down and held sets, so it cannot run earlier.
    QueueKeyEvents();
    s.touches = std::move(s.pendingTouches);
    // A moved-from container has no guaranteed content, so it is cleared explicitly before the
    // next injections.
    s.pendingTouches.clear();
    // Without multi-touch only the first finger is seen.
    if (!s.multiTouchEnabled && s.touches.size() > 1)
        s.touches.resize(1);
    s.text = std::move(s.pendingText);
    s.pendingText.clear();
    // Taken before the old position is overwritten, or the delta would be zero.
    s.mouseDelta = s.pendingMouse - s.mouse;
    s.mouse = s.pendingMouse;
    s.scroll = s.pendingScroll;
    // Scroll is an amount per frame and starts again from zero, unlike the mouse position, which
    // persists.
    s.pendingScroll = Vector2();
    s.accelerationEvents = std::move(s.pendingAccelerationEvents);
    s.pendingAccelerationEvents.clear();
    // Shares the frame's time evenly: 4 readings in 0.02 seconds get 0.005 each. With no readings
    // the loop does not run, so nothing is divided by zero.
    for (auto& event : s.accelerationEvents)
        event.deltaTime = Time::get_unscaledDeltaTime() / static_cast<float>(s.accelerationEvents.size());
    // Axes move 3 units per second towards the raw value, so going from 0 to 1 takes about a third
    // of a second. RawAxis reads the held set updated above.
    float step = 3.0f * Time::get_unscaledDeltaTime();
    s.horizontal = Mathf::MoveTowards(s.horizontal, RawAxis("Horizontal"), step);
    s.vertical = Mathf::MoveTowards(s.vertical, RawAxis("Vertical"), step);
}

// Also restores the flags and the default acceleration. The Event queue is separate and is not
// cleared here.
void Input::Reset() {
    S() = InputState();
}

} // namespace Engine
