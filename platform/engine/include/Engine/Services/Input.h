#pragma once

#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Services/AccelerationEvent.h"
#include "Engine/Services/KeyCode.h"
#include "Engine/Services/Touch.h"
#include "Runtime/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Polled input. A runner or test injects the state of the coming frame (Set... and Inject...); the frame
// loop's input step makes it current, with the went-down and went-up edges against the previous frame.
// Touches last one frame: inject them again for every frame they should be seen. Main thread only.
class Input : public Runtime::Object {
    ORRIN_OBJECT_TYPE(Input)

public:
    static bool get_simulateMouseWithTouches();
    static void set_simulateMouseWithTouches(bool value);
    static bool get_anyKey();
    static bool get_anyKeyDown();
    static const std::string& get_inputString();
    static Vector3 get_mousePosition();
    static Vector2 get_mouseScrollDelta();
    static const std::string& get_compositionString();
    static bool get_imeIsSelected();
    static Vector2 get_compositionCursorPos();
    static void set_compositionCursorPos(const Vector2& value);
    static bool get_mousePresent();
    static int get_penEventCount();
    static int get_touchCount();
    static bool get_touchPressureSupported();
    static bool get_stylusTouchSupported();
    static bool get_touchSupported();
    static bool get_multiTouchEnabled();
    static void set_multiTouchEnabled(bool value);
    static Vector3 get_acceleration();
    static bool get_compensateSensors();
    static void set_compensateSensors(bool value);
    static int get_accelerationEventCount();
    static bool get_backButtonLeavesApp();
    static void set_backButtonLeavesApp(bool value);
    static const std::vector<Touch>& get_touches();
    static const std::vector<AccelerationEvent>& get_accelerationEvents();

    // "Horizontal" and "Vertical" (arrows and a/d, w/s), "Mouse X", "Mouse Y", "Mouse ScrollWheel";
    // the smoothed value moves toward the raw one at 3 units a second. An unknown axis raises
    // "Input Axis {0} is not setup.".
    static float GetAxis(std::string_view axisName);
    static float GetAxisRaw(std::string_view axisName);
    // "Fire1" (left control, mouse 0), "Fire2", "Fire3", "Jump" (space), "Submit" (return), "Cancel"
    // (escape); unknown buttons raise "Input Button {0} is not setup.".
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static void ResetInputAxes();
    static std::vector<std::string> GetJoystickNames();
    // An index outside 0..touchCount-1 raises "Index out of bounds.".
    static Touch GetTouch(int index);
    static void ResetPenEvents() {}
    static void ClearLastPenContactEvent() {}
    // Unknown key names raise "Input Key named: {0} is unknown".
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Injection, for the next frame.
    static void SetKey(KeyCode key, bool held);
    static void SetMouseButton(int button, bool held);
    static void SetMousePosition(const Vector3& position);
    static void SetMouseScrollDelta(const Vector2& delta);
    static void InjectTouch(const Touch& touch);
    static void InjectText(std::string_view text);
    static void SetAcceleration(const Vector3& acceleration);

    // The frame loop's input step.
    static void BeginFrame();
    static void Reset();
};

} // namespace Engine
