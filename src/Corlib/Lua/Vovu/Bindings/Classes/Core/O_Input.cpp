/*
 * Makes the engine's polled input readable from Lua: keys, buttons, axes, mouse, touches and
 * sensor values. Bind registers one class whose properties and functions belong to the class
 * itself, so scripts need no instance to use them. Most accessors are bound directly through Fn,
 * while those that yield sequences, such as touches and GetJoystickNames, pass through
 * CoreContainers::Values first. Nothing is cached here: each read or call goes to Engine::Input at
 * that moment.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Input.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Services/AccelerationEvent.h"
#include "Engine/Services/Input.h"
#include "Engine/Services/Touch.h"

#include <memory>
#include <string>

namespace Core {

// Starts at -1, and Bind passes it to ObjectClass beside the class name and the name of its base.
int32_t O_Input::ID = -1;

void O_Input::Bind() {
    using namespace Binder;
    using Engine::Input;

    // A property given one accessor can only be read by scripts, and one given two can also be
    // assigned: touchCount has just a getter, while multiTouchEnabled has both. The lookups by
    // axis, button or key name sit in lambdas that take a std::string by value, so the text stays
    // alive for as long as the engine call runs. The touches and accelerationEvents getters
    // convert the engine's sequence on every read, so a script that loops over touches saves work
    // by reading the property once and keeping the result.
    ObjectClass<Input>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<Input>(); })
        .StaticProperty("simulateMouseWithTouches", Fn<&Input::get_simulateMouseWithTouches>{},
                        Fn<&Input::set_simulateMouseWithTouches>{})
        .StaticProperty("anyKey", Fn<&Input::get_anyKey>{})
        .StaticProperty("anyKeyDown", Fn<&Input::get_anyKeyDown>{})
        .StaticProperty("inputString", Fn<&Input::get_inputString>{})
        .StaticProperty("mousePosition", Fn<&Input::get_mousePosition>{})
        .StaticProperty("mouseScrollDelta", Fn<&Input::get_mouseScrollDelta>{})
        .StaticProperty("compositionString", Fn<&Input::get_compositionString>{})
        .StaticProperty("imeIsSelected", Fn<&Input::get_imeIsSelected>{})
        .StaticProperty("compositionCursorPos", Fn<&Input::get_compositionCursorPos>{},
                        Fn<&Input::set_compositionCursorPos>{})
        .StaticProperty("mousePresent", Fn<&Input::get_mousePresent>{})
        .StaticProperty("penEventCount", Fn<&Input::get_penEventCount>{})
        .StaticProperty("touchCount", Fn<&Input::get_touchCount>{})
        .StaticProperty("touchPressureSupported", Fn<&Input::get_touchPressureSupported>{})
        .StaticProperty("stylusTouchSupported", Fn<&Input::get_stylusTouchSupported>{})
        .StaticProperty("touchSupported", Fn<&Input::get_touchSupported>{})
        .StaticProperty("multiTouchEnabled", Fn<&Input::get_multiTouchEnabled>{},
                        Fn<&Input::set_multiTouchEnabled>{})
        .StaticProperty("acceleration", Fn<&Input::get_acceleration>{})
        .StaticProperty("compensateSensors", Fn<&Input::get_compensateSensors>{},
                        Fn<&Input::set_compensateSensors>{})
        .StaticProperty("accelerationEventCount", Fn<&Input::get_accelerationEventCount>{})
        .StaticProperty("backButtonLeavesApp", Fn<&Input::get_backButtonLeavesApp>{},
                        Fn<&Input::set_backButtonLeavesApp>{})
        .StaticProperty("touches", [] { return CoreContainers::Values(Input::get_touches()); })
        .StaticProperty("accelerationEvents",
                        [] { return CoreContainers::Values(Input::get_accelerationEvents()); })
        .StaticFunction("GetAxis", [](std::string axisName) { return Input::GetAxis(axisName); })
        .StaticFunction("GetAxisRaw", [](std::string axisName) { return Input::GetAxisRaw(axisName); })
        .StaticFunction("GetButton", [](std::string buttonName) { return Input::GetButton(buttonName); })
        .StaticFunction("GetButtonDown",
                        [](std::string buttonName) { return Input::GetButtonDown(buttonName); })
        .StaticFunction("GetButtonUp", [](std::string buttonName) { return Input::GetButtonUp(buttonName); })
        .StaticFunction("GetMouseButton", Fn<&Input::GetMouseButton>{})
        .StaticFunction("GetMouseButtonDown", Fn<&Input::GetMouseButtonDown>{})
        .StaticFunction("GetMouseButtonUp", Fn<&Input::GetMouseButtonUp>{})
        .StaticFunction("ResetInputAxes", Fn<&Input::ResetInputAxes>{})
        .StaticFunction("GetJoystickNames", [] { return CoreContainers::Values(Input::GetJoystickNames()); })
        .StaticFunction("GetTouch", Fn<&Input::GetTouch>{})
        .StaticFunction("ResetPenEvents", Fn<&Input::ResetPenEvents>{})
        .StaticFunction("ClearLastPenContactEvent", Fn<&Input::ClearLastPenContactEvent>{})
        .StaticFunction("GetKey", [](std::string name) { return Input::GetKey(name); })
        .StaticFunction("GetKeyUp", [](std::string name) { return Input::GetKeyUp(name); })
        .StaticFunction("GetKeyDown", [](std::string name) { return Input::GetKeyDown(name); })
        .End();
}

} // namespace Core
