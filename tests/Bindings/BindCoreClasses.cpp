/*
 * Registers the engine's core classes, modules and enums with the script binder in one call. Each
 * included type brings its own static Bind, and the function calls them one after another, classes
 * first and enums last. It keeps no state and returns nothing, so its whole effect is in what the
 * Bind calls register.
 */
#include "BindingFixture.h"

#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Application.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/G_Time.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Behaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Component.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Event.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_GameObject.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_GeometryUtility.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Input.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_MonoBehaviour.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_PlayerPrefs.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RectOffset.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_RectTransform.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Screen.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_SystemInfo.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Transform.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_UObject.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_LayerMask.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_Resolution.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/S_Touch.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_BatteryStatus.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_CopyTextureSupport.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_DeviceType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_GraphicsDeviceType.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_OperatingSystemFamily.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_TouchPhase.h"
#include "Corlib/Lua/Vovu/Bindings/Enums/Core/E_TouchType.h"

namespace BindingTest {

// A new core type needs two edits here, its header above and its Bind call below: including the
// header alone registers nothing. The using directive stays inside the body so that the names of
// Core do not spill into BindingTest.
void BindCoreClasses() {
    using namespace Core;
    // The list is sorted neither by name nor by inheritance: O_GameObject comes before O_UObject,
    // for instance. Don't read a base-first rule into it when adding a class.
    G_Application::Bind();
    G_Time::Bind();
    O_Behaviour::Bind();
    O_Component::Bind();
    O_Event::Bind();
    O_GameObject::Bind();
    O_GeometryUtility::Bind();
    O_Input::Bind();
    S_LayerMask::Bind();
    O_MonoBehaviour::Bind();
    O_UObject::Bind();
    O_RectOffset::Bind();
    O_RectTransform::Bind();
    O_Screen::Bind();
    S_Resolution::Bind();
    O_SystemInfo::Bind();
    O_PlayerPrefs::Bind();
    S_Touch::Bind();
    O_Transform::Bind();
    E_BatteryStatus::Bind();
    E_DeviceType::Bind();
    E_OperatingSystemFamily::Bind();
    E_TouchPhase::Bind();
    E_TouchType::Bind();
    E_CopyTextureSupport::Bind();
    E_GraphicsDeviceType::Bind();
}

} // namespace BindingTest
