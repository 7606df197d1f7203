/*
 * Registers immediate-mode input events for scripts, above the plain object binding and not the
 * engine object one that components and fonts use. Static members reach the current event and the
 * queue, and the properties expose the details of one event. Most members go directly to the
 * engine; equality has an adapter because a script may compare an event with a value of any kind.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Event.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Services/Event.h"
#include "Runtime/Exception.h"
#include "Runtime/Value.h"

#include <memory>
#include <string>
#include <variant>

namespace Core {

// Remains -1 until Bind passes it on.
int32_t O_Event::ID = -1;

void O_Event::Bind() {
    using namespace Binder;
    using Engine::Event;

    // An event is made empty, for a display index, or from another event. In the last case
    // CheckNotNull runs first, so a null source is refused before anything is built. functionKey,
    // isKey, isMouse and isScrollWheel have no setters. The hash is narrowed to int32_t, the
    // integer type scripts get here, so an unsigned 0xFFFFFFFF would reach them as -1.
    ObjectClass<Event>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<Event>(); },
                 [](int32_t displayIndex) { return std::make_shared<Event>(displayIndex); },
                 [](Event* other) { return std::make_shared<Event>(Runtime::CheckNotNull(other)); })
        .StaticProperty("current", Fn<&Event::get_current>{}, Fn<&Event::set_current>{})
        .StaticFunction("PopEvent", [](Event* outEvent) { return Event::PopEvent(outEvent); })
        .StaticFunction("GetEventCount", Fn<&Event::GetEventCount>{})
        .StaticFunction("KeyboardEvent", [](std::string key) { return Event::KeyboardEvent(key); })
        .Property("mousePosition", Fn<&Event::get_mousePosition>{}, Fn<&Event::set_mousePosition>{})
        .Property("delta", Fn<&Event::get_delta>{}, Fn<&Event::set_delta>{})
        .Property("button", Fn<&Event::get_button>{}, Fn<&Event::set_button>{})
        .Property("pressure", Fn<&Event::get_pressure>{}, Fn<&Event::set_pressure>{})
        .Property("twist", Fn<&Event::get_twist>{}, Fn<&Event::set_twist>{})
        .Property("tilt", Fn<&Event::get_tilt>{}, Fn<&Event::set_tilt>{})
        .Property("clickCount", Fn<&Event::get_clickCount>{}, Fn<&Event::set_clickCount>{})
        .Property("character", Fn<&Event::get_character>{}, Fn<&Event::set_character>{})
        .Property("displayIndex", Fn<&Event::get_displayIndex>{}, Fn<&Event::set_displayIndex>{})
        .Property("commandName", Fn<&Event::get_commandName>{}, Fn<&Event::set_commandName>{})
        .Property("shift", Fn<&Event::get_shift>{}, Fn<&Event::set_shift>{})
        .Property("control", Fn<&Event::get_control>{}, Fn<&Event::set_control>{})
        .Property("alt", Fn<&Event::get_alt>{}, Fn<&Event::set_alt>{})
        .Property("command", Fn<&Event::get_command>{}, Fn<&Event::set_command>{})
        .Property("capsLock", Fn<&Event::get_capsLock>{}, Fn<&Event::set_capsLock>{})
        .Property("numeric", Fn<&Event::get_numeric>{}, Fn<&Event::set_numeric>{})
        .Property("functionKey", Fn<&Event::get_functionKey>{})
        .Property("isKey", Fn<&Event::get_isKey>{})
        .Property("isMouse", Fn<&Event::get_isMouse>{})
        .Property("isScrollWheel", Fn<&Event::get_isScrollWheel>{})
        .Method("GetHashCode", [](Event& self) { return static_cast<int32_t>(self.GetHashCode()); })
        .Method("Equals",
                [](Event& self, Runtime::Value other) {
                    // get_if yields null when the value holds something other than an object, so
                    // such a comparison is false and raises no error.
                    const auto* object = std::get_if<Runtime::ObjectPtr>(&other.Data());
                    // The null test must come first: it keeps object from being dereferenced when
                    // the value held no object.
                    return object != nullptr && self.Equals(object->get());
                })
        .Method("ToString", [](Event& self) { return self.ToString(); })
        .Method("Use", Fn<&Event::Use>{})
        .End();
}

} // namespace Core
